/*
 * Turns drag updates into brushing time on one tooth sculpture. Creation subscribes `OnUpdateDrag`
 * to the drag state of `goTouch`, and each call first tests whether the brush's head overlaps the
 * sculpture's own collider. Frames that pass advance two separate timers, one leading to the clean
 * state and one to bubbles.
 */
#include "behaviours/props/BigToothBrush.h"

#include <algorithm>

#include "behaviours/props/SkeletonClone.h"
#include "behaviours/touch/BoOnceAnimationRelation.h"
#include "behaviours/touch/BoOnceMove.h"
#include "behaviours/touch/TouchSubscription.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "framework/assets/NamedReferences.h"
#include "framework/units/UnitManager.h"

namespace rt {

void BigToothBrush::OnCreate() {
    touch::Subscribe(goTouch, ObjectStateType::kUpdateDrag, {this, &BigToothBrush::OnUpdateDrag});
}

void BigToothBrush::OnUpdateDrag() {
    if (!colid) return;
    const std::vector<Ref<Collider2D>> touched = physics::OverlapCollider(*colid, Layer(), physics::Triggers::kSkip);
    if (touched.empty() || !UnitManager::Inst) return;
    const Ref<Unit> sculpture = UnitManager::Inst->GetUnitByAsset(kSculpture);
    if (!sculpture) return;
    const Ref<NamedReferences> parts = sculpture->GetComponent<NamedReferences>();
    const Ref<Collider2D> tooth =
        parts && parts->ContainsKey(kSculptureKey) ? parts->Get<Collider2D>(kSculptureKey) : nullptr;
    // Other colliders may be under the head too, so the overlap counts only if the sculpture's
    // referenced collider is among them.
    if (!tooth || std::ranges::find(touched, tooth) == touched.end()) return;

    countTime += time::Delta();
    intervalTime += time::Delta();
    // Leaving the tooth resets neither timer: drags of 2 s and 1.5 s pass the limit of 3 during
    // the second.
    if (countTime > kCleanAfter) {
        if (const Ref<BoOnceMove> move = sculpture->GetComponent<BoOnceMove>())
            move->Play(kCleanPartAt, kCleanPartSeconds);
        if (const Ref<BoOnceAnimationRelation> clean = sculpture->GetComponent<BoOnceAnimationRelation>())
            clean->ChangeActive(true);
        countTime = 0;
    }
    if (intervalTime > kBubbleEvery) {
        CloneSkeleton(skeBubble, tooth->Entity(), colid->Entity().Position(), kBubbleAnimation);
        intervalTime = 0;
    }
}

}  // namespace rt
