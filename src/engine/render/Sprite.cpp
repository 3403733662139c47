/*
 * Describes a rectangle of a texture and converts it for its users. The rectangle is kept in
 * texels from the top left, as `ReadPixels` needs it for cropping, while `Uv` turns it into
 * fractions from the bottom left.
 */
#include "engine/render/Sprite.h"

#include <stdexcept>

#include "engine/scene/Scene.h"

namespace rt {
namespace {

/// A field of four numbers that live in members of their own.
void FourFloats(FieldVisitor& field, std::string_view name, float& a, float& b, float& c, float& d) {
    std::vector<float> values{a, b, c, d};
    // The visitor may replace the list, so its length is checked before any member is written; a
    // bad list leaves all four as they were.
    field(name, values);
    if (values.size() != 4) throw std::runtime_error(std::string(name) + ": expected four numbers");
    a = values[0];
    b = values[1];
    c = values[2];
    d = values[3];
}

}  // namespace

// In the order of the enumerators, as the names carry no values of their own.
std::span<const std::string_view> EnumNames(DrawMode) {
    static constexpr std::string_view kNames[] = {"simple", "sliced", "tiled"};
    return kNames;
}

Sprite& Sprite::Create(Texture& texture, Vec2 pixelSize, Vec2 pivot) {
    Sprite& sprite = CreateAsset<Sprite>();
    sprite.texture_ = texture;
    sprite.extent_ = {texture.Width(), texture.Height()};
    sprite.size_ = pixelSize;
    sprite.pivot_ = pivot;
    return sprite;
}

void Sprite::Fields(FieldVisitor& field) {
    field("texture", texture_);
    FourFloats(field, "rect", corner_.x, corner_.y, extent_.x, extent_.y);
    field("size", size_);
    field("pivot", pivot_);
    FourFloats(field, "border", border_.left, border_.bottom, border_.right, border_.top);
}

Bounds Sprite::Uv() const {
    const Texture* texture = texture_.Get();
    // An empty rectangle instead of a division by zero.
    if (!texture || texture->Width() == 0 || texture->Height() == 0) return {};
    const float width = static_cast<float>(texture->Width()), height = static_cast<float>(texture->Height());
    // Flips the vertical axis. In a texture 100 texels high, a sprite with corner y 10 and height
    // 20 spans 0.7 to 0.9.
    return {{corner_.x / width, 1 - (corner_.y + extent_.y) / height},
            {(corner_.x + extent_.x) / width, 1 - corner_.y / height}};
}

Bitmap Sprite::ReadPixels() const {
    const Bitmap atlas = texture_ ? texture_->ReadPixels() : Bitmap();
    if (atlas.pixels.empty()) return {};
    const glm::ivec2 corner(corner_), extent(extent_);
    return atlas.Crop(corner.x, corner.y, extent.x, extent.y);
}

}  // namespace rt
