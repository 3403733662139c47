#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "framework/units/Unit.h"

namespace rt {

/// How something glides over a smooth surface: its speed, capped per axis, falls to `dragPerSecond` of itself each
/// second until it is below `stopSpeed`, and then it stands.
struct GlideRule {
    float topSpeed;
    float dragPerSecond;
    float stopSpeed;
};

/// Moves the glider by one frame of `speed` and slows it down; false, with the speed zeroed, once it has stopped.
bool GlideOneFrame(Unit& glider, Vec2& speed, const GlideRule& rule);

/// Sends a thing that glides over an area back inside when it has left it: mirrored across the edge that it crossed
/// and pushed back at `push` times its overshoot a second. Going up, it has left once `outline` no longer touches the
/// area; otherwise once its own position lies outside. Without an outline it is not stopped going up.
void BounceBackInside(Unit& glider, Vec2& speed, const Collider2D& area, const Collider2D* outline, float push);

}  // namespace rt
