// How the map's parts hear the finger. They reach up into the touch layer, so they stand in a file of their own and
// keep its headers out of the map's.
#include "engine/core/Log.h"
#include "framework/assets/NamedReferences.h"
#include "framework/mainmap/MainSceneManager.h"
#include "framework/mainmap/SunMoonComponent.h"
#include "framework/mainmap/WorldRotationComponent.h"
#include "framework/rooms/JumpSceneComponent.h"
#include "framework/ui/BackLoginComponent.h"
#include "interaction/touch/InputHelper.h"
#include "interaction/touch/MouseEvent.h"
#include "interaction/touch/ObjectStateComponent.h"

namespace rt {
namespace {

constexpr const char* kSunMoonTouch = "touch";

}  // namespace

// Polls pointer 0 on each update and passes its state on to the matching handler; with no event,
// nothing is called.
void WorldRotationComponent::OnUpdate() {
    switch (InputHelper::GetEvent(0)) {
        case InputEvent::kDown: OnPointerDown(InputHelper::GetWorldPoint(), InputHelper::GetScreenPoint()); break;
        case InputEvent::kStay: OnPointerStay(InputHelper::GetWorldPoint()); break;
        case InputEvent::kUp: OnPointerUp(); break;
        case InputEvent::kNone: break;
    }
}

void JumpSceneComponent::OnCreate() {
    const Ref<NamedReferences> parts = GetComponent<NamedReferences>();
    const Ref<Object> drag = parts && parts->ContainsKey("drag") ? parts->Get<Object>("drag") : nullptr;
    // The handlers belong on the object listed as "drag", not on the house itself. A house without
    // that entry, or without the table, gets no handlers and does not react to touch.
    if (!drag) return;
    MouseEvent& relay = drag->AddComponent<MouseEvent>();
    relay.onDownEvent = {this, &JumpSceneComponent::OnDown};
    relay.onExitEvent = {this, &JumpSceneComponent::OnExit};
    relay.onUpEvent = {this, &JumpSceneComponent::OnUp};
}

void SunMoonComponent::AddTouch() {
    if (const Ref<Object> touch = Entity().Find(kSunMoonTouch)) {
        touch->AddComponent<MouseEvent>().onUpEvent = {this, &SunMoonComponent::OnUp};
    }
}

// Removes all the relays on the touch object, so it undoes AddTouch even if that ran more than
// once.
void SunMoonComponent::RemoveTouch() {
    if (const Ref<Object> touch = Entity().Find(kSunMoonTouch)) {
        for (const Ref<MouseEvent>& relay : touch->GetComponents<MouseEvent>()) DestroyNow(relay);
    }
}

// Each enabling adds a new relay, so OnDisable has to destroy it; otherwise one press would call
// OnBtn once for every time the button had been shown.
void BackLoginComponent::OnEnable() {
    if (btn) btn->AddComponent<MouseEvent>().onUpEvent = {this, [this](Object&) { OnBtn(); }};
}

void BackLoginComponent::OnDisable() {
    if (!btn) return;
    for (const Ref<MouseEvent>& relay : btn->GetComponents<MouseEvent>()) DestroyNow(relay);
}

// Inactive children are searched as well, so that a state machine on a hidden part does not start
// working when that part is shown later.
void MainSceneManager::KeepStill(Unit& unit) {
    for (const Ref<ObjectStateComponent>& states :
         unit.Entity().GetComponentsInChildren<ObjectStateComponent>(Inactive::kInclude)) {
        DestroyNow(states);
    }
}

}  // namespace rt
