#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace rt {
class Unit;
}

// What a plant does to the planter it stands in, and its fruit.
namespace rt::plants {

/// Makes fruit of the plant's child parts from one fruit parameter, "asset&count". A malformed parameter is logged
/// and arms nothing; a count past the plant's parts arms the parts there are.
void ArmFruit(Object& plant, const std::string& parameter);
/// The same for each of the plant's fruit cases.
void ArmAllFruit(Object& plant);
/// A ripe plant standing in a planting pit: the pit counts it as ripe and its fruit are picked through the pit, so
/// that picking it bare empties the pit. Nothing for a plant elsewhere. Lives with the pits.
void ArmFruitInPit(Object& plant, const std::string& parameter);

/// The planter straight below the plant may take a new seed.
void FreePlanterBelow(const Object& plant);
/// Planters under the plants of a restored room are full again, so that no second seed goes into them.
void FillPlantersUnder(const std::vector<Ref<Unit>>& units);

}  // namespace rt::plants
