#pragma once

#include "engine/scene/Object.h"

namespace rt {

/// A marker in a folding unit's template: its local position is how far the unit slides as it folds out, or where
/// a thing dropped on it goes.
class DragPhysics final : public Component {};

}  // namespace rt
