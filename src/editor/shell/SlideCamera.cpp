/*
 * Moves the room editor's camera in two stages of a frame: the wheel changes its size in the
 * update, and the pointer moves it in the late update. Press, drag and release share worldPos and
 * gripped_, and the release leaves a speed that later frames without a pointer event use up.
 */
#include "editor/shell/SlideCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/Pointer.h"
#include "interaction/touch/InputHelper.h"

namespace rt {

void SlideCamera::Fields(FieldVisitor& field) {
    field("isLimit", isLimit);
    field("z", z);
}

void SlideCamera::OnCreate() { camera = GetComponent<Camera>(); }

void SlideCamera::SetIsRun(bool run) {
    _isRun = run;
    speed = Vec3(0);
    gripped_ = false;
}

void SlideCamera::Reset() {
    SetIsRun(false);
    camera->orthographicSize = height * 0.5f / kPixelsPerUnit;
    // Half the view's width. A strip 40 units wide and 10 high at aspect 2 gives a size of 5, a
    // minLength of 10 and a maxLength of 30.
    minLength = screen::Aspect() * camera->orthographicSize;
    maxLength = totalWidth / kPixelsPerUnit - minLength;
    Entity().SetPosition({minLength, 0, z});
    SetIsRun(true);
}

float SlideCamera::LimitX(float x) const {
    // std::clamp needs a low bound no higher than the high one. A strip narrower than the view
    // puts maxLength below minLength, and the camera then rests at minLength.
    return isLimit ? std::clamp(x, minLength, std::max(minLength, maxLength)) : x;
}

void SlideCamera::OnUpdate() {
    // The wheel over the panels scrolls them, not the room.
    const float wheel = input::Wheel();
    if (!camera || wheel == 0 || ui::IsPointerOverUi()) return;
    const float step = wheel < 0 ? kZoomStep : -kZoomStep;
    camera->orthographicSize = std::max(kSmallestSize, camera->orthographicSize + step);
}

void SlideCamera::OnLateUpdate() {
    if (!camera || !_isRun) return;
    Object& self = Entity();
    switch (InputHelper::GetEvent()) {
        case InputEvent::kDown:
            worldPos = InputHelper::GetWorldPoint();
            gripped_ = true;
            break;
        case InputEvent::kStay: {
            if (!gripped_) break;
            const Vec3 pointer = InputHelper::GetWorldPoint(), at = self.Position();
            self.SetPosition({LimitX(worldPos.x - pointer.x + at.x), worldPos.y - pointer.y + at.y, z});
            // Read again because moving the camera shifts the world point under the pointer.
            worldPos = InputHelper::GetWorldPoint();
            break;
        }
        case InputEvent::kUp:
            if (gripped_) speed = {(worldPos.x - InputHelper::GetWorldPoint().x) / time::Delta(), 0, 0};
            gripped_ = false;
            break;
        case InputEvent::kNone: {
            if (speed == Vec3(0)) break;
            const float seconds = time::Delta();
            Vec3 at = self.Position() + speed * seconds;
            at.x = LimitX(at.x);
            self.SetPosition(at);
            // The power keeps the decay independent of the frame rate: 25 units a second fall to
            // 2.5 after one second, and the glide ends after about 1.4.
            speed *= std::pow(kSpeedKeptPerSecond, seconds);
            if (glm::length(speed) < kSlowestGlide) speed = Vec3(0);
            break;
        }
    }
}

}  // namespace rt
