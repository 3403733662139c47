/*
 * A tap toggles the flame, and while it is lit each kUpdateNone event scans the platform's
 * children for full cups. A cup found is marked empty at once; two seconds later it plays its
 * boiling and its liquid turns transparent.
 */
#include "behaviours/lab/BoTestTubeLamp.h"

#include "behaviours/lab/BoTestTubeCup.h"
#include "behaviours/touch/TouchSubscription.h"
#include "engine/anim/Tween.h"
#include "framework/units/Unit.h"

namespace rt {

void BoTestTubeLamp::OnCreate() {
    touch::Subscribe(goTouch, ObjectStateType::kUp, {this, &BoTestTubeLamp::OnUp});
    touch::Subscribe(goTouch, ObjectStateType::kUpdateNone, {this, &BoTestTubeLamp::OnUpdateNone});
}

void BoTestTubeLamp::OnUpdateNone() {
    if (isOpen) Volatilize();
}

void BoTestTubeLamp::Volatilize() {
    if (!platformComponent) return;
    for (const Ref<Object>& child : platformComponent->Entity().Children()) {
        const Ref<Unit> unit = child->GetComponent<Unit>();
        if (!unit || unit->assetId != BoTestTubeCup::kAssetId) continue;
        const Ref<BoTestTubeCup> cup = child->GetComponent<BoTestTubeCup>();
        if (!cup || !cup->isFull) continue;
        // Cleared before the delay, so that the next scan skips this cup instead of queuing a
        // second boil.
        cup->SetFull(false);
        tween::NewSequence(cup).AppendInterval(kBoilSeconds).AppendCallback([cup] {
            if (!cup) return;
            cup->Play();
            cup->SetWater(Color{0, 0, 0, 0});
        });
    }
}

}  // namespace rt
