#include "behaviours/ski/SkiTurnplateEvent.h"

#include "behaviours/props/ButtonLooks.h"
#include "behaviours/props/SceneRegistry.h"
#include "behaviours/ski/SkiTurnplateEventComponent.h"
#include "behaviours/touch/TouchSubscription.h"

namespace rt {

void SkiTurnplateEvent::OnCreate() {
    if (touchType.empty()) {
        // On its own: it only steps through its buttons, and the lift is none of its business.
        for (const Ref<Object>& button : goTouchs)
            touch::Subscribe(button, ObjectStateType::kNone, {this, &SkiTurnplateEvent::OnTouch});
        return;
    }
    turnplateEventComponent = scene_registry::Join<SkiTurnplateEventComponent>();
    turnplateEventComponent->AddTurnplateEvent(*this);
    Add();
    for (const Ref<Object>& button : goTouchs) {
        if (button)
            touch::SubscribeEachTraced(button, touchType, {this, &SkiTurnplateEvent::OnTouch}, Entity(),
                                       ObjectStateType::kNone);
    }
}

void SkiTurnplateEvent::Add() {
    index_ = button_looks::Next(index_, btns.size());
    BtnActivate();
    if (turnplateEventComponent) turnplateEventComponent->Ergodic(*this);
}

void SkiTurnplateEvent::BtnActivate() { button_looks::Show(btns, index_); }

void SkiTurnplateEvent::OnTouch() {
    Add();
    if (turnplateEventComponent) turnplateEventComponent->Play();
}

// Leaving the room switches every set off: the first of them ends the shared state.
void SkiTurnplateEvent::OnDisable() { scene_registry::Dissolve(turnplateEventComponent); }

}  // namespace rt
