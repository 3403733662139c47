#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace rt {

/// What a room background's pictures and floor outline say about the room's extent.
struct BackgroundMeasures {
    float width = 0;            ///< Pixels: the pictures' widths side by side.
    float left = 0, right = 0;  ///< The floor outline's smallest and largest x, in its own space.
    float top = 0, bottom = 0;  ///< World y of the first picture's edges.

    /// `background` carries the unit's table, whose "Floor" object holds the floor outline.
    static BackgroundMeasures Of(Object& background, const std::vector<Ref<Sprite>>& sprites);
};

}  // namespace rt
