/*
 * Compares the colliders overlapped now with those of the last step and calls the enter, stay and
 * exit hooks from the difference. World calls ReportOverlaps after the bodies have moved.
 */
#include "engine/physics/TriggerListener.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Physics.h"
#include "engine/physics/World.h"
#include "engine/scene/Object.h"

namespace rt {
namespace {

bool Holds(const std::vector<Ref<Collider2D>>& list, Ref<Collider2D> collider) {
    return std::find(list.begin(), list.end(), collider) != list.end();
}

}  // namespace

void TriggerListener::OnEnable() { physics::World::Current().listeners.Add(*this); }

void TriggerListener::OnDisable() {
    physics::World::Current().listeners.Remove(*this);
    // Forgetting the overlaps means that a listener switched on again hears of them as new.
    overlaps_.clear();
}

std::vector<Ref<Collider2D>> TriggerListener::FindOverlaps() const {
    std::vector<Ref<Collider2D>> found;
    for (const Ref<Collider2D>& own : Entity().GetComponents<Collider2D>()) {
        for (const auto& other : physics::OverlapCollider(*own, LayerMask::All(), physics::Triggers::kInclude)) {
            if (&other->Entity() == &Entity() || !(own->IsTrigger() || other->IsTrigger())) continue;
            // Two of the object's colliders may touch the same other one, which is listed once.
            if (!physics::IsCollisionIgnored(*own, *other) && !Holds(found, other)) found.push_back(other);
        }
    }
    return found;
}

void TriggerListener::ReportOverlaps() {
    const auto now = FindOverlaps();
    // The new list is stored before a hook runs, and the loops walk local copies, so a hook that
    // disables this listener may clear overlaps_ without disturbing them.
    const auto before = std::exchange(overlaps_, now);
    // Any hook may destroy the next collider, or switch this listener off.
    const auto report = [this](void (TriggerListener::*hook)(Collider2D&), Ref<Collider2D> other) {
        if (other && IsActiveAndEnabled()) Guard([&] { (this->*hook)(*other); });
    };
    for (const auto& other : before) {
        if (!Holds(now, other)) report(&TriggerListener::OnTriggerExit, other);
    }
    for (const auto& other : now) {
        report(Holds(before, other) ? &TriggerListener::OnTriggerStay : &TriggerListener::OnTriggerEnter, other);
    }
}

}  // namespace rt
