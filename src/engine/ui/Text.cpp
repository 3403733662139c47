#include "engine/ui/Text.h"

#include "engine/render/Painter.h"

namespace rt {

void Text::Fields(FieldVisitor& field) {
    Graphic::Fields(field);
    field("text", text);
    field("font", font);
    field("fontSize", fontSize);
    field("alignment", alignment);
    field("wrap", wrap);
}

void Text::Paint(Painter& painter, const Bounds& rect, Color shade) const {
    painter.DrawText(TextLayout(text, {font, fontSize, alignment, wrap}, rect), shade);
}

}  // namespace rt
