#pragma once

#include "engine/scene/Object.h"

namespace rt {

/// Places an object's rectangle in its parent's, in canvas pixels with y up. The object's own position, rotation and
/// scale apply on top, about the pivot, so tweens work as anywhere else. An object without one fills its parent.
class RectTransform final : public Component {
public:
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};  ///< Shares of the parent's rectangle, from its bottom left.
    Vec2 pivot{0.5f};                       ///< A share of this rectangle.
    Vec2 anchoredPosition{0};               ///< From the anchors to the pivot.
    Vec2 sizeDelta{100};                    ///< The size, less the distance between the anchors.

    Vec2 Size() const;
    /// Changes `sizeDelta` so that the rectangle has this size.
    void SetSize(Vec2 size);

    void Fields(FieldVisitor& field) override;
};

/// Where an object's rectangle is.
struct Placement {
    Bounds rect;      ///< In the object's own space, whose origin is the pivot.
    Affine toScreen;  ///< From that space to screen pixels.

    /// As things are now; there is no layout step to wait for.
    static Placement Of(const Object& object);
    static Placement OfParent(const Object& object);
    static Placement OfCanvas();
    Placement OfChild(const Object& child) const;

    /// The origin when the object is scaled to nothing.
    Vec2 ToLocal(Vec2 screenPoint) const;
    bool Contains(Vec2 screenPoint) const;
    /// The upright box around the rectangle.
    Bounds ScreenBounds() const;
};

}  // namespace rt
