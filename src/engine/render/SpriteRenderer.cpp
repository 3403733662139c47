/*
 * Draws a sprite around its object's origin and reports the space it covers; drawing and bounds
 * share `DrawnRect`, so they agree on size, pivot and flips.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/common.hpp>

#include "engine/scene/Object.h"

namespace rt {

void SpriteRenderer::Fields(FieldVisitor& field) {
    Drawable::Fields(field);
    field("sprite", sprite);
    field("color", color);
    field("flipX", flipX);
    field("flipY", flipY);
    field("drawMode", drawMode);
    field("size", size);
}

void SpriteRenderer::Draw(Painter& painter) {
    if (const Sprite* shown = sprite.Get()) painter.DrawSprite(*shown, DrawnRect(*shown), color, drawMode);
}

Bounds SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    const Bounds rect = DrawnRect(*sprite);
    // A flip swaps the ends of an axis, so they are put back in order.
    return {glm::min(rect.min, rect.max), glm::max(rect.min, rect.max)};
}

Bounds SpriteRenderer::WorldBounds() const {
    const Affine& world = Entity().LocalToWorld();
    const Bounds local = LocalBounds();
    // The upright box around a turned one: a 2 by 2 square at 45 degrees gets sides of about 2.83.
    const Vec2 extent = glm::abs(Vec2(world.x)) * local.Size().x + glm::abs(Vec2(world.y)) * local.Size().y;
    return Bounds::Around(world.Point(local.Center()), extent);
}

Bounds SpriteRenderer::DrawnRect(const Sprite& shown) const {
    // A negative extent mirrors about the pivot: width 2 with pivot 0.25 runs from -0.5 to 1.5,
    // and flipped from 0.5 to -1.5.
    const Vec2 extent = (drawMode == DrawMode::kSimple ? shown.Size() : size) * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
    return {-shown.Pivot() * extent, (1.0f - shown.Pivot()) * extent};
}

}  // namespace rt
