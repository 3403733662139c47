#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"

// The geometry behind colliders and queries.
namespace rt::physics {

/// A triangle or a quadrilateral, counter-clockwise; or one corner, which with a radius is a disc.
struct Convex {
    std::array<Vec2, 4> corners{};
    int count = 1;
    float radius = 0;

    std::span<const Vec2> Corners() const { return {corners.data(), static_cast<std::size_t>(count)}; }
};

/// An area in its own space, as convex pieces.
struct Figure {
    std::vector<Convex> pieces;

    static Figure Disc(float radius);
    static Figure Box(const Bounds& box);
    /// The outline may be concave and run either way round.
    static Figure Polygon(std::vector<Vec2> outline);
};

/// Where a moving shape first touches another.
struct Impact {
    float distance;
    Vec2 point, normal;
};

/// A figure placed in the world. Pieces that the placing flattens are left out.
class Shape {
public:
    static Shape Point(Vec2 point);
    static Shape Box(Vec2 center, Vec2 size, float degrees);

    void SetFigure(Figure figure) { figure_ = std::move(figure); }
    void Place(const Affine& toWorld, Vec2 offset);

    const std::vector<Convex>& Pieces() const { return pieces_; }
    const Bounds& GetBounds() const { return bounds_; }

    bool Overlaps(const Shape& other) const;
    /// Nothing when either shape has no pieces.
    std::optional<ColliderDistance> DistanceTo(const Shape& other) const;
    /// Moves this shape along a unit direction, or not at all along a zero one.
    std::optional<Impact> Sweep(Vec2 direction, float reach, const Shape& obstacle) const;

private:
    Figure figure_;
    std::vector<Convex> pieces_;
    Bounds bounds_;
};

/// `bounds` with all that it passes over on its way; `reach` may be infinite.
Bounds Swept(Bounds bounds, Vec2 direction, float reach);

}  // namespace rt::physics
