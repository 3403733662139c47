#pragma once

#include <vector>

#include "framework/units/Unit.h"

namespace rt {

/// After a restored room's units have their cases: each saved gift box and ice block finds again the thing that it
/// wraps, by the ids of the save, and a thing whose own gift box was not in the save gets a new one. So what was
/// wrapped comes out again after a restart, and a room that is entered and left again keeps one box a thing.
void RelinkWrappedForms(const std::vector<Ref<Unit>>& snapshot);

}  // namespace rt
