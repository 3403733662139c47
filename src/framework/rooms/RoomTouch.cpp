// How the room hears the finger, and when touch is switched off around a load. They reach up into the touch layer, so
// they stand in a file of their own and keep its headers out of the rooms'.
#include "framework/rooms/CameraComponent.h"
#include "framework/rooms/SceneManager.h"
#include "framework/rooms/WolrdMoveComponent.h"
#include "interaction/touch/InputHelper.h"
#include "interaction/touch/ObjectStateRealComponent.h"
#include "interaction/touch/TouchEvent.h"

namespace rt {

void WolrdMoveComponent::SetIsRun(bool run) {
    speed = Vec3(0);
    worldPos = InputHelper::GetWorldPoint();
    isRun_ = run;
}

void WolrdMoveComponent::OnLateUpdate() {
    if (!isRun_) return;
    switch (InputHelper::GetEvent(0)) {
        case InputEvent::kDown: OnPointerDown(InputHelper::GetWorldPoint()); break;
        case InputEvent::kStay: OnPointerStay(InputHelper::GetWorldPoint()); break;
        case InputEvent::kUp: OnPointerUp(InputHelper::GetWorldPoint()); break;
        case InputEvent::kNone: Glide(); break;
    }
}

void CameraComponent::SetIsRun(bool run) {
    speed = Vec3(0);
    worldPos = InputHelper::GetWorldPoint();
    isRun_ = run;
}

void SceneManager::SetTouch(bool on) {
    const Ref<TouchEvent> picker = TouchEvent::Inst;
    if (!picker) return;
    // A press that the load cut off is over: its release went unseen, as the back button's does when the room's
    // camera goes in the frame of the click. Kept, it would swallow the next press.
    if (on && !picker->IsEnabled()) {
        picker->IsTouching = false;
        picker->NowTouch = nullptr;
        picker->unit = nullptr;
    }
    picker->SetEnabled(on);
}

void SceneManager::StopTaps(Object& sky) {
    if (const Ref<ObjectStateRealComponent> taps = sky.GetComponent<ObjectStateRealComponent>()) DestroyNow(taps);
}

}  // namespace rt
