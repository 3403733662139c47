/*
 * Gives the base collider a disc of the stored radius; a radius of zero or less gives no area.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/Shape.h"

namespace rt {

void CircleCollider2D::Fields(FieldVisitor& field) {
    Collider2D::Fields(field);
    field("radius", radius_);
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    Reshape();
}

physics::Figure CircleCollider2D::LocalFigure() const { return physics::Figure::Disc(radius_); }

}  // namespace rt
