/*
 * Keeps the world shape as a cache that is refreshed on demand, and answers the geometric
 * questions from it. Setters mark the figure stale, while movement shows as a changed pose
 * version, so repeated questions about a still object reuse the placed shape.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/Shape.h"
#include "engine/physics/World.h"
#include "engine/scene/Object.h"

namespace rt {

Collider2D::Collider2D() : shape_(std::make_unique<physics::Shape>()) {}
Collider2D::~Collider2D() = default;

void Collider2D::Fields(FieldVisitor& field) {
    field("offset", offset_);
    field("isTrigger", isTrigger_);
    // Derived classes visit their own fields after this, which is still in time, as the figure is
    // rebuilt only when next asked for.
    Reshape();
}

void Collider2D::OnEnable() { physics::World::Current().Add(*this); }
void Collider2D::OnDisable() { physics::World::Current().Remove(*this); }

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    Reshape();
}

const physics::Shape& Collider2D::WorldShape() const {
    // Has to come first, since it may mark the figure stale.
    Follow();
    const unsigned pose = Entity().PoseVersion();
    if (isStale_) shape_->SetFigure(LocalFigure());
    if (isStale_ || pose != poseVersion_) shape_->Place(Entity().LocalToWorld(), offset_);
    isStale_ = false;
    poseVersion_ = pose;
    return *shape_;
}

Bounds Collider2D::WorldBounds() const { return WorldShape().GetBounds(); }

bool Collider2D::OverlapPoint(Vec2 point) const { return physics::Shape::Point(point).Overlaps(WorldShape()); }

Vec2 Collider2D::ClosestPoint(Vec2 point) const {
    const auto gap = WorldShape().DistanceTo(physics::Shape::Point(point));
    // Without any pieces there is no nearest point, so the centre of the bounds stands in.
    if (!gap) return WorldBounds().Center();
    return gap->distance > 0 ? gap->pointA : point;
}

ColliderDistance Collider2D::Distance(const Collider2D& other) const {
    return WorldShape().DistanceTo(other.WorldShape()).value_or(ColliderDistance{});
}

Ref<Rigidbody2D> Collider2D::AttachedRigidbody() const { return Entity().GetComponentInParent<Rigidbody2D>(); }

}  // namespace rt
