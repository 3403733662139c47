#pragma once

#include "engine/physics/Collider2D.h"
#include "framework/core/BaseBehaviour.h"
#include "interaction/touch/InputState.h"

namespace rt {

/// A billiard cue: when its touch event fires, the ball under its tip is struck at the speed the cue is moved.
class BilliardsBar final : public BaseBehaviour {
public:
    Ref<Collider2D> goTouch;  ///< Its object's touch states are heard.
    ObjectStateType type = ObjectStateType::kNone;
    Ref<Object> transPos;  ///< The tip.

    void Fields(FieldVisitor& field) override {
        field("goTouch", goTouch);
        field("type", type);
        field("transPos", transPos);
    }

    void OnTouch();

private:
    void OnCreate() override;
};

}  // namespace rt
