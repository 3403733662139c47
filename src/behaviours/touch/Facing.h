#pragma once

#include <cmath>

#include "engine/scene/Object.h"

namespace rt {

/// Turns `target` to face right when `x` has grown since `lastX`, left when it has shrunk.
inline void FaceAlongX(Object& target, float x, float lastX) {
    Vec3 scale = target.LocalScale();
    if (x > lastX) scale.x = std::abs(scale.x);
    if (x < lastX) scale.x = -std::abs(scale.x);
    target.SetLocalScale(scale);
}

}  // namespace rt
