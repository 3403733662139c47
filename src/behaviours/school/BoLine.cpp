/*
 * Collects the points of one stroke in its line renderer, thinning out those too close together,
 * and passes colour, width and body type on to the components.
 */
#include "behaviours/school/BoLine.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace rt {

void BoLine::AddPoint(Vec3 point) {
    if (!lineRenderer) return;
    point.z = 0;
    // The first point is taken whatever its place. With a minimum of 0.1, a point 0.06 from the
    // last is dropped and one 0.2 away is kept.
    if (pointCount > 0 && glm::distance(point, GetLastPoint()) < pointsMinDistance) return;
    ++pointCount;
    // Sizing by the count also drops points the renderer held beforehand: the first stroke point
    // leaves a list of one.
    lineRenderer->points.resize(pointCount);
    lineRenderer->points.back() = point;
}

Vec3 BoLine::GetLastPoint() const {
    if (!lineRenderer || pointCount == 0 || lineRenderer->points.empty()) return Vec3(0);
    // The count can exceed the list, so the smaller bounds the index: a count of 5 over 2 points
    // reads index 1.
    return lineRenderer->points[std::min<std::size_t>(pointCount, lineRenderer->points.size()) - 1];
}

void BoLine::UsePhysics(bool on) {
    if (rigidBody) rigidBody->bodyType = on ? BodyType::kDynamic : BodyType::kKinematic;
}

void BoLine::SetLineColor(const Gradient& gradient) {
    if (lineRenderer) lineRenderer->gradient = gradient;
}

void BoLine::SetLineWidth(float width) {
    log::Debug("{}", width);
    if (lineRenderer) lineRenderer->SetWidth(width);
}

}  // namespace rt
