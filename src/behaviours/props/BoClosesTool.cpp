/*
 * Drives a toilet from two separate events. Releasing the button toggles `isOpen` and puts the
 * animation and the sound in step with it, provided the lid is up. Laying a unit in the bowl
 * destroys it and plays a short swelling of the whole object, whatever the state of the flush.
 */
#include "behaviours/props/BoClosesTool.h"

#include "behaviours/touch/BoSke.h"
#include "engine/anim/Tween.h"
#include "framework/rooms/UnLoadScene.h"
#include "functions/cases/FunctionManager.h"
#include "interaction/characters/MonsterComponent.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/touch/ObjectStateComponent.h"

namespace rt {

void BoClosesTool::Fields(FieldVisitor& field) {
    field("skeClosesTool", skeClosesTool);
    field("adoClosesTool", adoClosesTool);
    field("goTouch", goTouch);
    field("platfomComponent", platfomComponent);
    field("isOpen", isOpen);
}

void BoClosesTool::OnCreate() {
    const Ref<ObjectStateComponent> touch = goTouch ? goTouch->GetComponent<ObjectStateComponent>() : nullptr;
    if (touch) touch->Up.Subscribe(this, &BoClosesTool::OnButtonUp);
    if (platfomComponent) platfomComponent->AddCallBack.Subscribe(this, &BoClosesTool::Swallow);
    // A room left mid-pulse is kept with the toilet at its own size.
    UnLoadScene::Inst().CallBack.Subscribe(this, [this] {
        if (!pulse_.IsActive()) return;
        pulse_.Kill();
        Entity().SetLocalScale(restScale_);
    });
}

void BoClosesTool::OnButtonUp() {
    // The water runs only while the lid, a toggle on the same object, is up.
    const Ref<BoSke> lid = GetComponent<BoSke>();
    if (!lid || !lid->isOpen) return;
    // The end of the sound or animation does not flip this back, so the press after a flush stops
    // it and the one after that flushes again.
    isOpen = !isOpen;
    if (skeClosesTool) {
        skeClosesTool->ClearTracks();
        skeClosesTool->SetAnimation(0, isOpen ? kFlushing : kStopped, false);
    }
    if (!adoClosesTool) return;
    if (isOpen) {
        adoClosesTool->SetLoop(false);
        adoClosesTool->Play();
    } else {
        adoClosesTool->Stop();
    }
}

void BoClosesTool::Swallow(Unit& laid, PlatformComponent&) {
    // Characters and monsters stay in the bowl untouched, with no pulse.
    if (laid.GetComponent<PlayerComponent>() || laid.GetComponent<MonsterComponent>()) return;
    FunctionManager::Inst->Destroy(laid.Entity());
    // Must come before `Kill`, while an interrupted pulse still counts as active. Were the size
    // read mid-pulse, say at 1.1 for a toilet of size 1, that would become the new rest size and
    // the toilet would grow with each interruption.
    if (!pulse_.IsActive()) restScale_ = Entity().LocalScale();
    pulse_.Kill();
    pulse_ = tween::NewSequence(this)
                 .Append(tween::Scale(Entity(), restScale_ * kPulseScale, kPulseSeconds))
                 .Append(tween::Scale(Entity(), restScale_, kPulseSeconds));
}

}  // namespace rt
