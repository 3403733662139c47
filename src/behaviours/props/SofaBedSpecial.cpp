/*
 * Swaps a sofa and a separate bed unit for one another on a tap, playing an animation on the sofa
 * in between. At start the sofa's copy of the component finds or creates the bed and takes it in
 * as a child. A tap on either object is led to the sofa's function component, whose playing flag
 * picks the direction: set folds the bed away, clear brings it out. The flag changes in the
 * animation's end callback, together with the pictures.
 */
#include "behaviours/props/SofaBedSpecial.h"

#include "behaviours/touch/TouchTypes.h"
#include "framework/units/Item.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/cases/FunctionManager.h"
#include "functions/interpreters/OwnCases.h"

namespace rt {
namespace {

/// Where the bed stands from the sofa, out or in.
constexpr Vec3 kBedFromSofa{0.01f, -0.29f, 0.02f};

}  // namespace

void SofaBedSpecial::Fields(FieldVisitor& field) {
    field("sofaID", sofaID);
    field("bedID", bedID);
    field("isSofa", isSofa);
    field("goTouchs", goTouchs);
    field("touchType", touchType);
}

void SofaBedSpecial::OnCreate() {
    SubscribeTouchTypes(
        Entity(), goTouchs, touchType, [this] { OnTouch(); }, false);
}

// The bed's own copy leaves here, so one side does the pairing.
void SofaBedSpecial::OnStart() {
    if (!isSofa || !UnitManager::Inst) return;
    const Ref<ItemStateComponent> state = GetComponent<ItemStateComponent>();
    const bool isDrag = state && state->isSceneDrag;
    Ref<Unit> bed = UnitManager::Inst->GetUnitByAsset(bedID);
    if (!bed) {
        bed = UnitManager::Inst->Create(bedID);
        if (!bed) return;
        bed->Init(isDrag);
        if (FunctionManager::Inst) FunctionManager::Inst->InstanGameGifGame(bed->Entity(), Entity());
        // A newly made bed starts hidden, which matches a clear playing flag: the first tap then
        // unfolds it.
        bed->Entity().SetActive(false);
    } else if (bed->Entity().IsActiveSelf()) {
        // A bed that is already there and showing means that the sofa stands unfolded, so the flag
        // is set to make the next tap fold it.
        if (const Ref<FunctionCompent> sofa = GetComponent<FunctionCompent>()) sofa->SetIsPlayingOwn(true);
    }
    bed->Entity().SetParent(Entity());
    bed->Entity().SetSiblingIndex(Entity().SiblingIndex() + 1);
}

Ref<FunctionCompent> SofaBedSpecial::SofaState() const {
    const Ref<Item> item = GetComponent<Item>();
    // An item whose asset is `bedID` is the bed, so the sofa has to be looked up by `sofaID`;
    // otherwise the component on this object is the one wanted.
    if (!item || item->assetId != bedID) return GetComponent<FunctionCompent>();
    const Ref<Unit> sofa = UnitManager::Inst ? UnitManager::Inst->GetUnitByAsset(sofaID) : nullptr;
    return sofa ? sofa->GetComponent<FunctionCompent>() : nullptr;
}

void SofaBedSpecial::OnTouch() {
    if (!GetComponent<FunctionCompent>()) return;
    const Ref<FunctionCompent> sofa = SofaState();
    // An enabled function component on the sofa turns the tap away.
    if (!sofa || sofa->IsActiveAndEnabled()) return;
    const Ref<Unit> bed = UnitManager::Inst->GetUnitByAsset(bedID);
    if (!bed) return;
    const Ref<Object> seat = own::PartOf(sofa->Entity(), "Platform");
    const Ref<Object> mattress = own::PartOf(bed->Entity(), "Platform");
    // Both surfaces must exist and be empty, whichever of the two is showing, since the swap hides
    // one of them.
    if (!seat || !mattress || own::HoldsUnits(*seat) || own::HoldsUnits(*mattress)) return;
    // The swap sounds as the sofa bed's does, with the sound the sofa keeps for it.
    sofa->PlayMusic(false, Case::kSofaBed);
    const Ref<Object> sofaPicture = own::PartOf(sofa->Entity(), "sprite");
    if (sofaPicture) sofaPicture->SetActive(false);
    const auto showSofa = [sofaPicture] {
        if (sofaPicture) sofaPicture->SetActive(true);
    };
    const Ref<Object> bedObject = bed->Entity();
    // Folding hides the bed before the animation starts, and the sofa's picture returns when it
    // ends.
    if (sofa->IsPlayingOwn()) {
        bedObject->SetLocalPosition(kBedFromSofa);
        bedObject->SetActive(false);
        sofa->SetEffectPlayGrow(false, false, kSwapSeconds, kSwapSeconds, kFolding, [sofa, showSofa] {
            showSofa();
            sofa->SetEffectStop();
            sofa->SetIsPlayingOwn(false);
        });
        return;
    }
    // Unfolding runs the other way round: the bed appears in the end callback, so it doesn't show
    // through the animation.
    sofa->SetEffectPlayGrow(false, false, kSwapSeconds, kSwapSeconds, kUnfolding, [sofa, bedObject, showSofa] {
        if (bedObject) {
            bedObject->SetLocalPosition(kBedFromSofa);
            bedObject->SetActive(true);
        }
        sofa->SetEffectStop();
        sofa->SetIsPlayingOwn(true);
        showSofa();
    });
}

}  // namespace rt
