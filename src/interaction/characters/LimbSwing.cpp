/*
 * Turns the path of a drag into changes of limb angle. Points gather until the newest lies far
 * enough sideways from the oldest, and that distance becomes a step in degrees; apart from this, a
 * timer lets the gathered angle sink back to 0. The result is a change, not a total, so the caller
 * must add it to its pivots to keep them in line with L_MaxMove.
 */
#include "interaction/characters/LimbSwing.h"

#include <cmath>

namespace rt {

std::optional<float> LimbSwing::Swing(Vec3 point, float frameTime) {
    std::optional<float> turn;
    NowPoint.push_back(point);
    const float sideways = NowPoint.back().x - NowPoint.front().x;
    if (std::abs(sideways) >= kLeastStep) {
        // One step may carry the swing past the widest; the next waits until it has relaxed below it.
        if (std::abs(L_MaxMove) < kWidestSwing) {
            // A move of 0.25 to the right gives 2.5 degrees, one to the left -2.5.
            const float step = sideways * kDegreesPerUnit;
            L_MaxMove += step;
            turn = step;
        }
        NowPoint.clear();
    }
    if (NowPoint.size() > kMostPoints) NowPoint.clear();

    if (L_MaxMove != 0) {
        RestCount += frameTime;
        if (RestCount >= kRelaxSeconds) {
            // The last bit goes exactly to rest: from 0.4 the step back is -0.4, not -1.
            const float back =
                std::abs(L_MaxMove) < kRelaxDegrees ? -L_MaxMove : (L_MaxMove > 0 ? -kRelaxDegrees : kRelaxDegrees);
            L_MaxMove = std::abs(L_MaxMove) < kRelaxDegrees ? 0 : L_MaxMove + back;
            turn = turn.value_or(0) + back;
            RestCount = 0;
        }
    }
    return turn;
}

}  // namespace rt
