#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace rt {

class Rigidbody2D;

namespace physics {
class Shape;
struct Figure;
}  // namespace physics

/// The shortest way from one collider to another.
struct ColliderDistance {
    Vec2 pointA{0};      ///< On the collider that was asked.
    Vec2 pointB{0};      ///< On the other.
    float distance = 0;  ///< 0 when they touch or overlap, and when either has no area.
};

/// An area of the plane that moves, turns and scales with its object. Queries (`physics::`) find it while it is
/// active and enabled; its own measures are there at any time. Scaled to nothing, it touches nothing.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    /// A trigger blocks no body, and reports what enters it to a `TriggerListener`.
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger) { isTrigger_ = isTrigger; }

    Bounds WorldBounds() const;
    bool OverlapPoint(Vec2 point) const;
    /// `point` itself when it lies inside.
    Vec2 ClosestPoint(Vec2 point) const;
    ColliderDistance Distance(const Collider2D& other) const;

    /// The body on this object or on its nearest ancestor that has one.
    Ref<Rigidbody2D> AttachedRigidbody() const;

    /// For the engine: the area in the world, as it is now.
    const physics::Shape& WorldShape() const;

    void Fields(FieldVisitor& field) override;

protected:
    /// Call after changing anything that `LocalFigure` reads.
    void Reshape() const { isStale_ = true; }

    void OnEnable() override;
    void OnDisable() override;

private:
    /// The area in the object's own space, before the offset.
    virtual physics::Figure LocalFigure() const = 0;
    /// Lets a collider that depends on another component notice a change there, and `Reshape`.
    virtual void Follow() const {}

    Vec2 offset_{0};
    bool isTrigger_ = false;

    mutable bool isStale_ = true;
    mutable unsigned poseVersion_ = 0;
    std::unique_ptr<physics::Shape> shape_;
};

}  // namespace rt
