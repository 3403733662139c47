#pragma once

#include <map>

#include "engine/physics/Physics.h"

namespace rt {

class Object;
class PlatformComponent;

/// What the unit table says about lying on surfaces.
class UnitConfigHelper {
public:
    /// From surface type to the angle, in degrees, at which the unit lies there. Empty for a unit without a row, and
    /// for a `platformAngle` that is not a JSON array such as `[{"3": 90}, {"7": -30}]`.
    static std::map<int, int> GetDict(int assetId);
    /// Whether the unit, turned to its angle for that surface's type, is no wider than the collider that `hit`
    /// struck; true, without measuring, when it has no such angle. Gives the measured width in `size.x`.
    static bool CheckPlatformWidth(const std::map<int, int>& angles, const PlatformComponent& surface,
                                   const RaycastHit& hit, Object& unit, Vec2& size);
};

}  // namespace rt
