/*
 * Draws text at its object, laid out anew on each draw with the size converted to world units.
 */
#include "engine/render/TextMesh.h"

namespace rt {

void TextMesh::Fields(FieldVisitor& field) {
    Drawable::Fields(field);
    field("text", text);
    field("font", font);
    field("fontSize", fontSize);
    field("color", color);
    field("alignment", alignment);
}

void TextMesh::Draw(Painter& painter) {
    // No box is given, so the alignment works about the object's origin.
    if (!text.empty()) painter.DrawText(TextLayout(text, {font, fontSize / kPixelsPerUnit, alignment}), color);
}

}  // namespace rt
