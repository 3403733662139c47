/*
 * Raises and lowers a seat by buttons and lets only the tools that suit the patient respond.
 * Creation lowers the seat, pairs up the tools and subscribes to the platform; enabling and
 * disabling add and remove the button relays. Laying something on the seat sets both the tools and
 * the change button, while taking something off updates the change button alone.
 */
#include "behaviours/props/DentalChair.h"

#include <algorithm>

#include "behaviours/props/ReleaseRelay.h"
#include "behaviours/touch/BoSwichSprite.h"
#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "interaction/characters/MonsterComponent.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {

void DentalChair::Fields(FieldVisitor& field) {
    field("maxY", maxY);
    field("minY", minY);
    field("stepMoveY", stepMoveY);
    field("target", target);
    field("goTouchUp", goTouchUp);
    field("goTouchBottom", goTouchBottom);
    field("goTouchChange", goTouchChange);
    field("platform", platform);
}

void DentalChair::OnCreate() {
    if (target) {
        Vec3 at = target->LocalPosition();
        at.y = minY;
        target->SetLocalPosition(at);
    }
    const std::vector<Ref<BoSwichSprite>> switchers = Entity().GetComponents<BoSwichSprite>();
    const std::array pairs{&adults, &boys, &monsters};
    // The order of the components on the object decides their role: the first two go to adults,
    // the next two to boys, the last two to monsters. Index 3, for example, lands in boys[1].
    // Extras are ignored, and missing ones leave empty slots that SetCanTouch skips.
    for (std::size_t i = 0; i < switchers.size() && i < 2 * pairs.size(); ++i) (*pairs[i / 2])[i % 2] = switchers[i];
    if (platform) {
        platform->AddCallBack.Subscribe(this, &DentalChair::AddToPlatform);
        platform->RemoveCallBack.Subscribe(this, &DentalChair::RemoveByPlatform);
    }
}

void DentalChair::OnEnable() {
    mouseUp = release_relay::Add(goTouchUp, {this, &DentalChair::OnMouseUp});
    mouseBottom = release_relay::Add(goTouchBottom, {this, &DentalChair::OnMouseBottom});
}

void DentalChair::OnDisable() {
    release_relay::Remove(mouseUp);
    release_relay::Remove(mouseBottom);
}

// Each step starts from where the seat is now, also half-way through the last one.
void DentalChair::OnMouseUp(Object&) {
    if (!target) return;
    const float y = target->LocalPosition().y;
    // With minY 0, maxY 4 and a step of 2, two finished presses bring the seat to 4 and a third
    // does nothing.
    if (y < maxY) tween::LocalMoveY(target, y + stepMoveY, kStepSeconds);
}

void DentalChair::OnMouseBottom(Object&) {
    if (!target) return;
    const float y = target->LocalPosition().y;
    if (y > minY) tween::LocalMoveY(target, y - stepMoveY, kStepSeconds);
}

void DentalChair::AddToPlatform(Unit&, PlatformComponent& seat) {
    // The whole seat is searched, not just the unit laid, so a prop put beside a sitting patient
    // leaves that patient's tools in force. A player is looked for first and wins over a monster.
    if (const Ref<PlayerComponent> patient = seat.Entity().GetComponentInChildren<PlayerComponent>()) {
        SetCanTouch(patient->IsAdult, !patient->IsAdult, false);
        SetChangeTouchable(true);
    } else if (seat.Entity().GetComponentInChildren<MonsterComponent>()) {
        SetCanTouch(false, false, true);
        SetChangeTouchable(true);
    } else {
        // With nobody on the seat only the change button is shut off; the tools are left as they
        // were.
        SetChangeTouchable(false);
    }
}

// The tools keep answering as they did for the last patient. A patient picked up is taken off the seat while it is
// still there, so it does not count as sitting.
void DentalChair::RemoveByPlatform(Unit& unit, PlatformComponent&) {
    const Ref<Object> parent = unit.Entity().Parent();
    log::Debug("{} {}", unit.Entity().Name(), parent ? parent->Name() : std::string());
    SetChangeTouchable(SomeoneSits(unit.Entity()));
}

bool DentalChair::SomeoneSits(const Object& leaving) const {
    if (!platform) return false;
    const Object& seat = platform->Entity();
    // Anyone carried inside the leaving unit is left out too, not only the unit itself.
    const auto staying = [&leaving](const auto& sitter) { return !sitter->Entity().IsWithin(leaving); };
    return std::ranges::any_of(seat.GetComponentsInChildren<PlayerComponent>(), staying) ||
           std::ranges::any_of(seat.GetComponentsInChildren<MonsterComponent>(), staying);
}

void DentalChair::SetCanTouch(bool adult, bool child, bool monster) {
    // Every pair is written on each call, so choosing one kind of patient also switches off the
    // tools of the other two.
    for (const auto& [pair, canTouch] : {std::pair{&adults, adult}, {&boys, child}, {&monsters, monster}}) {
        for (const Ref<BoSwichSprite>& tool : *pair) {
            if (tool) tool->CanTouch = canTouch;
        }
    }
}

void DentalChair::SetChangeTouchable(bool touchable) {
    if (!goTouchChange) return;
    // Only the collider is switched, so the button's object itself stays active.
    if (const Ref<Collider2D> collider = goTouchChange->GetComponent<Collider2D>()) collider->SetEnabled(touchable);
}

}  // namespace rt
