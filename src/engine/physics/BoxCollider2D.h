#pragma once

#include "engine/physics/Collider2D.h"

namespace rt {

/// A rectangle centred on the offset.
class BoxCollider2D final : public Collider2D {
public:
    Vec2 Size() const;
    void SetSize(Vec2 size);

    /// With this on, the box is the rectangle of its object's sliced or tiled sprite, whatever size that is given.
    bool IsAutoTiling() const { return autoTiling_; }
    void SetAutoTiling(bool autoTiling);

    void Fields(FieldVisitor& field) override;

private:
    physics::Figure LocalFigure() const override;
    void Follow() const override;
    Bounds LocalBox() const;

    Vec2 size_{1};
    bool autoTiling_ = false;
    mutable Bounds shapedBox_;
};

}  // namespace rt
