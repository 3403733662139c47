#pragma once

#include <vector>

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace rt {

/// Turns `part` about z through each angle in turn, each step taking as long as its arc at `speed` degrees a
/// second, from 0 at the start; a new swing replaces the one under way. The rule of the swings and the sandbag.
Sequence SwingThrough(Component& owner, Ref<Object> part, const std::vector<float>& angles,
                      const std::vector<float>& arcs, float speed);

}  // namespace rt
