#pragma once

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "support/RenderTest.h"

namespace rt {

inline constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

/// A new object that shows a square of one colour, `pixels` wide, at `position` in its parent's space.
inline SpriteRenderer& AddSquare(Color color, Vec3 position = Vec3(0), Ref<Object> parent = nullptr,
                                 Vec2 pixels = {100, 100}) {
    Object& object = Object::Create("square", parent);
    object.SetLocalPosition(position);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = SolidSprite(color, pixels);
    return renderer;
}

/// A texture of a few colours side by side, from the left.
inline Texture& Stripes(std::initializer_list<Color> colors) {
    Bitmap stripes(static_cast<int>(colors.size()), 1);
    int x = 0;
    for (const Color color : colors) stripes.At(x++, 0) = Pixel::From(color);
    return Texture::Create(std::move(stripes));
}

}  // namespace rt
