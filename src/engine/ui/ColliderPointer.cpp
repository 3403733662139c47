#include "engine/ui/ColliderPointer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Pointer.h"

namespace rt {
namespace {

bool HasListener(const Object& object) {
    return std::ranges::any_of(object.GetComponents<ColliderPointer>(),
                               [](const Ref<ColliderPointer>& relay) { return relay->IsActiveAndEnabled(); });
}

/// The sibling indices from the top of the scene down to the object.
std::vector<int> HierarchyPath(const Object& object) {
    std::vector<int> path;
    for (const Object* step = &object; step; step = step->Parent().Get()) path.push_back(step->SiblingIndex());
    std::ranges::reverse(path);
    return path;
}

/// Nearer the camera, or as near and drawn later.
bool IsInFront(const Object& a, const Object& b) {
    const float nearA = a.Position().z, nearB = b.Position().z;
    if (nearA != nearB) return nearA < nearB;
    return std::ranges::lexicographical_compare(HierarchyPath(b), HierarchyPath(a));
}

Ref<Object> ObjectUnderPointer() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || (input::IsTouchDevice() && input::TouchCount() == 0)) return nullptr;
    const Vec2 pointer = input::MousePosition();
    if (ui::ObjectAt(pointer)) return nullptr;
    Ref<Object> front;
    for (const Ref<Collider2D>& collider : physics::OverlapPointAll(camera->ScreenToWorld(pointer))) {
        Object& object = collider->Entity();
        if (HasListener(object) && (!front || IsInFront(object, *front))) front = object;
    }
    return front;
}

/// Every relay of the object that is switched on hears it.
void Tell(const Ref<Object>& object, Event<Object&> ColliderPointer::*event) {
    if (!object) return;
    for (const Ref<ColliderPointer>& relay : object->GetComponents<ColliderPointer>()) {
        if (relay && relay->IsActiveAndEnabled()) (*relay.*event)(*object);
    }
}

struct ColliderWatch {
    int listeners = 0;
    Ref<Object> hovered, pressed;

    ColliderWatch() {
        Engine::Current().OnPhase(Phase::kPointer, [this] { Step(); });
    }

    void Step() {
        const Ref<Object> under = listeners > 0 ? ObjectUnderPointer() : nullptr;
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
        } else if (pressed) {
            Tell(std::exchange(pressed, nullptr), &ColliderPointer::Up);
        }
    }
};

}  // namespace

void ColliderPointer::OnEnable() { ++Service<ColliderWatch>().listeners; }

void ColliderPointer::OnDisable() { --Service<ColliderWatch>().listeners; }

}  // namespace rt
