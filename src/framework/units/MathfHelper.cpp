/*
 * Finds where two segments cross in space and collects such crossings along a closed outline. The
 * pair test rules out segments that are not in one plane, are parallel, lie apart or do not pass
 * each other's line, and only then solves for the point.
 */
#include "framework/units/MathfHelper.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

constexpr float kTolerance = 1e-6f;

bool BoxesOverlap(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::max(a[axis], b[axis]) < std::min(c[axis], d[axis]) ||
            std::max(c[axis], d[axis]) < std::min(a[axis], b[axis])) {
            return false;
        }
    }
    return true;
}

/// Whether p and q lie strictly on opposite sides of the line through `from` along `along`.
bool Straddle(Vec3 from, Vec3 along, Vec3 p, Vec3 q) {
    // The two cross products point the same way for points on one side and opposite ways
    // otherwise. A point on the line gives 0, which is why touching ends do not count.
    return glm::dot(glm::cross(along, p - from), glm::cross(along, q - from)) < 0;
}

}  // namespace

bool MathfHelper::TryGetIntersectPoint(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3& point) {
    // A false result therefore leaves `point` at zero.
    point = Vec3(0);
    const Vec3 ab = b - a, cd = d - c;
    if (std::abs(glm::dot(ab, glm::cross(a - c, cd))) > kTolerance) return false;  // Not in one plane.
    const Vec3 normal = glm::cross(ab, cd);
    const float normalLength2 = glm::dot(normal, normal);
    if (normalLength2 <= kTolerance) return false;  // Parallel.
    if (!BoxesOverlap(a, b, c, d)) return false;
    if (!Straddle(a, ab, c, d) || !Straddle(c, cd, a, b)) return false;
    // With a (0, 0, 0), b (4, 0, 0), c (1, -1, 0) and d (1, 1, 0), `normal` is (0, 0, 8), so s is
    // 16 / 64 = 0.25 and the point is (1, 0, 0).
    const float s = glm::dot(glm::cross(c - a, cd), normal) / normalLength2;
    point = a + ab * s;
    return true;
}

bool MathfHelper::PolygonIntersect(Vec3 start, Vec3 end, const std::vector<Vec3>& points, std::vector<Vec3>& result) {
    result.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Index 0 is paired with the last point, which closes the outline: with 4 points, (0 + 4 -
        // 1) % 4 is 3. Adding the size first keeps the unsigned index from wrapping below zero.
        const Vec3 from = points[(i + points.size() - 1) % points.size()], to = points[i];
        Vec3 crossing;
        if (TryGetIntersectPoint(start, end, from, to, crossing)) result.push_back(crossing);
    }
    return !result.empty();
}

}  // namespace rt
