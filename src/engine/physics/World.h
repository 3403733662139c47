#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Roster.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerListener.h"
#include "engine/scene/Layer.h"

namespace rt::physics {

/// Knows the colliders, bodies and listeners that are switched on, and runs the fixed step.
class World {
public:
    World();
    static World& Current() { return Service<World>(); }

    Roster<Rigidbody2D> bodies;
    Roster<TriggerListener> listeners;

    void Add(Collider2D& collider);
    void Remove(const Collider2D& collider);

    /// The colliders whose bounds meet `area`, by world z and then by age. This is a plain scan of cached bounds:
    /// a room is asked a few times a frame, and a tree would have to check every pose before each answer as well.
    std::vector<Ref<Collider2D>> Near(const Bounds& area, LayerMask layers = LayerMask::All()) const;

private:
    std::vector<Ref<Collider2D>> colliders_;
    std::unordered_map<int, std::size_t> indexById_;
};

}  // namespace rt::physics
