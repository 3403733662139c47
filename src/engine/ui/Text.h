#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace rt {

class Font;

/// Stored as "left", "center" or "right".
enum class TextSide { kLeft, kCenter, kRight };
std::span<const std::string_view> EnumNames(TextSide);

/// Writing on a canvas, centred in its rectangle's height. Lines break at '\n' only.
class Text final : public Graphic {
public:
    std::string text;
    Ref<Font> font;       ///< Unset for the default font.
    float fontSize = 28;  ///< In canvas pixels.
    TextSide alignment = TextSide::kCenter;

    Text() { raycastTarget = false; }

    void Fields(FieldVisitor& field) override;
    void Paint(Painter& painter, const Bounds& rect) override;
};

}  // namespace rt
