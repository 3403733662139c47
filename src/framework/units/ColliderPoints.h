#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// The outline of a unit, from a box (by four corner objects that turn with it) or a polygon, for measuring how
/// wide the unit stands on a surface.
class ColliderPoints final : public BaseBehaviour {
public:
    Ref<Object> dock;  ///< Its world y is the line the unit rests on.
    Ref<Collider2D> collider;
    std::vector<Ref<Object>> pointTransforms;
    Ref<PolygonCollider2D> polygonCollider;

    void Fields(FieldVisitor& field) override { field("dock", dock); }

    Vec2 Min() const { return collider->WorldBounds().min; }
    Vec2 Max() const { return collider->WorldBounds().max; }

    /// The outline in world coordinates.
    std::vector<Vec3> GetPoints() const;
    /// Turns its object to a local rotation of 360 - `angle` degrees, and keeps it so, then measures.
    std::vector<Vec3> GetPoints(float angle);

private:
    void OnCreate() override;
};

}  // namespace rt
