#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace rt {

/// How a dragged body's limbs swing: each step of the drag sideways tips them further, to about 30 degrees, and
/// they relax back a degree at a time. Characters and monsters share it.
class LimbSwing {
public:
    std::vector<Vec3> NowPoint;  ///< The dragged positions collected since the last step.
    float L_MaxMove = 0;         ///< How far the limbs are turned now, in degrees, signed; 0 at rest.
    float RestCount = 0;         ///< Seconds since the last relax step.

protected:
    /// Takes in a dragged position; gives the degrees by which the limbs turn now, when they turn.
    std::optional<float> Swing(Vec3 point, float frameTime);

private:
    static constexpr float kLeastStep = 0.1f;  ///< Sideways, in world units, from the first collected point.
    static constexpr float kDegreesPerUnit = 10;
    static constexpr float kWidestSwing = 30;
    static constexpr std::size_t kMostPoints = 100;
    static constexpr float kRelaxSeconds = 0.05f;
    static constexpr float kRelaxDegrees = 1;
};

}  // namespace rt
