/*
 * Serves the names of both touch enumerations from one table, whose first six entries stand in the
 * order of `InputState`.
 */
#include "interaction/touch/InputState.h"

#include <array>

namespace rt {
namespace {

constexpr std::array<std::string_view, 8> kEventNames = {"None", "Down",    "Up",         "DragBegin",
                                                         "Drag", "DragEnd", "UpdateNone", "UpdateDrag"};
constexpr std::size_t kStateCount = 6;

}  // namespace

std::span<const std::string_view> EnumNames(ObjectStateType) { return kEventNames; }

std::string NameOf(InputState state) {
    const auto index = static_cast<std::size_t>(state);
    // 6 would index "UpdateNone" but is no `InputState`, so it gives "6".
    return index < kStateCount ? std::string(kEventNames[index]) : std::to_string(static_cast<int>(state));
}

}  // namespace rt
