/*
 * Looks a ball up by address among those already struck in this frame.
 */
#include "behaviours/props/ObjectPhysicsComponent.h"

#include <algorithm>

namespace rt {

bool ObjectPhysicsComponent::HasStruck(const ObjectPhysicsComponent& other) const {
    return std::ranges::any_of(listOtherPhysics, [&other](const auto& struck) { return struck.Get() == &other; });
}

}  // namespace rt
