/*
 * Turns the bytes of a font file into measures in ems and into glyph pictures packed on textures.
 * The file is opened at the first question put to a font, and the open faces, measures and
 * pictures are then kept as long as the font is. Measures come from one large face, pictures from
 * a further face for each picture size in use. All sizes of a font share the same run of pages.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"

namespace rt {
namespace {

/// Measures are taken at one large size, so that text is laid out alike however finely it is drawn.
constexpr int kMeasuringSize = 512;
/// Pictures come in few sizes, so that text that grows or shrinks does not fill page after page.
constexpr int kPictureSizes[] = {16, 24, 32, 48, 64, 96, 128, 192};
/// A letter rarely lies on whole pixels; a picture finer than the screen keeps it sharp all the same.
constexpr float kOversampling = 1.25f;
constexpr int kPageSize = 512;
constexpr int kGap = 1;

struct DefaultFont {
    Ref<Font> font;
};

// Pairs each successful `TTF_Init` with one `TTF_Quit`. SDL_ttf counts these calls, so several
// open fonts can hold one each.
struct TtfLibrary {
    TtfLibrary() {
        if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot draw text: ") + TTF_GetError());
    }
    TtfLibrary(const TtfLibrary&) = delete;
    ~TtfLibrary() { TTF_Quit(); }
};

using TtfFont = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The smallest listed size that covers the oversampled em: 20 pixels ask for 25 and get 32. Beyond
// the list the largest size has to do.
int PictureSizeFor(float pixelsPerEm) {
    for (int size : kPictureSizes) {
        if (static_cast<float>(size) >= pixelsPerEm * kOversampling) return size;
    }
    return std::end(kPictureSizes)[-1];
}

/// White, with the surface's alpha and a clear margin of `kGap`.
Bitmap ToBitmap(const SDL_Surface& surface) {
    Bitmap bitmap(surface.w + 2 * kGap, surface.h + 2 * kGap, {1, 1, 1, 0});
    for (int y = 0; y < surface.h; ++y) {
        // Rows lie `pitch` bytes apart, which can be more than the width takes up, so the step is
        // made on a byte pointer.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) bitmap.At(x + kGap, y + kGap).a = row[x] >> surface.format->Ashift;
    }
    return bitmap;
}

/// Shelves of glyph pictures, on as many textures as they need.
class GlyphPages {
public:
    Font::Glyph Add(const Bitmap& picture) {
        // A picture too wide for the rest of its shelf opens a new one below the tallest so far:
        // after a picture 300 wide, another of 300 would end at 600.
        if (x_ + picture.width > kPageSize) {
            x_ = 0;
            y_ = shelfBottom_;
        }
        if (!page_ || y_ + picture.height > kPageSize) {
            page_ = Texture::Create(Bitmap(kPageSize, kPageSize));
            x_ = y_ = shelfBottom_ = 0;
        }
        page_->SetPixels(x_, y_, picture);
        // Pixel rows count down from the top but uv counts up from the bottom: a picture 40 high
        // at the top of a page spans v from 472/512 to 1.
        const Vec2 bottomLeft(x_, kPageSize - y_ - picture.height), size(picture.width, picture.height);
        x_ += picture.width;
        shelfBottom_ = std::max(shelfBottom_, y_ + picture.height);
        return {.texture = page_, .uv = {bottomLeft / float{kPageSize}, (bottomLeft + size) / float{kPageSize}}};
    }

private:
    Ref<Texture> page_;
    int x_ = 0, y_ = 0, shelfBottom_ = 0;
};

}  // namespace

class Font::Face {
public:
    explicit Face(std::string bytes) : bytes_(std::move(bytes)), measuring_(OpenAt(kMeasuringSize)) {}

    float LineHeight() const { return ToEms(TTF_FontHeight(measuring_.get())); }
    float Ascent() const { return ToEms(TTF_FontAscent(measuring_.get())); }

    float Advance(char32_t character) {
        const auto [entry, isNew] = advances_.try_emplace(character);
        if (isNew) {
            int advance = 0;
            // If this fails, `advance` stays 0, and that answer is remembered too.
            TTF_GlyphMetrics32(measuring_.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
            entry->second = ToEms(advance);
        }
        return entry->second;
    }

    const Glyph& GetGlyph(char32_t character, int size) {
        // Map entries stay in place while others are added, so the reference returned holds as
        // long as the face. Blanks are remembered like any other glyph.
        const auto [entry, isNew] = glyphs_.try_emplace({character, size});
        if (isNew) entry->second = Render(character, size);
        return entry->second;
    }

private:
    static float ToEms(int measure) { return static_cast<float>(measure) / kMeasuringSize; }

    TtfFont OpenAt(int size) const {
        // The stream reads `bytes_` in place, so the bytes must outlive every font opened from
        // them. `SDL_TRUE` below hands the stream over to the font.
        SDL_RWops* source = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
        TtfFont font(TTF_OpenFontRW(source, SDL_TRUE, size), TTF_CloseFont);
        if (!font) throw std::runtime_error(std::string("cannot open a font: ") + TTF_GetError());
        // Unhinted outlines scale evenly, so measures taken at the large size fit the pictures of
        // every other size.
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }

    Glyph Render(char32_t character, int size) {
        if (!sizes_.contains(size)) sizes_.emplace(size, OpenAt(size));
        TTF_Font* font = sizes_.at(size).get();
        int minX = 0, maxX = 0, maxY = 0;
        if (TTF_GlyphMetrics32(font, character, &minX, &maxX, nullptr, &maxY, nullptr) != 0 || minX == maxX) return {};
        const Surface surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
        if (!surface) return {};

        const Bitmap picture = ToBitmap(*surface);
        Glyph glyph = pages_.Add(picture);
        // The surface is the letter's cell, enlarged where the letter reaches out of it.
        const int left = std::min(minX, 0) - kGap, top = std::max(maxY, TTF_FontAscent(font)) + kGap;
        const auto em = static_cast<float>(size);
        // At size 64 with an ascent of 60, a picture 40 by 80 that stays within its cell has left
        // -1 and top 61, so its box runs from (-1, -19) to (39, 61), over 64.
        glyph.box = {Vec2(left, top - picture.height) / em, Vec2(left + picture.width, top) / em};
        return glyph;
    }

    // The order of these members matters: the library starts before a font is opened and quits
    // after the last is closed, and `bytes_` is there before `measuring_` and outlives all the
    // fonts.
    TtfLibrary library_;
    std::string bytes_;
    TtfFont measuring_;
    std::map<int, TtfFont> sizes_;
    std::unordered_map<char32_t, float> advances_;
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
    GlyphPages pages_;
};

Font::Font() = default;
// Defined here because destroying `face_` needs the whole of `Face`, which the header only
// declares.
Font::~Font() = default;

Ref<Font> Font::Default() {
    Ref<Font>& font = Service<DefaultFont>().font;
    // Setting an empty default brings the built-in font back at the next call.
    if (!font) font = resources::Load<Font>(resources::kDefaultFont);
    return font;
}

void Font::SetDefault(Ref<Font> font) { Service<DefaultFont>().font = font; }

Font& Font::Create(Payload file) {
    Font& font = CreateAsset<Font>();
    font.file_ = std::move(file);
    return font;
}

float Font::LineHeight() { return Open().LineHeight(); }
float Font::Ascent() { return Open().Ascent(); }
float Font::Advance(char32_t character) { return Open().Advance(character); }

const Font::Glyph& Font::GetGlyph(char32_t character, float pixelsPerEm) {
    return Open().GetGlyph(character, PictureSizeFor(pixelsPerEm));
}

Font::Face& Font::Open() {
    // If opening throws, `face_` stays empty and the next call tries again.
    if (!face_) face_ = std::make_unique<Face>(file_ ? file_() : std::string());
    return *face_;
}

}  // namespace rt
