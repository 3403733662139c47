/*
 * Supplies a box to the base collider, taken from a stored size or from the sprite renderer on the
 * same object. The setters only mark the shape stale; the box is worked out when the world shape
 * is next asked for, which runs Follow before LocalFigure.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/Shape.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace rt {

void BoxCollider2D::Fields(FieldVisitor& field) {
    Collider2D::Fields(field);
    field("size", size_);
    field("autoTiling", autoTiling_);
}

Vec2 BoxCollider2D::Size() const { return LocalBox().Size(); }

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    Reshape();
}

void BoxCollider2D::SetAutoTiling(bool autoTiling) {
    autoTiling_ = autoTiling;
    Reshape();
}

Bounds BoxCollider2D::LocalBox() const {
    const auto renderer = autoTiling_ ? GetComponent<SpriteRenderer>() : nullptr;
    if (renderer && renderer->sprite && renderer->drawMode != DrawMode::kSimple) return renderer->LocalBounds();
    return Bounds::Around(Vec2(0), size_);
}

physics::Figure BoxCollider2D::LocalFigure() const {
    shapedBox_ = LocalBox();
    return physics::Figure::Box(shapedBox_);
}

void BoxCollider2D::Follow() const {
    if (!autoTiling_) return;
    // A resized sprite calls no setter here, so its box is compared with the one last shaped.
    if (const Bounds box = LocalBox(); box.min != shapedBox_.min || box.max != shapedBox_.max) Reshape();
}

}  // namespace rt
