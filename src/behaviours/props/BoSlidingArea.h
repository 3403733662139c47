#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"

namespace rt {

class PlatformComponent;

/// A run of four lanes: a ski item laid at the top of one slides down that lane alone, on a body of its own, and is
/// sped on by the lane's boost zone.
class BoSlidingArea final : public BaseBehaviour {
public:
    Ref<PlatformComponent> onePlatformComponent, twoPlatformComponent, threePlatformComponent, fourPlatformComponent;
    std::vector<Ref<Collider2D>> oneGroups, twoGroups, threeGroups, fourGroups;     ///< Each lane's ground.
    Ref<Collider2D> oneQuickColid, twoQuickColid, threeQuickColid, fourQuickColid;  ///< Boost zones.
    Ref<Rigidbody2D> currentRigidbody;  ///< The body of the ski item laid last; none once one is taken off.

    void Fields(FieldVisitor& field) override;

    /// A ski item over a lane's ground gets its body and runs on that lane only.
    void AddToPlatform(Unit& laid, PlatformComponent& start);
    /// The item loses its body and no longer meets any lane.
    void RemoveByPlatform(Unit& taken, PlatformComponent& start);

    /// A point of the arc from `start` to `end` that rises `height` above the straight line half-way; `t` from 0 to 1.
    static Vec2 Parabola(Vec2 start, Vec2 end, float height, float t);

private:
    static constexpr float kLookDown = 100;
    static constexpr Vec2 kSetOff{5, -2.5f};
    static constexpr float kGravityScale = 0.1f;

    struct Lane {
        const char* name;
        const std::vector<Ref<Collider2D>>* ground;
    };
    std::array<Lane, 4> Lanes() const;

    void OnCreate() override;
    /// Whatever comes into the zone on a body of its own leaves it at `velocity`.
    static void Boost(const Ref<Collider2D>& zone, Vec2 velocity);
};

}  // namespace rt
