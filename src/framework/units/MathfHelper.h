#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace rt {

/// Segment crossings, for measuring outlines.
class MathfHelper {
public:
    /// Whether segment a-b properly crosses segment c-d, and where. Segments that only touch at an end do not cross.
    static bool TryGetIntersectPoint(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3& point);
    /// Whether start-end crosses the closed polygon, with every crossing, edge by edge from the last point's edge.
    static bool PolygonIntersect(Vec3 start, Vec3 end, const std::vector<Vec3>& points, std::vector<Vec3>& result);
};

}  // namespace rt
