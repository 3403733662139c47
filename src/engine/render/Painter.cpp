/*
 * Turns shapes into triangles in screen pixels. `Clear` starts a painting; the view, transform,
 * masking, light and clip then in force apply to the shapes that follow. Rectangles, sprites and
 * letters all end in `DrawRect`; each shape notes its texture, is tested against the current clip
 * and is added through `Extend`, which starts a new batch when the state changes. The vertices,
 * batches and textures are then read by the renderer.
 */
#include "engine/render/Painter.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/TextLayout.h"

namespace rt {
namespace {

/// A stretch of one axis of a rectangle, and the stretch of the sprite that fills it; both from 0 to 1.
struct Slice {
    float from, to, spriteFrom, spriteTo;
};

/// Cuts one axis into its two borders and a stretched or repeated middle. All lengths, that of one of the sprite's
/// texels among them, are in logical pixels.
std::vector<Slice> SliceAxis(float length, float spriteLength, float texel, float low, float high, DrawMode mode) {
    std::vector<Slice> slices;
    const auto add = [&](float from, float to, float spriteFrom, float spriteTo) {
        // Leaves out empty stretches, such as a border of 0. At length 0 all are empty, so nothing
        // is divided by it.
        if (to > from) {
            slices.push_back({from / length, to / length, spriteFrom / spriteLength, spriteTo / spriteLength});
        }
    };
    // Borders too long for the axis shrink together: 30 and 10 on a length of 20 become 15 and 5,
    // with no middle left.
    const float squeeze = low + high > length ? length / (low + high) : 1;
    const float start = low * squeeze, end = length - high * squeeze;
    const float tile = spriteLength - low - high;

    add(0, start, 0, low);
    // A middle under one pixel is stretched instead, as a tile of 0 or less would never get to the
    // end.
    if (mode == DrawMode::kTiled && tile >= 1) {
        // Where a tile meets another, smooth filtering would blend in the border's texels beyond the middle and draw
        // a seam; there the tile keeps half a texel away from its edge.
        const float inset = std::min(texel, tile) / 2;
        // With length 100, borders of 10 and a sprite of 50, tiles of 30 cover 10 to 40 and 40 to
        // 70; the last, from 70 to 90, is cut off rather than squeezed.
        for (float from = start; from < end; from += tile) {
            const float to = std::min(from + tile, end);
            add(from, to, low + (from > start ? inset : 0), low + to - from - (to < end ? inset : 0));
        }
    } else {
        add(start, end, low, low + tile);
    }
    add(end, length, low + tile, spriteLength);
    return slices;
}

Bounds PartOf(const Bounds& whole, Vec2 from, Vec2 to) {
    return {whole.min + whole.Size() * from, whole.min + whole.Size() * to};
}

Pixel Premultiply(Color color) {
    // Alpha is clamped before it scales the colour: (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25,
    // 0).
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    return Pixel::From({color.r * alpha, color.g * alpha, color.b * alpha, alpha});
}

}  // namespace

std::span<const std::string_view> EnumNames(MaskInteraction) {
    static constexpr std::string_view kNames[] = {"none", "inside", "outside"};
    return kNames;
}

void Painter::Clear(float density) {
    // Shared by all painters, so that no two paintings have the same number and a mark left on a
    // texture by another painting is never taken for this one's.
    static std::uint64_t paintings = 0;
    painting_ = ++paintings;
    density_ = density;
    view_ = toScreen_ = {};
    masking_ = MaskInteraction::kNone;
    lit_ = true;
    // This first clip must stay on the stack, because drawing and `PushClip` read the last one
    // without a check.
    clips_ = {Bounds{{0, 0}, {screen::Width(), screen::Height()}}};
    vertices_.clear();
    batches_.clear();
    textures_.clear();
}

void Painter::SetTransform(const Affine& localToWorld) {
    // Applies the object's transform first and the view second. Only the origin takes the view's
    // offset; the axes are directions.
    toScreen_ = {view_.Direction(localToWorld.x), view_.Direction(localToWorld.y), view_.Direction(localToWorld.z),
                 view_.Point(localToWorld.origin)};
}

// Drops the transform too, so a transform has to be set after the view, not before.
void Painter::SetView(const Affine& worldToScreen) { view_ = toScreen_ = worldToScreen; }

void Painter::PushClip(Bounds screenRect) {
    const Vec2 min = glm::max(screenRect.min, clips_.back().min);
    // Keeps a clip that misses its parent empty instead of inside out: 150 to 200 within 0 to 100
    // becomes 150 to 150.
    clips_.push_back({min, glm::max(min, glm::min(screenRect.max, clips_.back().max))});
}

void Painter::DrawRect(Bounds rect, Color color, Ref<Texture> texture, Bounds uv) {
    // Comes before both early returns, so that a fully transparent or hidden shape still notes its
    // texture.
    Use(texture);
    if (color.a <= 0) return;
    // All four corners are transformed, since the rectangle may be turned on the screen.
    ScreenVertex corners[] = {{toScreen_.Point(rect.min), uv.min},
                              {toScreen_.Point(Vec2(rect.max.x, rect.min.y)), {uv.max.x, uv.min.y}},
                              {toScreen_.Point(rect.max), uv.max},
                              {toScreen_.Point(Vec2(rect.min.x, rect.max.y)), {uv.min.x, uv.max.y}}};
    if (!IsVisible(corners)) return;
    const Pixel pixel = Premultiply(color);
    for (ScreenVertex& corner : corners) corner.color = pixel;
    AddQuad(corners, texture);
}

void Painter::DrawQuad(const std::array<Vertex, 4>& corners, Ref<Texture> texture) {
    Use(texture);
    const ScreenVertex quad[] = {ToScreen(corners[0]), ToScreen(corners[1]), ToScreen(corners[2]),
                                 ToScreen(corners[3])};
    if (IsVisible(quad)) AddQuad(quad, texture);
}

void Painter::DrawTriangles(std::span<const Vertex> vertices, Ref<Texture> texture) {
    Use(texture);
    // One or two vertices left over at the end are ignored: 7 make two triangles.
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const ScreenVertex triangle[] = {ToScreen(vertices[i]), ToScreen(vertices[i + 1]), ToScreen(vertices[i + 2])};
        if (IsVisible(triangle)) std::ranges::copy(triangle, Extend(3, texture));
    }
}

