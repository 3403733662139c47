#pragma once

#include "behaviours/touch/Swinging.h"
#include "behaviours/touch/TouchSubscription.h"

namespace rt {

/// Swings a part hard and lets it settle, like a punched sandbag, when its touch object fires its event.
class BoSandbag final : public Component {
public:
    Ref<Object> trans;
    Ref<Object> goTouch;
    ObjectStateType touchType = ObjectStateType::kNone;
    float speed = 0;  ///< It settles in 420 / `speed` seconds.
    Sequence seq;

    void Fields(FieldVisitor& field) override {
        field("trans", trans);
        field("goTouch", goTouch);
        field("touchType", touchType);
        field("speed", speed);
    }

private:
    void OnCreate() override { touch::Subscribe(goTouch, touchType, {this, &BoSandbag::OnTouch}); }
    void OnTouch();
};

}  // namespace rt
