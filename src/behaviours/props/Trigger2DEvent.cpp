#include "behaviours/props/Trigger2DEvent.h"

#include "engine/scene/Object.h"

namespace rt {

void Trigger2DEvent::Relay(const Action& action, Collider2D& other) {
    // A copy, so that an action may replace itself.
    if (const Action run = action) run(Entity(), other);
}

}  // namespace rt
