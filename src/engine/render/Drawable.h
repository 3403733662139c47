#pragma once

#include "engine/render/Painter.h"
#include "engine/scene/Component.h"

namespace rt {

/// Anything that is drawn in the world, for as long as it is active and enabled.
class Drawable : public Component {
public:
    int sortingOrder = 0;  ///< Higher is in front, within the nearest `SortingGroup`.
    MaskInteraction maskInteraction = MaskInteraction::kNone;

    void Fields(FieldVisitor& field) override {
        field("sortingOrder", sortingOrder);
        field("maskInteraction", maskInteraction);
    }

    /// Paints in the object's own space, unless it sets another transform. It must leave the scene as it is, and
    /// is not called at all in a run without a renderer.
    virtual void Draw(Painter& painter) = 0;
};

}  // namespace rt
