#include "interaction/surfaces/UnitPlacePlatformComponent.h"

#include <vector>

#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitHelper.h"
#include "framework/units/UnitManager.h"
#include "interaction/surfaces/PlatformHelper.h"
#include "interaction/surfaces/UnitParts.h"
#include "interaction/surfaces/UnitPlatformComponent.h"

namespace rt {

namespace {

/// The surface type of the floor, which no unit has an angle for: a unit set down stands upright.
constexpr int kFloorType = -1;

/// The units that lie directly on `carrier`, on one of its surfaces or anywhere else below it.
std::vector<Ref<Unit>> LoadOf(Unit& carrier) {
    std::vector<Ref<Unit>> load;
    for (const Ref<Unit>& below : carrier.Entity().GetComponentsInChildren<Unit>(Inactive::kInclude)) {
        const Ref<Object> holder = below->Entity().Parent();
        if (below != Ref(carrier) && holder && holder->GetComponentInParent<Unit>() == Ref(carrier)) {
            load.push_back(below);
        }
    }
    return load;
}

/// Takes a unit off the surface it lies on, unless its own record will do that when it is reset.
void TakeOffSurface(Unit& laid, bool byItsReset) {
    const Ref<PlatformComponent> surface = laid.Entity().Parent()->GetComponentInParent<PlatformComponent>();
    const Ref<UnitPlacePlatformComponent> place = laid.GetComponent<UnitPlacePlatformComponent>();
    if (place && place->parent == surface) {
        if (byItsReset) return;
        place->parent = nullptr;
    }
    if (surface) surface->Remove(laid);
}

/// A character outlives whatever it sat on: it stays in the room, upright, where it was.
void SetDown(Unit& character) {
    TakeOffSurface(character, false);
    character.Entity().SetParent(GameObjectRoot::RootScene(), Keep::kWorldPose);
    UnitHelper::Rotation(character, kFloorType);
    PlatformHelper::SortChild(character);
}

}  // namespace

Ref<Unit> UnitPlacePlatformComponent::OwnUnit() {
    // A unit removed before it was ever placed has not been created yet.
    if (!unit) unit = GetComponent<Unit>();
    return unit;
}

void UnitPlacePlatformComponent::Reset() {
    const Ref<Unit> self = OwnUnit();
    if (parent) {
        if (self) parent->Remove(self);
        parent = nullptr;
    }
    if (self) ClearLoad();
    // A unit that is switched off, such as one never placed, would wake for a moment at the top of the scene.
    if (Entity().IsActiveInHierarchy()) Entity().SetParent(nullptr, Keep::kWorldPose);
}

void UnitPlacePlatformComponent::ClearLoad() {
    Unit& carrier = *OwnUnit();
    for (const Ref<Unit>& carried : LoadOf(carrier)) {
        // Removing one part of the load may already have taken another away with it.
        if (!carried || !carried->Entity().IsWithin(carrier.Entity())) continue;
        if (unit_parts::IsCharacter(*carried)) {
            SetDown(*carried);
        } else if (UnitManager::Inst) {
            TakeOffSurface(*carried, true);
            UnitManager::Inst->Remove(*carried);
        }
    }
    if (const Ref<UnitPlatformComponent> surfaces = GetComponent<UnitPlatformComponent>()) {
        for (const Ref<PlatformComponent>& surface : surfaces->GetAll()) surface->ForgetDeparted();
    }
}

}  // namespace rt
