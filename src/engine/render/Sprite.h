#pragma once

#include <span>
#include <string_view>

#include "engine/render/Texture.h"

namespace rt {

/// How a sprite fills a rectangle.
enum class DrawMode {
    kSimple,  ///< Stretched as a whole.
    kSliced,  ///< The borders keep their thickness and the middle stretches.
    kTiled,   ///< The borders keep their thickness and the middle repeats.
};
std::span<const std::string_view> EnumNames(DrawMode);

/// A part of a texture, with a size and a pivot.
class Sprite final : public Asset {
public:
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    /// A new sprite that the scene owns, showing the whole texture at that size in logical pixels.
    static Sprite& Create(Texture& texture, Vec2 pixelSize, Vec2 pivot = {0.5f, 0.5f});

    void Fields(FieldVisitor& field) override;

    Ref<Texture> GetTexture() const { return texture_; }
    /// In logical pixels, whatever the density of the texture.
    Vec2 PixelSize() const { return size_; }
    /// In world units.
    Vec2 Size() const { return size_ / kPixelsPerUnit; }
    /// From 0 to 1, from the bottom left.
    Vec2 Pivot() const { return pivot_; }
    /// Around the pivot, in world units.
    Bounds LocalBounds() const { return {-pivot_ * Size(), (1.0f - pivot_) * Size()}; }
    /// In logical pixels.
    Border GetBorder() const { return border_; }
    void SetBorder(Border border) { border_ = border; }
    /// Where the sprite lies in its texture, from 0 to 1, from the bottom left.
    Bounds Uv() const;

    /// The sprite's own texels, without its neighbours in the atlas. Empty when there is no picture.
    Bitmap ReadPixels() const;

private:
    Ref<Texture> texture_;
    Vec2 corner_{0}, extent_{0};  ///< In texels, from the top left.
    Vec2 size_{0}, pivot_{0.5f};
    Border border_;
};

}  // namespace rt
