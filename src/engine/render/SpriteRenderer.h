#pragma once

#include "engine/render/Drawable.h"

namespace rt {

/// Shows a sprite, with its pivot on the object.
class SpriteRenderer final : public Drawable {
public:
    Ref<Sprite> sprite;
    Color color = kWhite;
    bool flipX = false, flipY = false;  ///< About the pivot.
    DrawMode drawMode = DrawMode::kSimple;
    Vec2 size{1};  ///< In world units. A simple sprite ignores it and keeps its own.

    void Fields(FieldVisitor& field) override;
    void Draw(Painter& painter) override;

    /// What is drawn, in the object's own space; a point without a sprite.
    Bounds LocalBounds() const;
    Bounds WorldBounds() const;

private:
    /// From the sprite's bottom left to its top right, so it runs backwards along a flipped axis.
    Bounds DrawnRect(const Sprite& shown) const;
};

}  // namespace rt
