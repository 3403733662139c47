#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "framework/rooms/BackgroundComponent.h"

namespace rt {

/// The ski room's snow and sky: its panning climbs and falls with the slope, and the sun or moon sinks along it.
class SkiBackgroundComponent final : public BackgroundComponent {
public:
    static constexpr float kLowest = -2.8f, kHighest = 2.8f;  ///< The room root's height, in world units.
    static constexpr float kSlope = 0.34906587f;              ///< Height gained per unit panned.
    static constexpr float kSummitUntil = 0.15f;              ///< Panning progress up to which the room stays high.
    static constexpr float kFootFrom = 0.7f;                  ///< And from which it stays low.
    /// The sun or moon's holder, above the room's middle height. It hangs in the room, which is lifted at the slope's
    /// foot: any higher there, and the sun would stand above the top of the screen.
    static constexpr float kSunHighest = 3.5f, kSunLowest = -1.6f;

    /// Where the room root goes when `requested` is asked for at panning progress `process`; `summitX` is the
    /// root's x at the summit's edge. On the slope the height follows the root's x alone, so that panning back up
    /// the slope shows the same snow as panning down it.
    static Vec3 Slope(Vec3 requested, float process, float summitX);
    /// The sun or moon's height with the root at `rootX`, as above.
    static float SunHeight(float rootX, float process, float summitX);

    void OnSunMoonChanged() override;

private:
    /// What changed the panning's positions before this room did.
    std::function<Vec3(Vec3)> before_;

    Vec3 Climb(Vec3 requested) const;
    /// The root's x at the summit's edge, for the panning's bounds.
    static float SummitX();

    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace rt
