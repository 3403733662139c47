#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"

namespace rt {

/// Where text sits in its box. Stored as "upperLeft", "middleCenter", "lowerRight" and so on.
enum class TextAlignment {
    kUpperLeft,
    kUpperCenter,
    kUpperRight,
    kMiddleLeft,
    kMiddleCenter,
    kMiddleRight,
    kLowerLeft,
    kLowerCenter,
    kLowerRight,
};
std::span<const std::string_view> EnumNames(TextAlignment);

struct TextStyle {
    Ref<Font> font;       ///< Nothing means the default font.
    float fontSize = 32;  ///< An em, in the units of the box.
    TextAlignment alignment = TextAlignment::kMiddleCenter;
    bool wrap = false;  ///< Break lines at the box's width: between words, or between Chinese characters.
};

/// UTF-8 text set in lines, with y up. It may overflow its box. Without a font it is empty.
struct TextLayout {
    struct Letter {
        char32_t character;
        Vec2 pen;  ///< On the baseline.
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, Bounds box = {});

    Ref<Font> font;
    float fontSize = 0;
    std::vector<Letter> letters;
    int lineCount = 0;
    Bounds bounds;  ///< What the lines take up.
    Vec2 end{0};    ///< The pen after the last letter: where a caret goes.
};

}  // namespace rt
