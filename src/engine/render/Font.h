#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace rt {

/// A typeface. Measures are in ems: multiply them by the font size.
class Font final : public Asset {
public:
    /// A character's picture.
    struct Glyph {
        Ref<Texture> texture;  ///< Nothing for a blank.
        Bounds uv;
        Bounds box;  ///< From the pen's place on the baseline.
    };

    Font();
    ~Font() override;

    /// The built-in font; nothing when the game has none.
    static Ref<Font> Default();
    static void SetDefault(Ref<Font> font);
    /// A new font that the scene owns, from the bytes of a TrueType file.
    static Font& Create(Payload file);

    void Fields(FieldVisitor& field) override { field("file", file_); }

    float LineHeight();
    /// From the top of a line down to its baseline.
    float Ascent();
    float Advance(char32_t character);
    /// A picture fine enough for an em of that many pixels.
    const Glyph& GetGlyph(char32_t character, float pixelsPerEm);

private:
    class Face;

    Face& Open();

    Payload file_;
    std::unique_ptr<Face> face_;
};

}  // namespace rt
