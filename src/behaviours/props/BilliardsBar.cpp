/*
 * Looks for a billiard ball under the cue's tip at each configured touch event and gives it the
 * cue's current drag speed.
 */
#include "behaviours/props/BilliardsBar.h"

#include "behaviours/props/ObjectPhysicsComponent.h"
#include "behaviours/touch/TouchSubscription.h"
#include "engine/physics/Physics.h"
#include "framework/units/Item.h"
#include "interaction/drag/ObjectDragRealComponent.h"

namespace rt {

void BilliardsBar::OnCreate() {
    if (goTouch) touch::Subscribe(goTouch->Entity(), type, {this, &BilliardsBar::OnTouch});
}

void BilliardsBar::OnTouch() {
    if (!transPos) return;
    for (const Ref<Collider2D>& hit : physics::OverlapPointAll(Vec2(transPos->Position()), Layer("Drag"))) {
        const Ref<ItemStateComponent> item = hit->Entity().GetComponentInParent<ItemStateComponent>();
        if (!item || item->type != ItemType::kBilliardBall) continue;
        const Ref<ObjectPhysicsComponent> ball = item->Entity().GetComponent<ObjectPhysicsComponent>();
        // `BilliardsTable` sets `inertia` when a ball is laid on the cloth and clears it in a
        // pocket, so other balls cannot be struck.
        if (!ball || !ball->inertia) continue;
        const Ref<ObjectDragRealComponent> cue = Entity().GetComponentInParent<ObjectDragRealComponent>();
        // Replaces the ball's speed instead of adding to it; without a drag component above the
        // cue, the ball is set to zero.
        ball->speed = cue ? cue->speed : Vec2(0);
        return;
    }
}

}  // namespace rt
