/*
 * Turns an object part of the way to an angle on each update and destroys the component on
 * arrival. Rotation sets the goal and both flags; until then OnUpdate changes nothing.
 */
#include "interaction/surfaces/RotationComponent.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace rt {

void RotationComponent::Rotation(float angle) {
    targetRotation = FromEuler({0, 0, angle});
    if (AngleBetween(Entity().Rotation(), targetRotation) >= kDoneDegrees) {
        log::Debug("旋转启动");
        isRotationRun = true;
        isMoveRun = true;
    } else {
        DestroyNow(this);
    }
}

void RotationComponent::OnUpdate() {
    Object& turned = Entity();
    if (isRotationRun) {
        // A share of what remains: at speed 10, a 0.02 second frame covers a fifth, so 90 degrees
        // become 72. Such steps keep shrinking, hence the snap below.
        const Quat step = Slerp(turned.Rotation(), targetRotation, time::Delta() * speed);
        if (AngleBetween(step, targetRotation) < kSnapDegrees) {
            turned.SetRotation(targetRotation);
            isRotationRun = false;
        } else {
            turned.SetRotation(step);
        }
    }
    if (isMoveRun && AngleBetween(turned.Rotation(), targetRotation) < kDoneDegrees) DestroyNow(this);
}

}  // namespace rt
