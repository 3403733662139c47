#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace rt {

class Unit;

/// The draw order of landed units, and the bounds of the room that drops land in.
class PlatformHelper {
public:
    /// Puts a unit that has just been placed at its place among its siblings: behind those whose feet are lower
    /// than its own and that its outline touches, in front of those whose feet are higher.
    static void SortChild(Object& unit);
    static void SortChild(Unit& unit);

    /// The size of the room being entered, in world units.
    static void Reset(float width, float height);
    static Vec2 RoomSize();
};

}  // namespace rt
