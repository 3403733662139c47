#pragma once

#include "engine/physics/Physics.h"

namespace rt {

class PlayerComponent;

/// Where a dropped unit comes to rest: on a surface, on the floor, or at the floor's nearest point when nothing lies
/// below it.
enum class LayDownType { kPlatform = 0, kFloor = 1, kLimit = 2 };

/// What a landing query found: the kind of landing and the hit that it lands at. `kLimit` comes with an empty hit.
struct LayDownHit {
    LayDownType type = LayDownType::kLimit;
    RaycastHit hit;
};

/// The body part of a character that a dropped unit came down on: the character, and the hit on the part's collider.
struct BodyHit {
    Ref<PlayerComponent> player;
    RaycastHit hit;
};

}  // namespace rt
