/*
 * Holds the frame-by-frame motion of gliding things: one function moves and slows the glider, the
 * other turns it back at an area's edge. Both write to the caller's `speed`, which carries the
 * motion from one frame to the next.
 */
#include "behaviours/props/Gliding.h"

#include <cmath>

#include "engine/core/Time.h"

namespace rt {

bool GlideOneFrame(Unit& glider, Vec2& speed, const GlideRule& rule) {
    speed = glm::clamp(speed, Vec2(-rule.topSpeed), Vec2(rule.topSpeed));
    const float delta = time::Delta();
    const Vec3 at = glider.Position();
    glider.SetPosition({at.x + speed.x * delta, at.y + speed.y * delta, 0});
    // The power makes the slowing independent of frame rate: with `dragPerSecond` 0.25, half a
    // second leaves 0.5 of the speed.
    speed *= std::pow(rule.dragPerSecond, delta);
    if (glm::length(speed) < rule.stopSpeed) {
        speed = Vec2(0);
        return false;
    }
    return true;
}

void BounceBackInside(Unit& glider, Vec2& speed, const Collider2D& area, const Collider2D* outline, float push) {
    if (speed.y > 0) {
        if (!outline) return;
        const ColliderDistance gap = area.Distance(*outline);
        if (gap.distance <= 0) return;
        const Vec2 back = gap.pointA - gap.pointB;
        glider.SetPosition({gap.pointA + back, 0});
        speed = back * push;
        return;
    }
    const Vec2 at(glider.Position());
    if (area.OverlapPoint(at)) return;
    const Vec2 edge = area.ClosestPoint(at);
    // With the edge at x = 2 and the glider at 2.3, `back` is -0.3: it lands at 1.7, and a `push`
    // of 5 gives it a speed of -1.5.
    const Vec2 back = edge - at;
    glider.SetPosition({edge + back, 0});
    speed = back * push;
}

}  // namespace rt
