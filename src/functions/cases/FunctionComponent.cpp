/*
 * Follows a plant's fruit from arming to the plant's end. AddMountGame gives a mount a callback
 * and lists it in MountGame; the callback leads to Pick, which creates the new unit and strikes
 * the mount off. The pick that empties the list calls Vanish, which starts the closing effect and
 * hands it the steps that bring in the other form and remove the unit.
 */
#include "functions/cases/FunctionComponent.h"

#include <algorithm>

#include "framework/assets/NamedReferences.h"
#include "framework/units/Item.h"
#include "framework/units/Unit.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/cases/FunctionRule.h"
#include "functions/devices/MustonComponent.h"
#include "functions/helpers/Planters.h"
#include "functions/interpreters/PlantStages.h"

namespace rt {
namespace {

constexpr const char* kVanish = "xiaoshi";
constexpr float kVanishTimeScale = 1;

/// How long a picked-bare plant takes to vanish.
float VanishSeconds(std::int64_t assetId) {
    switch (assetId) {
        case 1136:
        case 1115: return 0.3f;
        case 1502: return 1.0f;
        default: return 0;
    }
}

std::int64_t AssetIdOf(const Object& unit) {
    const Ref<Item> item = unit.GetComponent<Item>();
    return item ? item->assetId : 0;
}

/// The form that takes a bare plant's place: shown with its picture, and with fruit again if it bears any.
void TakeOver(const Ref<Object>& form) {
    if (!form) return;
    if (const Ref<NamedReferences> parts = form->GetComponent<NamedReferences>()) {
        if (const Ref<Object> picture = parts->Get<Object>("sprite")) picture->SetActive(true);
    }
    if (plants::BearsFruit(AssetIdOf(*form))) plants::ArmAllFruit(*form);
}

}  // namespace

void FunctionComponent::OnCreate() { ThisGame = Entity().GetComponent<Unit>(); }

void FunctionComponent::AddMountGame(Object& mount, std::int64_t target) {
    TargetID = target;
    // A mount armed before still carries its old callback, so that component goes at once, before
    // the new one is added.
    if (const Ref<MustonComponent> armed = mount.GetComponent<MustonComponent>()) DestroyNow(Ref<Instance>(armed));
    // The callback keeps its own copy of `target`, because TargetID is overwritten when the next
    // mount is armed; mounts with different targets each give their own.
    mount.AddComponent<MustonComponent>().SetAwake([self = Ref(*this), target](Object& picked) {
        if (self) self->Pick(picked, target);
    });
    if (std::ranges::find(MountGame, Ref(mount)) == MountGame.end()) MountGame.emplace_back(mount);
    mount.SetActive(true);
}

void FunctionComponent::Pick(Object& mount, std::int64_t target) {
    FunctionRule::Creative(mount.Position(), target, false);
    std::erase(MountGame, Ref(mount));
    if (!MountGame.empty()) return;
    Vanish();
}

void FunctionComponent::Vanish() {
    if (const Ref<FunctionCompent> state = Entity().GetComponent<FunctionCompent>()) {
        state->SetIsPlayingOwnQuietly(true);
        const Ref<FunctionComponent> self(*this);
        // Both references are tested again because either may be gone when the callback runs. The
        // form comes first and the removal last, since the form is reached through the state on
        // that same unit.
        state->SetEffectPlayGrow(false, false, VanishSeconds(AssetIdOf(Entity())), kVanishTimeScale, kVanish,
                                 [self, state] {
                                     if (!self || !state) return;
                                     state->SetIsPlayingOwn(false);
                                     TakeOver(state->SetSpecialChangeGameActive());
                                     if (const Ref<Unit> host = self->ThisGame) UnitManager::Inst->Remove(*host);
                                 });
    }
    // Outside the branch, so the planter is freed and the list emptied even for a unit without
    // function state.
    plants::FreePlanterBelow(Entity());
    MountGame.clear();
}

}  // namespace rt
