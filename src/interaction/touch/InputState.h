#pragma once

#include <span>
#include <string>
#include <string_view>

namespace rt {

/// The state of a unit's touch; also what the scene-wide drop handlers are told.
enum class InputState { kNone = 0, kDown = 1, kUp = 2, kDragBegin = 3, kDrag = 4, kDragEnd = 5 };

/// The eight touch events of a unit, as template settings name them. The first six are fired by entering the
/// `InputState` of the same number; the last two fire in every frame.
enum class ObjectStateType {
    kNone = 0,
    kDown = 1,
    kUp = 2,
    kDragBegin = 3,
    kDrag = 4,
    kDragEnd = 5,
    kUpdateNone = 6,
    kUpdateDrag = 7,
};

/// "None", "Down", ... "UpdateDrag": the names under which content gives an `ObjectStateType`.
std::span<const std::string_view> EnumNames(ObjectStateType);

/// "None", "Down", ... "DragEnd"; the number for a value outside those.
std::string NameOf(InputState state);

}  // namespace rt