void Painter::DrawSprite(const Sprite& sprite, Bounds rect, Color color, DrawMode mode, float unitsPerPixel) {
    const Ref<Texture> texture = sprite.GetTexture();
    if (!texture) return;
    const Bounds uv = sprite.Uv();
    if (mode == DrawMode::kSimple) return DrawRect(rect, color, texture, uv);

    // The size in logical pixels, made positive for slicing. `PartOf` works with the signed size,
    // so a mirrored `rect` stays mirrored.
    const Vec2 size = glm::abs(rect.Size()) / unitsPerPixel, spriteSize = sprite.PixelSize();
    // Logical pixels per texel: a sprite of 50 pixels held in 100 texels gives 0.5. The lower
    // bound of 1 prevents a division by zero.
    const Vec2 texel = spriteSize / glm::max(uv.Size() * Vec2(texture->Width(), texture->Height()), Vec2(1));
    const Sprite::Border border = sprite.GetBorder();
    const std::vector<Slice> columns = SliceAxis(size.x, spriteSize.x, texel.x, border.left, border.right, mode);
    // Unless tiled, this makes at most nine rectangles. Rows run from the bottom up, as uv does.
    for (const Slice& row : SliceAxis(size.y, spriteSize.y, texel.y, border.bottom, border.top, mode)) {
        for (const Slice& column : columns) {
            DrawRect(PartOf(rect, {column.from, row.from}, {column.to, row.to}), color, texture,
                     PartOf(uv, {column.spriteFrom, row.spriteFrom}, {column.spriteTo, row.spriteTo}));
        }
    }
}

void Painter::DrawText(const TextLayout& text, Color color) {
    if (!text.font || color.a <= 0) return;
    // Screen pixels per unit along the longer axis, so that uneven scaling picks the finer
    // picture. A font size of 0.5 at scale 100 and density 2 asks for an em of 100 real pixels.
    const float scale = std::max(glm::length(Vec2(toScreen_.x)), glm::length(Vec2(toScreen_.y)));
    for (const TextLayout::Letter& letter : text.letters) {
        const Font::Glyph& glyph = text.font->GetGlyph(letter.character, text.fontSize * scale * density_);
        // A blank such as a space has no picture; the pens of the other letters are already laid
        // out.
        if (!glyph.texture) continue;
        DrawRect({letter.pen + glyph.box.min * text.fontSize, letter.pen + glyph.box.max * text.fontSize}, color,
                 glyph.texture, glyph.uv);
    }
}

void Painter::Use(Ref<Texture> texture) {
    Texture* used = texture.Get();
    // The mark on the texture spares a search through `textures_`, which lists each one once while
    // a single painting is under way.
    if (!used || used->painting_ == painting_) return;
    used->painting_ = painting_;
    textures_.push_back(texture);
}

bool Painter::IsVisible(std::span<const ScreenVertex> shape) const {
    // Needs at least one vertex. Only the bounding box is tested, so a slanted shape just outside
    // may be kept; what sticks out is left to the batch's clip.
    Vec2 min = shape[0].position, max = min;
    for (const ScreenVertex& vertex : shape.subspan(1)) {
        min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
        max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
    }
    return clips_.back().Overlaps({min, max});
}

Painter::ScreenVertex Painter::ToScreen(const Vertex& vertex) const {
    return {toScreen_.Point(vertex.position), vertex.uv, Premultiply(vertex.color)};
}

void Painter::AddQuad(const ScreenVertex (&corners)[4], Ref<Texture> texture) {
    ScreenVertex* next = Extend(6, texture);
    // Two triangles that share the diagonal from corner 0 to corner 2, which is why the corners
    // must go round the shape.
    for (const int corner : {0, 1, 2, 0, 2, 3}) *next++ = corners[corner];
}

Painter::ScreenVertex* Painter::Extend(int count, Ref<Texture> texture) {
    const auto first = static_cast<int>(vertices_.size());
    const Bounds& clip = clips_.back();
    const auto continues = [&](const Batch& last) {
        // Only the last batch can grow, since adding to an earlier one would change the drawing
        // order: textures A, B, A make three batches.
        return last.texture == texture && last.masking == masking_ && last.lit == lit_ && last.clip.min == clip.min &&
               last.clip.max == clip.max;
    };
    if (batches_.empty() || !continues(batches_.back())) batches_.push_back({texture, masking_, clip, first, 0, lit_});
    batches_.back().count += count;
    vertices_.resize(first + count);
    // Good only until the next call, because growing `vertices_` may move it. The caller must fill
    // all `count` vertices.
    return &vertices_[first];
}

}  // namespace rt
