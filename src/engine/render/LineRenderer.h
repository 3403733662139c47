#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Gradient.h"

namespace rt {

/// A stroke through points, with round ends and corners. A single point is a dot.
class LineRenderer final : public Drawable {
public:
    std::vector<Vec3> points;
    bool useWorldSpace = false;  ///< Otherwise points and widths are in the object's own space.
    bool loop = false;
    float startWidth = 0.1f, endWidth = 0.1f;
    Gradient gradient;  ///< From the first point to the last, by length.

    void SetWidth(float width) { startWidth = endWidth = width; }

    void Fields(FieldVisitor& field) override;
    void Draw(Painter& painter) override;
};

}  // namespace rt
