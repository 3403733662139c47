/*
 * Adds a touch relay of its own when enabled and destroys it when disabled, so relays do not pile
 * up. Each release plays a state and flips AutoCase for the next.
 */
#include "functions/devices/FunctionGlass.h"

#include "interaction/touch/MouseEvent.h"

namespace rt {

void FunctionGlass::OnEnable() {
    MouseEvent& relay = Entity().AddComponent<MouseEvent>();
    relay.onUpEvent = {this, &FunctionGlass::AutoOpen};
    relay.onDragEvent = {this, &FunctionGlass::SetPlay};
    relay_ = relay;
}

void FunctionGlass::OnDisable() {
    if (relay_) Destroy(relay_);
}

void FunctionGlass::AutoOpen(Object&) {
    Ani->Play(AutoCase ? "1" : "0");
    AutoCase = !AutoCase;
}

void FunctionGlass::SetPlay(Object&) {}

}  // namespace rt
