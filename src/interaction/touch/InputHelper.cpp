/*
 * Polls the engine's touch and mouse state on each call and keeps nothing in between. The world
 * point is the screen point sent through the main camera, so both follow the same choice between
 * finger and mouse.
 */
#include "interaction/touch/InputHelper.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Pointer.h"

namespace rt {

bool InputHelper::IsSingleTouchOffUi() { return input::TouchCount() == 1 && !ui::IsPointerOverUi(); }

InputEvent InputHelper::GetEvent(int) {
    if (!IsSingleTouchOffUi()) return InputEvent::kNone;
    const Touch touch = input::GetTouch(0);
    switch (touch.phase) {
        case TouchPhase::kBegan: return InputEvent::kDown;
        case TouchPhase::kMoved: return InputEvent::kStay;
        case TouchPhase::kStationary: return InputEvent::kNone;
        // A cancelled touch ends without an event, so it does not count as a lift.
        case TouchPhase::kEnded: return touch.cancelled ? InputEvent::kNone : InputEvent::kUp;
    }
    return InputEvent::kNone;
}

Vec3 InputHelper::GetScreenPoint() {
    // Two fingers, or one over a screen element, also fall through to the mouse position.
    if (IsSingleTouchOffUi()) return Vec3(input::GetTouch(0).position, 0);
    return Vec3(input::MousePosition(), 0);
}

Vec3 InputHelper::GetWorldPoint() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        log::Error("摄像机已移除");
        return Vec3(0);
    }
    return camera->ScreenToWorld(Vec2(GetScreenPoint()));
}

}  // namespace rt
