#include "editor/list/PolygonCollider2DDraw.h"

#include <algorithm>
#include <iterator>

#include "engine/render/LineRenderer.h"
#include "engine/scene/Scene.h"

namespace rt {
namespace {

constexpr const char* kDeveloperScenes[] = {"Editor", "Sprites"};
constexpr Color kOutlineColor{1, 0, 0, 1};
constexpr int kOutlineSortingOrder = 32000;  ///< In front of everything in its group.

}  // namespace

std::vector<Vec3> PolygonCollider2DDraw::Outline(const PolygonCollider2D& collider) {
    const std::vector<Vec2>& points = collider.Points();
    std::vector<Vec3> outline;
    if (points.empty()) return outline;
    // Placed, turned and scaled as the collider itself, or the outline of a shrunken item would miss its shape.
    const Object& object = collider.Entity();
    const auto place = [&](Vec2 point) {
        const Vec3 world = object.TransformPoint(Vec3(point + collider.Offset(), 0));
        return Vec3(world.x, world.y, 0);
    };
    outline.push_back(place(points.back()));
    for (const Vec2 point : points) outline.push_back(place(point));
    return outline;
}

bool PolygonCollider2DDraw::InDeveloperScene() {
    const std::string& name = Scene::Current().Name();
    return std::ranges::find(kDeveloperScenes, name) != std::end(kDeveloperScenes);
}

void PolygonCollider2DDraw::OnCreate() { polygonCollider = GetComponent<PolygonCollider2D>(); }

void PolygonCollider2DDraw::OnLateUpdate() {
    const bool shown = polygonCollider && InDeveloperScene();
    if (!shown) {
        if (line_) line_->SetEnabled(false);
        return;
    }
    if (!line_) {
        // On the collider's own object, so that no child joins the unit and shifts the order of its parts.
        line_ = Entity().AddComponent<LineRenderer>();
        line_->useWorldSpace = true;
        line_->SetWidth(kLineWidth);
        line_->gradient = Gradient::Solid(kOutlineColor);
        line_->sortingOrder = kOutlineSortingOrder;
    }
    line_->SetEnabled(true);
    line_->points = Outline(*polygonCollider);
}

}  // namespace rt
