/*
 * Keeps a room's button sets in step and switches its lift on and off. Init finds the station at
 * start, Ergodic copies one set's index to the others, and Play alternates between Begin and
 * Pause.
 */
#include "behaviours/ski/SkiTurnplateEventComponent.h"

#include "behaviours/ski/SkiLift.h"
#include "behaviours/ski/SkiResortTurnplate.h"
#include "behaviours/ski/SkiTurnplateEvent.h"
#include "framework/units/Unit.h"
#include "framework/units/UnitManager.h"

namespace rt {

void SkiTurnplateEventComponent::AddTurnplateEvent(SkiTurnplateEvent& buttons) {
    skiTurnplateEventArray.emplace_back(buttons);
}

void SkiTurnplateEventComponent::Ergodic(SkiTurnplateEvent& current) {
    for (const Ref<SkiTurnplateEvent>& other : skiTurnplateEventArray) {
        if (!other || other.Get() == &current) continue;
        // Index and BtnActivate are used here instead of Add, since Add calls Ergodic again and
        // the sets would call each other without end.
        other->Index(current.Index());
        other->BtnActivate();
    }
}

void SkiTurnplateEventComponent::Play() {
    if (isActive) {
        Pause();
        isActive = false;
    } else {
        Begin();
        isActive = true;
    }
}

void SkiTurnplateEventComponent::Init() {
    const Ref<UnitManager> units = UnitManager::Inst;
    if (!units) return;
    unit5004 = units->GetUnitByAsset(SkiResortTurnplate::kAssetId);
    if (!unit5004) return;
    srt5004 = unit5004->GetComponent<SkiResortTurnplate>();
    if (!srt5004) return;
    skiLifts = srt5004->Chairs();
    // Reached only with a station in hand; while isInit is false, Begin and Pause do nothing.
    isInit = !skiLifts.empty();
}

void SkiTurnplateEventComponent::Begin() {
    if (isInit && srt5004) srt5004->PlayEffect();
}

void SkiTurnplateEventComponent::Pause() {
    if (isInit && srt5004) srt5004->StopEffect();
}

}  // namespace rt
