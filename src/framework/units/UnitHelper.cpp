#include "framework/units/UnitHelper.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/units/ColliderPoints.h"
#include "framework/units/MathfHelper.h"
#include "framework/units/Unit.h"

namespace rt {

namespace {

/// How far past the outline the measuring line reaches on either side.
constexpr float kLineOverhang = 1;

/// The measuring line: the outline's resting line, from beyond its left to beyond its right.
struct Line {
    float left, right, y;
};

/// Read before any turn: turning the outline moves its bounds, and its resting line with them when the dock turns too.
Line LineOf(const ColliderPoints& outline) {
    return {outline.Min().x - kLineOverhang, outline.Max().x + kLineOverhang, outline.dock->Position().y};
}

float Width(const Line& line, const std::vector<Vec3>& points) {
    std::vector<Vec3> low;
    std::ranges::copy_if(points, std::back_inserter(low), [&](Vec3 point) { return point.y < line.y; });
    std::vector<Vec3> crossings;
    MathfHelper::PolygonIntersect({line.left, line.y, 0}, {line.right, line.y, 0}, points, crossings);
    low.insert(low.end(), crossings.begin(), crossings.end());
    const std::vector<Vec3>& measured = low.empty() ? points : low;
    if (measured.empty()) return 0;
    const auto [left, right] = std::ranges::minmax(measured, {}, [](Vec3 point) { return point.x; });
    return right.x - left.x;
}

}  // namespace

Vec2 UnitHelper::GetSize(Unit& unit) {
    const Ref<Object> sprite = unit.Entity().Find("sprite");
    if (!sprite) return Vec2(0);
    const Ref<SpriteRenderer> renderer = sprite->GetComponentInChildren<SpriteRenderer>(Inactive::kInclude);
    const Ref<Collider2D> collider =
        renderer ? renderer->Entity().GetComponentInChildren<Collider2D>(Inactive::kInclude) : nullptr;
    return collider ? collider->WorldBounds().Size() : Vec2(0);
}

float UnitHelper::GetWidth(ColliderPoints& outline, float angle) {
    const Line line = LineOf(outline);
    const std::vector<Vec3> points = outline.GetPoints(angle);
    log::Debug("{}>>>>>{}", line.y, points.size());
    for (const Vec3 point : points) log::Debug("({}, {}, {})", point.x, point.y, point.z);
    return Width(line, points);
}

float UnitHelper::GetWidth(const ColliderPoints& outline) { return Width(LineOf(outline), outline.GetPoints()); }

}  // namespace rt
