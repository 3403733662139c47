#pragma once

#include <string_view>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Object.h"

namespace rt {

/// Clones a skeleton's object, shows it under `parent` at the world point `at` and plays `animation` on it: once, and
/// then the clone is destroyed, or looping, and then it lives until its owner destroys it. Null, and no clone, without
/// a skeleton or without that animation.
Ref<SkeletonAnimation> CloneSkeleton(const Ref<SkeletonAnimation>& skeleton, Object& parent, Vec3 at,
                                     std::string_view animation, bool loop = false);

}  // namespace rt
