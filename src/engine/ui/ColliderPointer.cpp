#include "engine/ui/ColliderPointer.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace rt {
namespace {

Ref<ColliderPointer> ListenerUnderMouse() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return nullptr;
    Ref<ColliderPointer> front;
    for (const Ref<Collider2D>& collider : physics::OverlapPointAll(camera->ScreenToWorld(input::MousePosition()))) {
        const auto listener = collider->GetComponent<ColliderPointer>();
        if (!listener || !listener->IsActiveAndEnabled()) continue;
        if (!front || listener->Entity().Position().z <= front->Entity().Position().z) front = listener;
    }
    return front;
}

void Tell(Ref<ColliderPointer> listener, Event<> ColliderPointer::*event) {
    if (listener && listener->IsActiveAndEnabled()) (*listener.*event)();
}

struct ColliderWatch {
    int listeners = 0;
    Ref<ColliderPointer> hovered, pressed;

    ColliderWatch() {
        Engine::Current().OnPhase(Phase::kPointer, [this] { Step(); });
    }

    void Step() {
        const Ref<ColliderPointer> under = listeners > 0 ? ListenerUnderMouse() : nullptr;
        if (under != hovered) {
            Tell(std::exchange(hovered, under), &ColliderPointer::Exit);
            Tell(under, &ColliderPointer::Enter);
        }
        Tell(under, &ColliderPointer::Over);

        if (input::WasPressed(MouseButton::kLeft)) {
            pressed = under;
            Tell(pressed, &ColliderPointer::Down);
        } else if (input::IsHeld(MouseButton::kLeft)) {
            Tell(pressed, &ColliderPointer::Drag);
        } else {
            Tell(std::exchange(pressed, nullptr), &ColliderPointer::Up);
        }
    }
};

}  // namespace

void ColliderPointer::OnEnable() { ++Service<ColliderWatch>().listeners; }

void ColliderPointer::OnDisable() { --Service<ColliderWatch>().listeners; }

}  // namespace rt
