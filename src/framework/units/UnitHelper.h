#pragma once

#include "engine/core/Math.h"

namespace rt {

class ColliderPoints;
class PlatformComponent;
class Unit;

/// Measures of units that the surfaces and the drop rules share.
class UnitHelper {
public:
    /// The extent of the first collider, switched off or not, below the unit's "sprite" child; zero without one.
    static Vec2 GetSize(Unit& unit);
    /// How wide the outline stands on its resting line when turned to `angle`, which it keeps afterwards.
    static float GetWidth(ColliderPoints& outline, float angle);
    static float GetWidth(const ColliderPoints& outline);

    /// Turns the unit smoothly to the angle that the unit table gives it on that kind of surface; upright where it
    /// gives none, as on the floor (-1).
    static void Rotation(Unit& unit, int platformType);
    /// Turns a picked-up unit back upright.
    static void DragUnit(Unit& unit);
    /// Turns a unit to its angle on that surface.
    static void AddToPlatform(Unit& unit, PlatformComponent& platform);
};

}  // namespace rt
