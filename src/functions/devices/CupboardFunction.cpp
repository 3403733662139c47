/*
 * Toggles one looping skeletal effect, with EffectState deciding whether a drop starts or stops
 * it. Both paths use Effect untested, so it must be set before the first drop.
 */
#include "functions/devices/CupboardFunction.h"

#include "engine/anim/SkeletonAnimation.h"

namespace rt {

void CupboardFunction::Fields(FieldVisitor& field) {
    field("Left", Left);
    field("Right", Right);
    field("NowLeft", NowLeft);
    field("NowRight", NowRight);
    field("Effect", Effect);
    field("EffectState", EffectState);
}

void CupboardFunction::RecOrder(const Ref<Object>&) {
    if (EffectState) return StopEffect();
    PlayEffect();
}

void CupboardFunction::PlayEffect() {
    Effect->SetActive(true);
    const Ref<SkeletonAnimation> doors = Effect->GetComponent<SkeletonAnimation>();
    if (doors) {
        // Clearing the track first drops what it was playing, so the loop is set on an empty
        // track.
        doors->ClearTrack(0);
        doors->SetAnimation(0, doors->FirstAnimationName(), true);
    }
    EffectState = true;
}

void CupboardFunction::StopEffect() {
    Effect->SetActive(false);
    EffectState = false;
}

}  // namespace rt
