#pragma once

#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace rt {

/// Writing on a canvas. It may overflow its rectangle, and lets the pointer through unless told otherwise.
class Text final : public Graphic {
public:
    std::string text;
    Ref<Font> font;       ///< Nothing means the default font.
    float fontSize = 28;  ///< In canvas pixels.
    TextAlignment alignment = TextAlignment::kMiddleCenter;
    bool wrap = false;  ///< Break lines at the rectangle's width.

    Text() { raycastTarget = false; }

    void Fields(FieldVisitor& field) override;
    void Paint(Painter& painter, const Bounds& rect, Color shade) const override;
};

}  // namespace rt
