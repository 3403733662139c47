#pragma once

#include "engine/scene/Object.h"

// How screen elements hear of fingers and the mouse. A component takes part by also deriving from a handler below.
// Each kind of event starts at the front-most graphic under the pointer, climbs to the first object that has a
// handler of that kind, and goes to all of them there.
namespace rt {

struct PointerEvent {
    Vec2 position{0};       ///< In screen pixels.
    Vec2 pressPosition{0};  ///< Where the press began.
    Ref<Object> over;       ///< The object of the front-most graphic under `position`, if any.
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The press is over: let go anywhere, or taken over by another object's drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the press was let go over the same object.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In each frame in which the pointer moved, the first included.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

namespace ui {

/// The object of the front-most graphic that catches the pointer at that screen point.
Ref<Object> ObjectAt(Vec2 screenPoint);
/// Whether the mouse, or the first finger, is over such a graphic.
bool IsPointerOverUi();

/// From now on the handlers hear of the pointer. A canvas sees to this.
void StartPointerEvents();

}  // namespace ui
}  // namespace rt
