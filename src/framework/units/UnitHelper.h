#pragma once

#include "engine/core/Math.h"

namespace rt {

class ColliderPoints;
class Unit;

/// Measures of units that the surfaces and the drop rules share.
class UnitHelper {
public:
    /// The extent of the first collider, switched off or not, below the unit's "sprite" child; zero without one.
    static Vec2 GetSize(Unit& unit);
    /// How wide the outline stands on its resting line when turned to `angle`, which it keeps afterwards.
    static float GetWidth(ColliderPoints& outline, float angle);
    static float GetWidth(const ColliderPoints& outline);
};

}  // namespace rt
