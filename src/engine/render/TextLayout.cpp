/*
 * Sets UTF-8 text in lines inside a box. The bytes are decoded to characters, split into
 * paragraphs at newlines and wrapped by font advances measured in ems; the constructor then scales
 * by the font size and places each letter's pen from the top line down. The lines are views into
 * the decoded string, which must outlive them.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <string>

namespace rt {
namespace {

constexpr char32_t kReplacementCharacter = 0xfffd;
constexpr char32_t kFirstIdeograph = 0x2e80;
constexpr std::u32string_view kNeverStartsALine = U"，。、！？：；）》」』”’…,.!?:;)";

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int length = std::countl_one(lead);
        // The count of leading ones gives the sequence length and the mask for the payload. For C3
        // A9 the length is 2, the lead yields 3, and 3 << 6 | 0x29 makes E9, "é".
        char32_t character = lead & (0x7f >> length);
        int missing = std::max(length - 1, 0);
        // Stops at the first byte that does not continue the sequence and leaves it to be read as
        // the next lead, so a cut-off sequence does not swallow the text after it.
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing) {
            character = character << 6 | (text[i++] & 0x3f);
        }
        // A length of 1 is a continuation byte without a lead, and no UTF-8 sequence is longer
        // than four bytes.
        const bool isSound = length != 1 && length <= 4 && missing == 0;
        // Carriage returns are dropped, so CR LF counts as one line break.
        if (character != U'\r') characters += isSound ? character : kReplacementCharacter;
    }
    return characters;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (kNeverStartsALine.find(after) != kNeverStartsALine.npos) return false;
    return before == U' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

/// How much of a paragraph goes on its first line: at least one character. Spaces may hang over the edge.
std::size_t FittingLength(std::u32string_view paragraph, Font& font, float emsPerLine) {
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        width += font.Advance(paragraph[i]);
        // The first character is accepted whatever its width, or a narrow box would never use up
        // the text. Spaces add width but do not end a line.
        if (i == 0 || paragraph[i] == U' ') continue;
        if (MayBreakBetween(paragraph[i - 1], paragraph[i])) lastBreak = i;
        // With advances of 1 and room for 3, "ab cd" overflows at "c" and breaks there, at 3. A
        // word with no earlier break is cut where it overflows.
        if (width > emsPerLine) return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

std::vector<std::u32string_view> BreakIntoLines(std::u32string_view text, Font& font, float emsPerLine) {
    std::vector<std::u32string_view> lines;
    for (;;) {
        const std::u32string_view paragraph = text.substr(0, text.find(U'\n'));
        const std::size_t length = FittingLength(paragraph, font, emsPerLine);
        const bool wrapped = length < paragraph.size();
        const std::u32string_view line = paragraph.substr(0, length);
        lines.push_back(wrapped ? line.substr(0, line.find_last_not_of(U' ') + 1) : line);
        // Reached only when no newline follows, so empty text gives one empty line and a trailing
        // newline adds one.
        if (length == text.size()) return lines;
        // A wrapped paragraph continues right after the line; a finished one also gives up its
        // newline.
        text.remove_prefix(wrapped ? length : length + 1);
    }
}

}  // namespace

// Must follow the order of the enumerators.
std::span<const std::string_view> EnumNames(TextAlignment) {
    static constexpr std::string_view kNames[] = {"upperLeft",  "upperCenter",  "upperRight",
                                                  "middleLeft", "middleCenter", "middleRight",
                                                  "lowerLeft",  "lowerCenter",  "lowerRight"};
    return kNames;
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Bounds box)
    : font(style.font ? style.font : Font::Default()), fontSize(style.fontSize) {
    if (!font || fontSize <= 0) return;

    const std::u32string characters = DecodeUtf8(text);
    // The slack lets text fit a box that was sized to it, whatever the rounding.
    const float emsPerLine = style.wrap ? box.Size().x / fontSize + 0.001f : std::numeric_limits<float>::max();
    const auto lines = BreakIntoLines(characters, *font, emsPerLine);
    lineCount = static_cast<int>(lines.size());

    // The share of the spare room that goes to the left of the text, and above it.
    const int alignment = static_cast<int>(style.alignment);
    // Relies on the enumerators running in rows of three: `kMiddleRight` is 5, so 5 % 3 = 2 gives
    // 1 across and 5 / 3 = 1 gives 0.5 down.
    const Vec2 share = Vec2(alignment % 3, alignment / 3) / 2.0f;
    const float lineHeight = font->LineHeight() * fontSize;
    // Spare room may be negative: two lines of height 1 centred in a box of no height start at 1
    // above it and overflow evenly.
    float top = box.max.y - (box.Size().y - lineHeight * static_cast<float>(lineCount)) * share.y;
    // Starts at the anchor, so that enclosing the lines does not draw in the origin.
    bounds.min = bounds.max = {Lerp(box.min.x, box.max.x, share.x), top};

    for (const std::u32string_view line : lines) {
        float width = 0;
        for (const char32_t character : line) width += font->Advance(character) * fontSize;
        const float left = box.min.x + (box.Size().x - width) * share.x;
        // Restarted for each line, so after the loop it is the pen behind the last line.
        end = {left, top - font->Ascent() * fontSize};
        for (const char32_t character : line) {
            letters.push_back({character, end});
            end.x += font->Advance(character) * fontSize;
        }
        bounds.Enclose(Bounds{{left, top - lineHeight}, {left + width, top}});
        top -= lineHeight;
    }
}

}  // namespace rt
