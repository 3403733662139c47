#pragma once

#include <array>
#include <optional>

#include "framework/units/Unit.h"
#include "functions/cases/Case.h"

namespace rt {

/// The furniture cases that a character dropped on a unit reacts to.
class HumanFunction {
public:
    /// In this order: the first that a unit owns is its furniture case.
    static constexpr std::array TriCase{Case::kBed,        Case::kChair,        Case::kPlace,       Case::kSeat,
                                        Case::kFoldingBed, Case::kBedHeadRight, Case::kChildrensBed};

    /// The unit's furniture case; nothing for none, or for a unit without function state.
    static std::optional<int> IsCase(const Ref<Unit>& target);
};

}  // namespace rt
