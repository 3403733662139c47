#pragma once

#include "behaviours/touch/Facing.h"
#include "behaviours/touch/TouchSubscription.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Turns a part to face the way the finger moves, at each of its touch object's events.
class BoChangeDirectionX final : public BaseBehaviour {
public:
    Ref<Object> goTarget;
    Ref<Object> goTouch;
    ObjectStateType touchType = ObjectStateType::kUp;
    Vec3 lastPos{0};  ///< The finger at the last event, in the world.

    void Fields(FieldVisitor& field) override {
        field("goTarget", goTarget);
        field("goTouch", goTouch);
        field("touchType", touchType);
        field("lastPos", lastPos);
    }

private:
    void OnCreate() override { touch::Subscribe(goTouch, touchType, {this, &BoChangeDirectionX::OnTouch}); }
    void OnTouch() {
        const Vec3 pointer = touch::PointerInWorld();
        if (goTarget) FaceAlongX(*goTarget, pointer.x, lastPos.x);
        lastPos = pointer;
    }
};

}  // namespace rt
