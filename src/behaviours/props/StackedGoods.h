#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace rt {

/// Sets one goods item on top of another: the upper one sits where the lower one's mark "pos" says, drawn above it.
class StackedGoods final : public Component {
public:
    Ref<Object> sprite;  ///< The goods picture.
    Ref<Object> pos;     ///< Where the next item sits.
    Ref<SpriteRenderer> sRenderer;

    void Fields(FieldVisitor& field) override {
        field("sprite", sprite);
        field("pos", pos);
        field("sRenderer", sRenderer);
    }

    /// The local position of the mark; the origin, with an error logged, without one.
    Vec3 GetPos() const;
    /// The picture's sorting order; 0, with an error logged, without a picture.
    int GetOrderLayer() const;
    /// Puts this item on `parent`, its picture at `position`.
    void Stacked(StackedGoods& parent, Vec3 position);

private:
    void OnCreate() override { SetUp(); }
    void SetUp();
};

}  // namespace rt
