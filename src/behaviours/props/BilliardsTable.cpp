/*
 * Runs the rolling of billiard balls from the moment they are laid on the cloth until they are
 * lifted off or fall into a pocket. Laying a ball subscribes `Roll` to that ball's own update
 * callback, and `dictUpdateNone` keeps the subscription so that it can be ended later. Each
 * rolling frame glides the ball, then tests contacts with pockets and other balls, then bounces it
 * off the edge. The ball's speed lives in its `ObjectPhysicsComponent`, which these steps and the
 * cue all change.
 */
#include "behaviours/props/BilliardsTable.h"

#include <algorithm>
#include <cmath>

#include "behaviours/props/Gliding.h"
#include "behaviours/props/ObjectPhysicsComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "framework/units/Item.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitParts.h"

namespace rt {
namespace {

/// What another ball's contact circle is called.
constexpr std::string_view kContactCircle = "circle";

}  // namespace

void BilliardsTable::OnCreate() {
    if (platformComponent) {
        platformComponent->AddCallBack.Subscribe(this, &BilliardsTable::AddToPlatform);
        platformComponent->RemoveCallBack.Subscribe(this, &BilliardsTable::RemoveByPlatform);
    }
    for (const Ref<PlatformComponent>& pocket : hallPlatformComponent) {
        if (pocket) pocket->AddCallBack.Subscribe(this, &BilliardsTable::AddToHallPlatformComponent);
    }
}

void BilliardsTable::AddToPlatform(Unit& ball, PlatformComponent&) {
    if (unit_parts::TypeOf(ball) != ItemType::kBilliardBall) return;
    const Ref<ObjectPhysicsComponent> physics = ball.GetComponent<ObjectPhysicsComponent>();
    if (!physics) return;
    // Marks the ball as one that a cue may strike; it starts at rest whatever speed it had before.
    physics->inertia = true;
    physics->speed = Vec2(0);
    log::Debug("Add========>>");
    StopRolling(ball);  // laid again without being taken off: one rolling action is enough
    // The callback holds a reference of its own, because the `ball` parameter does not outlive
    // this call, and tests it each frame before use.
    const Ref<Unit> rolling(ball);
    const Subscription roll = physics->UpdateCallBack.Subscribe(this, [this, rolling] {
        if (rolling) Roll(*rolling);
    });
    dictUpdateNone.emplace_back(rolling, roll);
}

void BilliardsTable::RemoveByPlatform(Unit& ball, PlatformComponent&) { StopRolling(ball); }

bool BilliardsTable::StopRolling(Unit& ball) {
    // Matched by the identity of the unit, so two balls of the same template keep separate
    // entries.
    const auto found =
        std::ranges::find_if(dictUpdateNone, [&ball](const auto& entry) { return entry.first.Get() == &ball; });
    if (found == dictUpdateNone.end()) return false;
    if (const Ref<ObjectPhysicsComponent> physics = ball.GetComponent<ObjectPhysicsComponent>())
        physics->UpdateCallBack.Unsubscribe(found->second);
    dictUpdateNone.erase(found);
    return true;
}

void BilliardsTable::Roll(Unit& ball) {
    const Ref<ObjectPhysicsComponent> physics = ball.GetComponent<ObjectPhysicsComponent>();
    if (!physics) return;
    // A false result ends the frame here, with no contact or cushion test.
    if (!GlideOneFrame(ball, physics->speed, {kTopSpeed, kDragPerSecond, kStopSpeed})) return;
    // A pocketed ball now belongs to the pocket, so it must not go on to be bounced against the
    // cloth.
    if (Knock(ball, *physics)) return;
    Bounce(ball, *physics);
}

bool BilliardsTable::Knock(Unit& ball, ObjectPhysicsComponent& physics) {
    if (!physics.colid) return false;
    const Ref<Collider2D> cloth = platformComponent ? platformComponent->Entity().GetComponent<Collider2D>() : nullptr;
    const std::vector<Ref<Collider2D>> contacts =
        physics::OverlapCollider(*physics.colid, Layer("Platform") | Layer(), physics::Triggers::kInclude);
    for (const Ref<Collider2D>& contact : contacts) {
        // The cloth's object carries a `PlatformComponent` as well; without this skip the ball
        // could be taken as pocketed by the surface it rolls on.
        if (!contact || contact == cloth) continue;
        if (const Ref<PlatformComponent> pocket = contact->Entity().GetComponent<PlatformComponent>()) {
            // A pocket that does not accept the ball is passed over, and the remaining contacts
            // are still tested.
            if (!pocket->CheckType(ball)) continue;
            // Rolling ends before the ball changes hands: speed and `inertia` are cleared and the
            // subscription dropped, then the cloth lets go, and last the pocket takes it.
            physics.speed = Vec2(0);
            physics.inertia = false;
            StopRolling(ball);
            // The cloth no longer holds it; its own listener finds nothing left to stop.
            if (platformComponent) platformComponent->Remove(Ref<Unit>(ball));
            ball.Entity().SetParent(contact->Entity());
            if (pocket->PlacePos) ball.SetPosition(pocket->PlacePos->Position());
            pocket->Add(Ref<Unit>(ball));
            return true;
        }
        if (contact->Entity().Name() != kContactCircle) continue;
        const Ref<ObjectPhysicsComponent> other = contact->Entity().GetComponentInParent<ObjectPhysicsComponent>();
        // The search through the parents can lead from the ball's own circle back to itself, hence
        // the comparison with `physics`. A ball that has already struck this one is skipped, so
        // that the same contact is not answered from both sides.
        if (!other || other.Get() == &physics || other->HasStruck(physics)) continue;
        // The struck ball goes off at a right angle to the striker, which loses half its speed.
        other->speed += Vec2(-physics.speed.y, physics.speed.x);
        physics.listOtherPhysics.push_back(other);
        // A striker at (4, 0) adds (0, 4) to the ball it meets and goes on at (2, 0). Contacts are
        // handled in turn, so a second ball met in the same frame gets (0, 2).
        physics.speed *= 0.5f;
    }
    return false;
}

void BilliardsTable::Bounce(Unit& ball, ObjectPhysicsComponent& physics) {
    const Ref<Collider2D> cloth = platformComponent ? platformComponent->Entity().GetComponent<Collider2D>() : nullptr;
    // A table without a cloth collider has no edge to bounce off, and the ball keeps its speed.
    if (cloth) BounceBackInside(ball, physics.speed, *cloth, physics.colid.Get(), kBounce);
}

}  // namespace rt
