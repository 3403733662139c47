#pragma once

#include <cmath>

#include "engine/scene/Object.h"

namespace rt::Morvel {

/// Turns of the map's parts.
class TransformHelper {
public:
    /// Sets the local angles to (0, 0, `angle`); a negative angle is first read the other way round, in (0, 360].
    static void RotateZ(Object& target, float angle) {
        if (angle < 0) angle = 360 - std::fmod(-angle, 360.0f);
        target.SetLocalEulerAngles({0, 0, angle});
    }
};

}  // namespace rt::Morvel
