/*
 * Builds areas from convex pieces and measures them with Box2D's distance routine. A Figure holds
 * pieces in local space, Place turns them into world pieces and bounds, and the queries compare
 * pieces pair by pair through Gap. An overlap is a sweep of no length, so overlaps and casts share
 * one tolerance for contact. A new figure has no effect on queries until Place runs.
 */
#include "engine/physics/Shape.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

namespace rt::physics {
namespace {

/// Gaps up to this are rounding, and count as contact.
constexpr float kTouching = 1e-4f;
constexpr float kSmallestArea = 1e-8f;
constexpr int kMostAdvances = 32;

/// Twice the triangle's area; negative when it runs clockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

float Turn(std::span<const Vec2> outline) {
    float sum = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) sum += Turn(outline[0], outline[i - 1], outline[i]);
    return sum;
}

/// Whether the corner `b` of a counter-clockwise outline can be cut off.
bool IsEar(Vec2 a, Vec2 b, Vec2 c, const std::vector<Vec2>& outline) {
    // A reflex corner fails the first test. Another corner inside the triangle or on its edge
    // blocks the cut, but points equal to a, b or c do not count.
    return Turn(a, b, c) >= 0 && std::ranges::none_of(outline, [&](Vec2 p) {
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

b2DistanceProxy Proxy(const Convex& piece, std::array<b2Vec2, 4>& storage) {
    std::ranges::transform(piece.Corners(), storage.begin(), [](Vec2 p) { return b2Vec2(p.x, p.y); });
    b2DistanceProxy proxy;
    // Box2D keeps the pointer and copies nothing, so the storage has to outlive the use of the
    // proxy.
    proxy.Set(storage.data(), piece.count, piece.radius);
    return proxy;
}

/// From `a`, moved by `shift`, to `b`.
ColliderDistance Gap(const Convex& a, const Convex& b, Vec2 shift = Vec2(0)) {
    std::array<b2Vec2, 4> cornersA, cornersB;
    b2DistanceInput input;
    input.proxyA = Proxy(a, cornersA);
    input.proxyB = Proxy(b, cornersB);
    input.transformA.Set({shift.x, shift.y}, 0);
    input.transformB.SetIdentity();
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput gap;
    b2Distance(&gap, &cache, &input);
    return {{gap.pointA.x, gap.pointA.y}, {gap.pointB.x, gap.pointB.y}, gap.distance > kTouching ? gap.distance : 0};
}

/// Convex pieces cannot meet before the mover reaches the line that parts them, so it advances from line to line.
std::optional<Impact> SweepPiece(const Convex& mover, Vec2 direction, float reach, const Convex& obstacle) {
    float travelled = 0;
    Vec2 normal = -direction;
    for (int i = 0; i < kMostAdvances; ++i) {
        const ColliderDistance gap = Gap(mover, obstacle, direction * travelled);
        // Tested before the normal is renewed, because at contact the two points give no
        // direction. The normal of the previous step stands, or the reversed direction on a first
        // touch.
        if (gap.distance == 0) return Impact{travelled, gap.pointB, normal};
        normal = glm::normalize(gap.pointA - gap.pointB);
        const float closing = -glm::dot(direction, normal);
        // Moving apart or alongside never closes the gap. A zero direction ends here too, leaving
        // only contact at the start.
        if (closing <= kTouching) break;
        // With a gap of 2 and a direction 60 degrees off the line across it, closing is 0.5 and
        // the mover can advance 4 without passing the obstacle.
        travelled += gap.distance / closing;
        if (travelled > reach + kTouching) break;
    }
    return std::nullopt;
}

}  // namespace

Figure Figure::Disc(float radius) { return radius > 0 ? Figure{{Convex{.radius = radius}}} : Figure{}; }

Figure Figure::Box(const Bounds& box) {
    return {{Convex{{box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)}, 4}}};
}

Figure Figure::Polygon(std::vector<Vec2> outline) {
    // IsEar relies on a counter-clockwise outline, and the sign of the area tells which way it
    // runs.
    if (Turn(outline) < 0) std::ranges::reverse(outline);
    Figure figure;
    // A whole round without an ear means that the outline crosses itself; what was cut off so far has to do.
    for (std::size_t at = 0, tried = 0; outline.size() >= 3 && tried < outline.size();) {
        const std::size_t count = outline.size();
        // Cutting the last corner leaves the index one past the end, so it wraps here.
        at %= count;
        const Vec2 a = outline[(at + count - 1) % count], b = outline[at], c = outline[(at + 1) % count];
        const bool isFlat = std::abs(Turn(a, b, c)) <= kSmallestArea;
        if (isFlat || IsEar(a, b, c, outline)) {
            // A flat corner goes without leaving a piece. The square (0,0), (1,0), (1,1), (0,1)
            // loses (0,0) first and then (1,0), which gives two triangles.
            if (!isFlat) figure.pieces.push_back({{a, b, c}, 3});
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(at));
            tried = 0;
        } else {
            ++at;
            ++tried;
        }
    }
    return figure;
}

Shape Shape::Point(Vec2 point) {
    Shape shape;
    // Set directly, since Place would discard a single corner without a radius as having no area.
    shape.pieces_.push_back({{point}});
    shape.bounds_ = {point, point};
    return shape;
}

Shape Shape::Box(Vec2 center, Vec2 size, float degrees) {
    const float sine = std::sin(degrees / kDegreesPerRadian), cosine = std::cos(degrees / kDegreesPerRadian);
    Shape shape;
    shape.SetFigure(Figure::Box(Bounds::Around(Vec2(0), size)));
    shape.Place({.x = {cosine, sine, 0}, .y = {-sine, cosine, 0}, .origin = Vec3(center, 0)}, Vec2(0));
    return shape;
}

void Shape::Place(const Affine& toWorld, Vec2 offset) {
    // A disc of radius 0.5 under scales 2 and 3 gets radius 1.5.
    const float discScale = std::max(glm::length(Vec2(toWorld.x)), glm::length(Vec2(toWorld.y)));
    std::optional<Bounds> bounds;
    pieces_.clear();
    for (Convex piece : figure_.pieces) {
        piece.radius *= discScale;
        const std::span<Vec2> corners(piece.corners.data(), piece.count);
        for (Vec2& corner : corners) {
            corner = toWorld.Point(corner + offset);
            if (!bounds) bounds = {corner, corner};
            // Done before the area test below, so a flattened shape still has bounds where it
            // stands.
            bounds->Enclose(Bounds{corner - piece.radius, corner + piece.radius});
        }
        const float turn = Turn(corners);
        // Mirroring reverses the winding, and the corners of a Convex run counter-clockwise.
        if (turn < 0) std::ranges::reverse(corners);
        if (std::abs(turn) > kSmallestArea || piece.radius > 0) pieces_.push_back(piece);
    }
    bounds_ = bounds.value_or(Bounds::Around(toWorld.Point(offset), Vec2(0)));
}

bool Shape::Overlaps(const Shape& other) const { return Sweep(Vec2(0), 0, other).has_value(); }

std::optional<ColliderDistance> Shape::DistanceTo(const Shape& other) const {
    std::optional<ColliderDistance> shortest;
    for (const Convex& mine : pieces_) {
        for (const Convex& theirs : other.pieces_) {
            const ColliderDistance gap = Gap(mine, theirs);
            if (!shortest || gap.distance < shortest->distance) shortest = gap;
        }
    }
    return shortest;
}

std::optional<Impact> Shape::Sweep(Vec2 direction, float reach, const Shape& obstacle) const {
    std::optional<Impact> first;
    for (const Convex& mine : pieces_) {
        for (const Convex& theirs : obstacle.pieces_) {
            const auto impact = SweepPiece(mine, direction, reach, theirs);
            if (impact && impact->distance == 0) return impact;
            if (impact && (!first || impact->distance < first->distance)) first = impact;
        }
    }
    return first;
}

Bounds Swept(Bounds bounds, Vec2 direction, float reach) {
    for (int axis : {0, 1}) {
        // An axis without movement is skipped, since an infinite reach times zero would be NaN.
        // Along a moving axis, 0..1 with direction 1 and reach 5 becomes 0..6.
        if (direction[axis] > 0) bounds.max[axis] += direction[axis] * reach;
        if (direction[axis] < 0) bounds.min[axis] += direction[axis] * reach;
    }
    // Padded by the contact tolerance, so that shapes that barely touch are still among the
    // candidates.
    return {bounds.min - kTouching, bounds.max + kTouching};
}

}  // namespace rt::physics
