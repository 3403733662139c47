/*
 * Answers casts and overlaps in two steps: the world offers colliders near the query's swept
 * bounds, then exact shape tests decide. Both steps end at WorldShape, so a moved or reshaped
 * collider is brought up to date as it is tested. Ignored pairs are kept apart in a service that
 * no query here reads.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <map>

#include "engine/physics/Shape.h"
#include "engine/physics/World.h"

namespace rt::physics {
namespace {

/// A shorter direction is none: the x and y of a flat object's forward axis are zero only up to rounding.
constexpr float kShortestDirection = 1e-5f;

/// Keyed by the two engine ids, which a run never gives out twice.
struct IgnoredPairs {
    std::map<std::pair<int, int>, std::pair<Ref<const Collider2D>, Ref<const Collider2D>>> pairs;

    static std::pair<int, int> Key(const Collider2D& a, const Collider2D& b) {
        // Ordering the ids makes the pair symmetric: 9 and 4 give (4, 9) either way round. The
        // braces pick the overload that returns values, where the two-argument one would return
        // references to temporaries.
        return std::minmax({a.EngineId(), b.EngineId()});
    }
};

std::vector<RaycastHit> Cast(const Shape& shape, Vec2 origin, Vec2 direction, float reach, LayerMask layers) {
    // A zero direction makes the sweep report only what is touched at the start; normalizing it
    // would yield NaN.
    direction = glm::length(direction) < kShortestDirection ? Vec2(0) : glm::normalize(direction);
    std::vector<RaycastHit> hits;
    for (const auto& collider : World::Current().Near(Swept(shape.GetBounds(), direction, reach), layers)) {
        if (const auto impact = shape.Sweep(direction, reach, collider->WorldShape())) {
            const Vec2 centroid = origin + direction * impact->distance;
            hits.push_back({collider, impact->point, impact->normal, centroid, impact->distance});
        }
    }
    // Stable, so that hits at equal distance keep the order in which Near gave them.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::vector<Ref<Collider2D>> Overlap(const Shape& shape, LayerMask layers) {
    // Even a query that does not move goes through Swept, for the tolerance it adds around the
    // bounds.
    auto found = World::Current().Near(Swept(shape.GetBounds(), Vec2(0), 0), layers);
    std::erase_if(found, [&](const Ref<Collider2D>& collider) { return !shape.Overlaps(collider->WorldShape()); });
    return found;
}

}  // namespace

RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    const std::vector<RaycastHit> hits = RaycastAll(origin, direction, distance, layers);
    return hits.empty() ? RaycastHit{} : hits.front();
}

std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    std::vector<RaycastHit> hits = Cast(Shape::Point(origin), origin, direction, distance, layers);
    for (RaycastHit& hit : hits) hit.point = hit.centroid;  // Exactly on the ray.
    return hits;
}

std::vector<RaycastHit> BoxCastAll(Vec2 center, Vec2 size, float angle, Vec2 direction, float distance,
                                   LayerMask layers) {
    return Cast(Shape::Box(center, size, angle), center, direction, distance, layers);
}

std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 point, LayerMask layers) {
    return Overlap(Shape::Point(point), layers);
}

std::vector<Ref<Collider2D>> OverlapBoxAll(Vec2 center, Vec2 size, float angle, LayerMask layers) {
    return Overlap(Shape::Box(center, size, angle), layers);
}

std::vector<Ref<Collider2D>> OverlapCollider(const Collider2D& collider, LayerMask layers, Triggers triggers) {
    if (!collider.IsActiveAndEnabled()) return {};
    auto found = Overlap(collider.WorldShape(), layers);
    std::erase_if(found, [&](const Ref<Collider2D>& other) {
        // A collider with any area overlaps itself, so it has to be taken out.
        return other.Get() == &collider || (triggers == Triggers::kSkip && other->IsTrigger());
    });
    return found;
}

void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
    auto& pairs = Service<IgnoredPairs>().pairs;
    // Each call first drops the pairs that have lost a collider, so dead entries do not pile up.
    std::erase_if(pairs, [](const auto& entry) { return !entry.second.first || !entry.second.second; });
    if (ignore) {
        pairs.try_emplace(IgnoredPairs::Key(a, b), a, b);
    } else {
        pairs.erase(IgnoredPairs::Key(a, b));
    }
}

bool IsCollisionIgnored(const Collider2D& a, const Collider2D& b) {
    return Service<IgnoredPairs>().pairs.contains(IgnoredPairs::Key(a, b));
}

}  // namespace rt::physics
