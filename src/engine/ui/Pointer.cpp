#include "engine/ui/Pointer.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace rt::ui {
namespace {

/// How far a press may wander and still be a click, in canvas pixels.
constexpr float kDragThreshold = 10;

bool CatchesPointer(const Ref<Graphic>& graphic) { return graphic->IsEnabled() && graphic->raycastTarget; }

Ref<Object> FrontMostAt(Object& object, const Placement& place, Vec2 point) {
    const bool inside = place.Contains(point);
    if (!inside && object.GetComponent<ScrollView>()) return nullptr;
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        Object& child = object.Child(i);
        if (!child.IsActiveSelf()) continue;
        if (const Ref<Object> hit = FrontMostAt(child, place.OfChild(child), point)) return hit;
    }
    return inside && std::ranges::any_of(object.GetComponents<Graphic>(), CatchesPointer) ? &object : nullptr;
}

template <class Handler>
Handler* AsHandler(const Ref<Component>& component) {
    return component && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component.Get()) : nullptr;
}

/// The nearest object, from `object` upward, that has such a handler.
template <class Handler>
Ref<Object> Receiver(Ref<Object> object) {
    while (object && std::ranges::none_of(object->GetComponents<Component>(), AsHandler<Handler>)) {
        object = object->Parent();
    }
    return object;
}

template <class Handler, class Param, class Argument>
void Send(Ref<Object> receiver, void (Handler::*hook)(Param), const Argument& argument) {
    if (!receiver) return;
    for (const Ref<Component>& component : receiver->GetComponents<Component>()) {
        if (Handler* handler = AsHandler<Handler>(component)) Guard([&] { (handler->*hook)(argument); });
    }
}

/// Follows every finger on its own, so that a hand resting on the screen leaves the buttons working.
class PointerEvents {
public:
    PointerEvents() {
        Engine::Current().OnPhase(Phase::kPointer, [this] { Step(); });
    }

private:
    struct Press {
        Vec2 start{0}, last{0};
        Ref<Object> pressed, dragged;
        bool dragging = false;
    };

    void Step() {
        for (const Touch& touch : input::Touches()) {
            if (touch.phase == TouchPhase::kBegan) Begin(touch);
            const auto found = presses_.find(touch.id);
            if (found == presses_.end()) continue;
            if (touch.position != found->second.last) Move(found->second, touch);
            if (touch.phase == TouchPhase::kEnded) End(presses_.extract(found).mapped(), touch);
        }
        if (input::Wheel() != 0) {
            Send(Receiver<WheelHandler>(ObjectAt(input::MousePosition())), &WheelHandler::OnWheel, input::Wheel());
        }
    }

    void Begin(const Touch& touch) {
        const PointerEvent event{touch.position, touch.position, ObjectAt(touch.position)};
        const Press press{touch.position, touch.position, UnlessHeld(Receiver<PressHandler>(event.over)),
                          UnlessHeld(Receiver<DragHandler>(event.over))};
        if (!press.pressed && !press.dragged) return;
        presses_[touch.id] = press;
        Send(press.pressed, &PressHandler::OnPointerDown, event);
    }

    static void Move(Press& press, const Touch& touch) {
        press.last = touch.position;
        if (!press.dragged) return;
        const PointerEvent event{touch.position, press.start, ObjectAt(touch.position)};
        if (!press.dragging) {
            if (glm::distance(press.start, touch.position) < kDragThreshold * Canvas::Scale()) return;
            press.dragging = true;
            // Scrolling a list must not click the row on which the finger happened to land.
            if (press.pressed != press.dragged) {
                Send(std::exchange(press.pressed, nullptr), &PressHandler::OnPointerUp, event);
            }
            Send(press.dragged, &DragHandler::OnBeginDrag, event);
        }
        Send(press.dragged, &DragHandler::OnDrag, event);
    }

    static void End(const Press& press, const Touch& touch) {
        const PointerEvent event{touch.position, press.start, ObjectAt(touch.position)};
        const bool clicked = !touch.cancelled && Receiver<PressHandler>(event.over) == press.pressed;
        Send(press.pressed, &PressHandler::OnPointerUp, event);
        if (clicked) Send(press.pressed, &PressHandler::OnPointerClick, event);
        if (press.dragging) Send(press.dragged, &DragHandler::OnEndDrag, event);
    }

    /// An element follows one finger at a time.
    Ref<Object> UnlessHeld(Ref<Object> object) const {
        for (const auto& [id, press] : presses_) {
            if (press.pressed == object || press.dragged == object) return nullptr;
        }
        return object;
    }

    std::map<int, Press> presses_;  ///< By touch id.
};

}  // namespace

Ref<Object> ObjectAt(Vec2 screenPoint) {
    const std::vector<Ref<Canvas>> shown = Canvas::Shown();
    for (auto canvas = shown.rbegin(); canvas != shown.rend(); ++canvas) {
        if (const Ref<Object> hit = FrontMostAt((*canvas)->Entity(), Placement::OfCanvas(), screenPoint)) return hit;
    }
    return nullptr;
}

bool IsPointerOverUi() { return static_cast<bool>(ObjectAt(input::MousePosition())); }

void StartPointerEvents() { Service<PointerEvents>(); }

}  // namespace rt::ui
