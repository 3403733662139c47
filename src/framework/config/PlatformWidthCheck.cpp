// Whether a unit fits a surface at its angle there. It reads the surface's type, so it stands in a file of its own
// and keeps the surfaces' header out of UnitConfigHelper.h.
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "framework/config/UnitConfigHelper.h"
#include "framework/units/ColliderPoints.h"
#include "framework/units/UnitHelper.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {

bool UnitConfigHelper::CheckPlatformWidth(const std::map<int, int>& angles, const PlatformComponent& surface,
                                          const RaycastHit& hit, Object& unit, Vec2& size) {
    const auto angle = angles.find(surface.type);
    if (angle == angles.end()) return true;
    const Ref<ColliderPoints> outline = unit.GetComponentInChildren<ColliderPoints>(Inactive::kInclude);
    // A unit without a measured outline is taken to fit, as it would on a surface without an angle.
    if (!outline || !outline->collider || !outline->dock || !hit) return true;
    const float width = UnitHelper::GetWidth(*outline, static_cast<float>(angle->second));
    log::Debug("单位宽度:{}>>>>旋转:{}", width, angle->second);
    const float surfaceWidth = hit.collider->WorldBounds().Size().x;
    log::Debug("平台宽度:{}", surfaceWidth);
    size.x = width;
    return width <= surfaceWidth;
}

}  // namespace rt
