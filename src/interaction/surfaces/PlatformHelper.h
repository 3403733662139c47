#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace rt {

class Collider2D;
class Unit;
struct BodyHit;  // Of the drop, which asks the three queries below.
struct LayDownHit;

/// The draw order of landed units, and the bounds of the room that drops land in.
class PlatformHelper {
public:
    /// Puts a unit that has just been placed at its place among its siblings: behind those whose feet are lower
    /// than its own and that its outline touches, in front of those whose feet are higher. Furniture that takes no
    /// touch has no outline to be touched by; it is found by its pictures, and only ever brings the unit in front of
    /// it when it stands behind the unit: a stage or a counter that takes no touch does not hide what stands before
    /// it, and a rug never comes over what stands on it.
    static void SortChild(Object& unit);
    static void SortChild(Unit& unit);
    /// Puts a unit by its origin, which is its foot, among all its siblings: in front of every unit that stands at
    /// or behind that line, behind every unit that stands in front of it; those keep their order among themselves.
    /// For furniture that takes no touch, which has no outline that `SortChild` could find: a stage, drawn over the
    /// set on its boards and under what stands in the room before it.
    static void SortByFoot(Object& unit);

    /// The character's body part under the dragged unit's `collider` that takes the unit; of several, the one
    /// nearest the camera. None when the unit is or carries a character.
    static std::optional<BodyHit> CheckBoxCast(Collider2D& collider, Unit& unit);
    /// The front-most surface at the point that takes the unit and is wide enough for it; none when there is no such
    /// surface. Surfaces of the unit itself, and of what it carries, do not count. Defined with the drop.
    static std::optional<LayDownHit> CheckPointCast(Vec2 point, Unit& unit);
    /// The first floor, or surface that takes the unit, straight below the point; `kLimit` when there is neither.
    static LayDownHit CheckRayCast(Vec2 point, Unit& unit);
    /// The pet whose mouth is under the dragged food or drink's `collider`; none for anything else, and none for a
    /// unit that has a mouth of its own. Defined with the pets' part of the drop.
    static Ref<Unit> GetFeedingObject(Collider2D& collider, Unit& unit);

    /// The size of the room being entered, in world units.
    static void Reset(float width, float height);
    static Vec2 RoomSize();
};

}  // namespace rt
