#pragma once

#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"
#include "framework/units/Unit.h"

namespace rt {

class PlatformComponent;

/// An ice rink: what is thrown onto it glides on at the speed it was thrown with, slows down, and bounces back
/// inside at the rink's edge.
class IceRink final : public Component {
public:
    Ref<PlatformComponent> platformComponent;  ///< The ice.
    /// Each glider and its handler on the glider's `UpdateNone`.
    std::vector<std::pair<Ref<Unit>, Subscription>> dictUpdateNone;

    void Fields(FieldVisitor& field) override;

    void AddUnitToIceRink(Unit& laid, PlatformComponent& ice);
    void RemoveUnitByIceRink(Unit& taken, PlatformComponent& ice);

private:
    static constexpr float kTopSpeed = 12.5f;      ///< Per axis.
    static constexpr float kDragPerSecond = 0.1f;  ///< What is left of the speed after a second.
    static constexpr float kStopSpeed = 1;
    static constexpr float kBounce = 100;  ///< The speed of a bounce off the edge, per unit of overshoot.

    void OnCreate() override;
    /// One idle frame of a glider.
    void Glide(Unit& glider, const Ref<Collider2D>& outline, const Ref<Collider2D>& ice);
};

}  // namespace rt
