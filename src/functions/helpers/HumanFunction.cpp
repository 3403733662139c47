/*
 * Looks up which furniture case a unit owns, if it has one.
 */
#include "functions/helpers/HumanFunction.h"

#include <algorithm>

#include "functions/cases/FunctionCompent.h"

namespace rt {

std::optional<int> HumanFunction::IsCase(const Ref<Unit>& target) {
    const Ref<FunctionCompent> state = target ? target->GetComponent<FunctionCompent>() : nullptr;
    if (!state) return std::nullopt;
    const std::vector<int> owned = state->GetAllCase();
    // The order of TriCase decides, not that of the owned cases: a unit that lists kSeat before
    // kBed still gives kBed.
    for (const int furniture : TriCase) {
        if (std::ranges::find(owned, furniture) != owned.end()) return furniture;
    }
    return std::nullopt;
}

}  // namespace rt
