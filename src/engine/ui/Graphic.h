#pragma once

#include "engine/scene/Object.h"

namespace rt {

class Painter;

/// Something drawn in its object's rectangle on a canvas.
class Graphic : public Component {
public:
    Color color = kWhite;
    bool raycastTarget = true;  ///< Whether its rectangle catches the pointer, however transparent it is.

    void Fields(FieldVisitor& field) override {
        field("color", color);
        field("raycastTarget", raycastTarget);
    }

    /// `shade` is `color` as faded and tinted by the groups and buttons above.
    virtual void Paint(Painter& painter, const Bounds& rect, Color shade) const = 0;
};

}  // namespace rt
