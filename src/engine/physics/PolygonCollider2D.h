#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace rt {

/// The inside of an outline, which may be concave and run either way round, but must not cross itself. Created
/// without points, it takes the outline of the sprite that its object shows at that moment.
class PolygonCollider2D final : public Collider2D {
public:
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

    void Fields(FieldVisitor& field) override;

private:
    void OnCreate() override;
    physics::Figure LocalFigure() const override;

    std::vector<Vec2> points_;
};

}  // namespace rt
