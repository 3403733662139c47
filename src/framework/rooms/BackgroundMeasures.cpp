/*
 * Adds up the pictures' pixel widths, takes left and right from the floor outline, and derives top
 * and bottom from the background's position and its first picture.
 */
#include "framework/rooms/BackgroundMeasures.h"

#include <algorithm>

#include "engine/physics/PolygonCollider2D.h"
#include "framework/assets/NamedReferences.h"

namespace rt {

BackgroundMeasures BackgroundMeasures::Of(Object& background, const std::vector<Ref<Sprite>>& sprites) {
    BackgroundMeasures measures;
    for (const Ref<Sprite>& sprite : sprites) {
        // An empty slot in the list adds no width.
        if (sprite) measures.width += sprite->PixelSize().x;
    }
    const Ref<PolygonCollider2D> floor = background.GetComponent<NamedReferences>()->Get<PolygonCollider2D>("Floor");
    // An outline without points (a damaged table) spans nothing: the room is measured by its pictures alone.
    if (floor && !floor->Points().empty()) {
        // Points are compared by x alone: (3, 1), (-2, 5) and (7, 0) give left -2 and right 7.
        const auto [leftmost, rightmost] = std::ranges::minmax(floor->Points(), {}, [](Vec2 point) { return point.x; });
        measures.left = leftmost.x;
        measures.right = rightmost.x;
    }
    // Without a first picture this is 0, and top and bottom both fall on the background's own y.
    const float halfHeight = !sprites.empty() && sprites.front() ? sprites.front()->Size().y / 2 : 0;
    measures.top = background.Position().y + halfHeight;
    measures.bottom = background.Position().y - halfHeight;
    return measures;
}

}  // namespace rt
