#pragma once

#include <functional>

#include "engine/physics/TriggerListener.h"

namespace rt {

class Object;

/// Hands what enters, stays in or leaves the trigger colliders of its object to actions that code sets, so a prop can
/// hear of a zone on one of its children without a class of its own for it.
class Trigger2DEvent final : public TriggerListener {
public:
    /// Given the relay's own object and the other collider.
    using Action = std::function<void(Object&, Collider2D&)>;

    Action onEnterEvent;
    Action onStayEvent;
    Action onExitEvent;

    void OnTriggerEnter(Collider2D& other) override { Relay(onEnterEvent, other); }
    void OnTriggerStay(Collider2D& other) override { Relay(onStayEvent, other); }
    void OnTriggerExit(Collider2D& other) override { Relay(onExitEvent, other); }

private:
    void Relay(const Action& action, Collider2D& other);
};

}  // namespace rt
