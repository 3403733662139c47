#pragma once

#include <utility>
#include <vector>

#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {

class ObjectPhysicsComponent;

/// A billiard table: balls laid on its cloth roll, knock one another, bounce off its cushions and drop into pockets.
class BilliardsTable final : public BaseBehaviour {
public:
    Ref<PlatformComponent> platformComponent;                   ///< The cloth.
    std::vector<Ref<PlatformComponent>> hallPlatformComponent;  ///< The pockets.
    /// Each rolling ball and its subscription to the ball's `UpdateCallBack`.
    std::vector<std::pair<Ref<Unit>, Subscription>> dictUpdateNone;

    void Fields(FieldVisitor& field) override {
        field("platformComponent", platformComponent);
        field("hallPlatformComponent", hallPlatformComponent);
    }

    void AddToPlatform(Unit& ball, PlatformComponent& cloth);
    void RemoveByPlatform(Unit& ball, PlatformComponent& cloth);
    /// A pocket is told of each ball that drops in and does nothing with it.
    void AddToHallPlatformComponent(Unit&, PlatformComponent&) {}

    /// One frame of a ball's rolling.
    void Roll(Unit& ball);

private:
    static constexpr float kTopSpeed = 40;         ///< Per axis.
    static constexpr float kDragPerSecond = 0.1f;  ///< What is left of the speed after a second.
    static constexpr float kStopSpeed = 0.1f;
    static constexpr float kBounce = 100;  ///< The speed of a bounce off a cushion, per unit of overshoot.

    void OnCreate() override;
    /// Stops the ball's rolling; false when it was not rolling.
    bool StopRolling(Unit& ball);
    /// True when the ball dropped into a pocket, which ends its frame.
    bool Knock(Unit& ball, ObjectPhysicsComponent& physics);
    void Bounce(Unit& ball, ObjectPhysicsComponent& physics);
};

}  // namespace rt
