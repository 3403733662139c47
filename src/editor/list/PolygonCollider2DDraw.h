#pragma once

#include <vector>

#include "engine/physics/PolygonCollider2D.h"

namespace rt {

class LineRenderer;

/// Outlines its object's polygon collider in red, in the developer scenes only.
class PolygonCollider2DDraw final : public Component {
public:
    Ref<PolygonCollider2D> polygonCollider;

    /// The outline as drawn: from the last point round to it again, where the collider lies in the world, at z 0.
    static std::vector<Vec3> Outline(const PolygonCollider2D& collider);
    /// Whether the scene that is loaded is one of the developer scenes, where such outlines show.
    static bool InDeveloperScene();

    void Fields(FieldVisitor& field) override { field("polygonCollider", polygonCollider); }

private:
    static constexpr float kLineWidth = 0.02f;  ///< World units.

    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<LineRenderer> line_;
};

}  // namespace rt
