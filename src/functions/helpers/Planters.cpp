/*
 * Keeps planters marked as full or free for the plants standing in them, and turns a plant's child
 * parts into fruit mounts. Both planter functions find their planter with the same downward ray
 * and then change nothing but its `IsFull` flag. On the fruit side, `ArmAllFruit` goes through the
 * plant's case list and hands the parameter of each fruit case to `ArmFruit`, which parses it and
 * mounts the parts. A unit without function state is passed over.
 */
#include "functions/helpers/Planters.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/physics/Physics.h"
#include "framework/units/Unit.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/cases/FunctionComponent.h"
#include "functions/devices/FunctionSprite.h"

namespace rt::plants {
namespace {

/// How far below a plant its planter is looked for.
constexpr float kPlanterReach = 100;

/// The planter that the first downward hit from the plant belongs to, other than the plant itself.
Ref<FunctionCompent> PlanterBelow(const Object& plant) {
    // May be null when the plant's object carries no `Unit`; the comparison below then excludes
    // nothing, since a null owner has already been skipped.
    const Ref<Unit> self = plant.GetComponent<Unit>();
    for (const RaycastHit& hit : physics::RaycastAll(Vec2(plant.Position()), physics::kDown, kPlanterReach)) {
        // The collider may sit on a child object, so the unit is looked for upwards from it.
        const Ref<Unit> owner = hit.collider->Entity().GetComponentInParent<Unit>();
        if (!owner || owner == self) continue;
        const Ref<FunctionCompent> state = owner->GetComponent<FunctionCompent>();
        // A unit that is no planter does not end the search: with a rug hit first and a planter
        // second, the planter is returned.
        if (state && state->HadCase(Case::kPlanter)) return state;
    }
    return nullptr;
}

bool IsPlant(const FunctionCompent& state) {
    return state.HadCase(Case::kGrowingPlant) || state.HadCase(Case::kFruitMounts);
}

}  // namespace

void ArmFruit(Object& plant, const std::string& parameter) {
    // For "1200&3" the fruit asset is 1200 and the child parts 0, 1 and 2 become its mounts.
    // "1200" alone and "1200&3&1" both give a count of -1 and are logged, while "1200&0" passes
    // the check and mounts nothing.
    const std::vector<std::string> fields = Split(parameter, '&');
    const std::optional<std::int64_t> fruit = ParseInt64(fields.front());
    // A count that is missing or not a number reads as -1.
    const int count = fields.size() == 2 ? ParseInt(fields[1]).value_or(-1) : -1;
    const Ref<FunctionComponent> mounts = plant.GetComponent<FunctionComponent>();
    const Ref<FunctionSprite> sprites = plant.GetComponent<FunctionSprite>();
    if (!fruit || count < 0 || !mounts || !sprites) {
        log::Error("{} fruit {}", plant.Name(), parameter);
        return;
    }
    for (int i = 0; i < count; ++i) {
        // Parts mounted before the gap stay mounted: with a count of 5 and three parts, 0 to 2 are
        // armed and part 3 is logged.
        if (static_cast<std::size_t>(i) >= sprites->AllChildGame.size() || !sprites->AllChildGame[i]) {
            log::Error("{} has no fruit part {}", plant.Name(), i);
            return;
        }
        mounts->AddMountGame(*sprites->AllChildGame[i], *fruit);
    }
}

void ArmAllFruit(Object& plant) {
    const Ref<FunctionCompent> state = plant.GetComponent<FunctionCompent>();
    if (!state) return;
    for (const ColliderData& data : state->AllCase) {
        if (data.OwnNode == Case::kFruitMounts) ArmFruit(plant, data.CaseType);
    }
}

void FreePlanterBelow(const Object& plant) {
    if (const Ref<FunctionCompent> planter = PlanterBelow(plant)) planter->IsFull = false;
}

void FillPlantersUnder(const std::vector<Ref<Unit>>& units) {
    for (const Ref<Unit>& unit : units) {
        if (!unit || !unit->Entity().IsActiveInHierarchy()) continue;
        const Ref<FunctionCompent> state = unit->GetComponent<FunctionCompent>();
        if (!state || !IsPlant(*state)) continue;
        // Planters are only ever set full here; one with no plant above it keeps the flag it had.
        if (const Ref<FunctionCompent> planter = PlanterBelow(unit->Entity())) planter->IsFull = true;
    }
}

}  // namespace rt::plants
