#pragma once

#include <string>

#include "engine/anim/SkeletonAnimation.h"

namespace rt {

/// Plays `animation` once on a copy of the skeleton's object, beside it at the world point `at`, and destroys the
/// copy when the animation completes. Copies may overlap.
void PlaySkeletonClone(SkeletonAnimation& original, const std::string& animation, Vec3 at);

}  // namespace rt
