#pragma once

#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/TextLayout.h"

namespace rt {

/// Text in the world.
class TextMesh final : public Drawable {
public:
    std::string text;
    Ref<Font> font;       ///< Nothing means the default font.
    float fontSize = 32;  ///< In logical pixels.
    Color color = kWhite;
    TextAlignment alignment = TextAlignment::kMiddleCenter;  ///< The point of the text that lies on the object.

    void Fields(FieldVisitor& field) override;
    void Draw(Painter& painter) override;
};

}  // namespace rt
