#pragma once

#include "engine/scene/Object.h"
#include "framework/core/Game.h"

namespace rt {

/// A room-wide registry that props of one family share: a component on the root object that the first member to
/// wake adds, that every member holds without owning, and that the first member to be switched off ends for all.
/// The next member to wake forms a new one, from its starting state.
namespace scene_registry {

/// The registry of that type on the root object, added when there is none.
template <class Registry>
Ref<Registry> Join() {
    return Ref<Registry>(Game::Scene().GetOrAddComponent<Registry>());
}

/// Ends the registry at once, so that a member waking in the same frame already forms a new one.
template <class Registry>
void Dissolve(Ref<Registry>& registry) {
    if (registry) DestroyNow(registry);
    registry = nullptr;
}

}  // namespace scene_registry
}  // namespace rt
