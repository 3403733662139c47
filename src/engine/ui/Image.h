#pragma once

#include "engine/ui/Graphic.h"

namespace rt {

class Sprite;
class Texture;

/// A picture that fills its rectangle; without a sprite, a plain colour.
class Image final : public Graphic {
public:
    Ref<Sprite> sprite;
    bool sliced = false;          ///< The sprite's borders keep their size and only its middle stretches.
    bool preserveAspect = false;  ///< As large as fits without stretching, centred.

    void Fields(FieldVisitor& field) override;
    void Paint(Painter& painter, const Bounds& rect, Color shade) const override;
};

/// A whole texture, such as a video's frame, stretched over its rectangle; without one, nothing.
class RawImage final : public Graphic {
public:
    Ref<Texture> texture;

    void Fields(FieldVisitor& field) override;
    void Paint(Painter& painter, const Bounds& rect, Color shade) const override;
};

}  // namespace rt
