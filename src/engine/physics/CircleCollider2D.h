#pragma once

#include "engine/physics/Collider2D.h"

namespace rt {

/// A disc centred on the offset. It stays round: of two unequal scales it takes the larger.
class CircleCollider2D final : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);

    void Fields(FieldVisitor& field) override;

private:
    physics::Figure LocalFigure() const override;

    float radius_ = 0.5f;
};

}  // namespace rt
