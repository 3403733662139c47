/*
 * Turns touches on a stopwatch's buttons into calls on the clock it shares with the others, and
 * keeps the button looks in step. A start touch moves to the next look, has the clock copy that
 * look to the other stopwatches, and then toggles the clock. Without touch types no clock is
 * joined, and `timerComponent` stays null.
 */
#include "behaviours/props/TimerTouchEvent.h"

#include "behaviours/props/ButtonLooks.h"
#include "behaviours/props/SceneRegistry.h"
#include "behaviours/props/TimerEventComponent.h"
#include "behaviours/touch/TouchSubscription.h"
#include "engine/render/TextMesh.h"

namespace rt {

void TimerTouchEvent::OnCreate() {
    if (touchType.empty()) {
        // On its own: it only steps through its buttons.
        for (const Ref<Object>& start : goTouchs)
            touch::Subscribe(start, ObjectStateType::kNone, {this, &TimerTouchEvent::OnTouch});
        touch::Subscribe(closeTouch, ObjectStateType::kNone, {this, &TimerTouchEvent::OnClose});
        return;
    }
    timerComponent = scene_registry::Join<TimerEventComponent>();
    timerComponent->AddTimerEvent(*this);
    // Run after joining, so that stopwatches which joined earlier take on this one's look.
    Add();
    if (goTouchs.empty() || !closeTouch) return;
    for (const Ref<Object>& start : goTouchs)
        touch::SubscribeEachTraced(start, touchType, {this, &TimerTouchEvent::OnTouch}, Entity(),
                                   ObjectStateType::kNone);
    touch::SubscribeEachTraced(closeTouch, touchType, {this, &TimerTouchEvent::OnClose}, Entity(),
                               ObjectStateType::kNone);
}

// `Ergodic` sets the others' index and calls their `BtnActivate`, not `Add`, so the step isn't
// passed round again.
void TimerTouchEvent::Add() {
    index_ = button_looks::Next(index_, btns.size());
    BtnActivate();
    if (timerComponent) timerComponent->Ergodic(*this);
}

void TimerTouchEvent::BtnActivate() { button_looks::Show(btns, index_); }

void TimerTouchEvent::OnTouch() {
    Add();
    if (timerComponent) timerComponent->Play();
}

void TimerTouchEvent::OnClose() {
    if (!timerComponent) return;
    // Sets this text at once; the others follow at the clock's next fixed step.
    SetText(timerComponent->EmptyTime());
}

void TimerTouchEvent::SetText(const std::string& text) {
    if (txt) txt->text = text;
}

// Leaving the room switches every stopwatch off: the first of them ends the shared clock.
void TimerTouchEvent::OnDisable() { scene_registry::Dissolve(timerComponent); }

}  // namespace rt
