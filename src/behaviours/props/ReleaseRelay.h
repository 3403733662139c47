#pragma once

#include "interaction/touch/MouseEvent.h"

namespace rt {

/// Props that answer a button only while they are enabled add a fresh relay to it in `OnEnable` and take it away in
/// `OnDisable`, so that a put-away prop leaves nothing behind on its buttons.
namespace release_relay {

/// A new relay on `button` that calls `onUp` when a press on it is released; null without a button.
inline Ref<MouseEvent> Add(const Ref<Object>& button, MouseEvent::Handler onUp) {
    if (!button) return nullptr;
    MouseEvent& relay = button->AddComponent<MouseEvent>();
    relay.onUpEvent = std::move(onUp);
    return relay;
}

/// Destroys the relay, if it is still there.
inline void Remove(Ref<MouseEvent>& relay) {
    if (relay) Destroy(relay);
    relay = nullptr;
}

}  // namespace release_relay
}  // namespace rt
