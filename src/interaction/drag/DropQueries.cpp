// The physics queries that find where a dropped unit lands. They belong to the surfaces' helper, and stand here
// beside the drop that is their one user.
#include <vector>

#include "interaction/drag/LayDownType.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/PlatformHelper.h"
#include "interaction/touch/TouchEvent.h"

namespace rt {
namespace {

/// How far the queries reach from the point that they start at.
constexpr float kReach = 100;

Layer PlatformLayer() { return Layer("Platform"); }
Layer FloorLayer() { return Layer("Floor"); }

/// A surface that the unit may be laid on: it accepts the unit, is wide enough, and is not part of the unit or of
/// what it carries, which would have to lie on itself.
bool Takes(const Collider2D& collider, Unit& unit) {
    const Ref<PlatformComponent> surface = collider.GetComponent<PlatformComponent>();
    if (!surface || collider.Entity().IsWithin(unit.Entity())) return false;
    return surface->CheckUnit(unit) && surface->CheckWidthLimit(unit);
}

}  // namespace

std::optional<LayDownHit> PlatformHelper::CheckPointCast(Vec2 point, Unit& unit) {
    std::vector<RaycastHit> kept;
    for (const RaycastHit& hit : physics::RaycastAll(point, Vec2(0), kReach, PlatformLayer())) {
        if (hit.collider->Entity().GetLayer() == PlatformLayer() && Takes(*hit.collider, unit)) kept.push_back(hit);
    }
    std::vector<Ref<Collider2D>> candidates;
    candidates.reserve(kept.size());
    for (const RaycastHit& hit : kept) candidates.push_back(hit.collider);
    // Of overlapping surfaces the one drawn in front takes the unit, not the nearest.
    const Ref<Collider2D> front = TouchEvent::GetCheck(candidates);
    if (!front) return std::nullopt;
    for (const RaycastHit& hit : kept) {
        if (hit.collider == front) return LayDownHit{LayDownType::kPlatform, hit};
    }
    return std::nullopt;
}

LayDownHit PlatformHelper::CheckRayCast(Vec2 point, Unit& unit) {
    for (const RaycastHit& hit : physics::RaycastAll(point, physics::kDown, kReach, FloorLayer() | PlatformLayer())) {
        if (hit.collider->Entity().GetLayer() != PlatformLayer()) return {LayDownType::kFloor, hit};
        // A surface that refuses the unit lets it fall past.
        if (Takes(*hit.collider, unit)) return {LayDownType::kPlatform, hit};
    }
    return {};
}

}  // namespace rt
