/*
 * Turns a box or polygon collider into a list of world points flattened to z 0. A box gets four
 * child objects at its corners on creation, and their positions are read on each call; a polygon
 * is read from its collider instead. A box wins when both are present.
 */
#include "framework/units/ColliderPoints.h"

#include "engine/physics/BoxCollider2D.h"

namespace rt {

namespace {
constexpr float kFullTurn = 360;
}

void ColliderPoints::OnCreate() {
    if (const Ref<BoxCollider2D> box = GetComponent<BoxCollider2D>()) {
        collider = box;
        const Bounds bounds = box->WorldBounds();
        // Listed around the outline, so that neighbours in the list share an edge, as
        // `PolygonIntersect` expects: min (0, 0) and max (2, 1) give (0, 0), (2, 0), (2, 1), (0,
        // 1).
        const Vec2 corners[] = {bounds.min, {bounds.max.x, bounds.min.y}, bounds.max, {bounds.min.x, bounds.max.y}};
        for (const Vec2 corner : corners) {
            Object& point = Object::Create("point", Entity());
            point.SetPosition({corner.x, corner.y, Entity().Position().z});
            point.SetLocalPosition({point.LocalPosition().x, point.LocalPosition().y, 0});
            pointTransforms.emplace_back(point);
        }
        return;
    }
    polygonCollider = GetComponent<PolygonCollider2D>();
    collider = polygonCollider;
}

std::vector<Vec3> ColliderPoints::GetPoints() const {
    std::vector<Vec3> points;
    if (!pointTransforms.empty()) {
        for (const Ref<Object>& corner : pointTransforms)
            points.push_back({corner->Position().x, corner->Position().y, 0});
    } else if (polygonCollider) {
        const Vec3 at = Entity().Position();
        for (const Vec2 point : polygonCollider->Points()) points.push_back({point.x + at.x, point.y + at.y, 0});
    }
    return points;
}

std::vector<Vec3> ColliderPoints::GetPoints(float angle) {
    // An angle of 30 sets 330, which is the same as a turn by -30.
    Entity().SetLocalEulerAngles({0, 0, kFullTurn - angle});
    return GetPoints();
}

}  // namespace rt
