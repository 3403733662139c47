/*
 * Keeps the colliders in a dense list and runs the physics phase: the bodies move first, so that
 * listeners compare overlaps at the new poses. indexById_ holds each collider's slot in
 * colliders_, and the two must change together.
 */
#include "engine/physics/World.h"

#include <algorithm>

#include "engine/physics/Shape.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/Object.h"

namespace rt::physics {

World::World() {
    Engine::Current().OnPhase(Phase::kPhysics, [this] {
        StepBodies(*this);
        listeners.ForEach([](TriggerListener& listener) { listener.ReportOverlaps(); });
    });
}

void World::Add(Collider2D& collider) {
    if (indexById_.try_emplace(collider.EngineId(), colliders_.size()).second) colliders_.emplace_back(collider);
}

void World::Remove(const Collider2D& collider) {
    const auto found = indexById_.find(collider.EngineId());
    if (found == indexById_.end()) return;
    // The last entry fills the gap: removing slot 1 of 4 moves slot 3 there. If the last one is
    // itself removed, it is written onto itself and then popped.
    colliders_[found->second] = colliders_.back();
    indexById_.at(colliders_.back()->EngineId()) = found->second;
    colliders_.pop_back();
    indexById_.erase(found);
}

std::vector<Ref<Collider2D>> World::Near(const Bounds& area, LayerMask layers) const {
    std::vector<Ref<Collider2D>> near;
    for (const Ref<Collider2D>& entry : colliders_) {
        const Collider2D& collider = *entry;
        const Object& object = collider.Entity();
        // While a tree is being switched off, its flags are down before its colliders have heard of it.
        if (!layers.Contains(object.GetLayer()) || !object.IsActiveInHierarchy()) continue;
        if (collider.WorldShape().GetBounds().Overlaps(area)) near.push_back(entry);
    }
    // Removal shuffles the list, so the order is made here; the id settles equal z.
    std::ranges::sort(near, {}, [](const Ref<Collider2D>& collider) {
        return std::pair(collider->Entity().Position().z, collider->EngineId());
    });
    return near;
}

}  // namespace rt::physics
