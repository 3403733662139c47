/*
 * Checks in each dragged frame for a bathtub without water under the bucket, then swings the
 * bucket over and back and fills the tub.
 */
#include "behaviours/props/BoBucket.h"

#include "behaviours/props/BoBathtub.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layer.h"
#include "framework/rooms/UnLoadScene.h"
#include "interaction/touch/ObjectStateComponent.h"

namespace rt {

void BoBucket::OnCreate() {
    if (goWater) goWater->SetActive(false);
    const Ref<ObjectStateComponent> touch = goTouch ? goTouch->GetComponent<ObjectStateComponent>() : nullptr;
    if (touch) touch->UpdateDrag.Subscribe(this, &BoBucket::PourOver);
    // A room left while the bucket still tips is kept with it upright.
    UnLoadScene::Inst().CallBack.Subscribe(this, [this] {
        if (!tilt_.IsActive()) return;
        // Killed before the rotation is set, so that the tween cannot write over the upright
        // angle.
        tilt_.Kill();
        Entity().SetEulerAngles({0, 0, 0});
    });
}

void BoBucket::PourOver() {
    const Ref<Collider2D> probe = goTouch->GetComponent<Collider2D>();
    if (!probe) return;
    for (const Ref<Collider2D>& other : physics::OverlapCollider(*probe, Layer("Drag"))) {
        const Ref<BoBathtub> tub = other->Entity().GetComponentInParent<BoBathtub>();
        // Filled tubs are passed over, which keeps the following drag frames over the same tub
        // from starting the tilt again.
        if (!tub || tub->GetWaterDisplay()) continue;
        tilt_ = tween::NewSequence(this)
                    .Append(tween::Rotate(Entity(), {0, 0, kTipDegrees}, kTipSeconds))
                    .Append(tween::Rotate(Entity(), {0, 0, 0}, kTipSeconds));
        // The water shows as the tilt begins, not when its two seconds are over.
        tub->ShowWater();
    }
}

}  // namespace rt
