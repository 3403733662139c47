/*
 * Turns a list of points into a collider, and can derive that list from a sprite. On creation
 * without points, the picture is cut into horizontal bands, the visible extent of each gives a
 * left and a right edge, and the joined edges become points in the renderer's local space. This
 * happens once, so later sprite changes leave the points as they are.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <optional>

#include "engine/physics/Shape.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace rt {
namespace {

constexpr int kOutlineBands = 12;
constexpr int kFaintestAlpha = 16;

/// The extent of what shows in each horizontal band of a picture, from the top down, in 0..1 from the bottom left.
std::vector<Bounds> VisibleBands(const Bitmap& picture) {
    const Vec2 size(picture.width, picture.height);
    std::vector<Bounds> bands;
    for (int band = 0; band < kOutlineBands; ++band) {
        std::optional<Bounds> extent;
        // Integer division shares out the rows without gap or overlap: of 100 rows, band 0 takes 0
        // to 7 and band 1 takes 8 to 15. A picture of fewer than 12 rows leaves some bands empty.
        for (int y = picture.height * band / kOutlineBands; y < picture.height * (band + 1) / kOutlineBands; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (picture.At(x, y).a < kFaintestAlpha) continue;
                const Vec2 corner(x, picture.height - 1 - y);
                const Bounds texel{corner / size, (corner + 1.0f) / size};
                if (!extent) extent = texel;
                extent->Enclose(texel);
            }
        }
        if (extent) bands.push_back(*extent);
    }
    return bands;
}

/// Hugs the picture from both sides but bridges its holes, so that a finger finds the middle of a pair of glasses.
std::vector<Vec2> OutlineOf(const SpriteRenderer& renderer) {
    std::vector<Bounds> bands = VisibleBands(renderer.sprite->ReadPixels());
    // A picture with nothing visible falls back to its whole rectangle.
    if (bands.empty()) bands.push_back({Vec2(0), Vec2(1)});

    std::vector<Vec2> outline, rightSide;
    for (std::size_t i = 0; i <= bands.size(); ++i) {
        // Each level between two bands takes the wider reach of both: 0.4..0.6 above 0.2..0.8
        // gives 0.2 and 0.8, so neither band is cut.
        const Bounds& above = bands[i == 0 ? 0 : i - 1];
        const Bounds& below = bands[std::min(i, bands.size() - 1)];
        const float y = i == 0 ? below.max.y : above.min.y;
        outline.emplace_back(std::min(above.min.x, below.min.x), y);
        rightSide.emplace_back(std::max(above.max.x, below.max.x), y);
    }
    // Left edge down, then right edge up, which closes the outline without crossing.
    outline.insert(outline.end(), rightSide.rbegin(), rightSide.rend());

    const Bounds drawn = renderer.LocalBounds();
    for (Vec2& point : outline) {
        if (renderer.flipX) point.x = 1 - point.x;
        if (renderer.flipY) point.y = 1 - point.y;
        point = drawn.min + point * drawn.Size();
    }
    return outline;
}

}  // namespace

void PolygonCollider2D::Fields(FieldVisitor& field) {
    Collider2D::Fields(field);
    field("points", points_);
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    Reshape();
}

void PolygonCollider2D::OnCreate() {
    if (!points_.empty()) return;
    if (const auto renderer = GetComponent<SpriteRenderer>(); renderer && renderer->sprite) {
        SetPoints(OutlineOf(*renderer));
    }
}

physics::Figure PolygonCollider2D::LocalFigure() const { return physics::Figure::Polygon(points_); }

}  // namespace rt
