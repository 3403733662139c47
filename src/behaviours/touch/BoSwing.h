#pragma once

#include <vector>

#include "behaviours/touch/Swinging.h"
#include "behaviours/touch/TouchSubscription.h"

namespace rt {

/// Swings a part through angles when its touch object fires its event: a rocking horse, a hanging sign.
class BoSwing final : public Component {
public:
    Ref<Object> trans;
    Ref<Object> goTouch;
    ObjectStateType touchType = ObjectStateType::kUp;
    std::vector<float> arrRotateZ;  ///< Degrees.
    float speed = 0;                ///< Degrees a second.
    Sequence seq;

    void Fields(FieldVisitor& field) override {
        field("trans", trans);
        field("goTouch", goTouch);
        field("touchType", touchType);
        field("arrRotateZ", arrRotateZ);
        field("speed", speed);
    }

private:
    void OnCreate() override { touch::Subscribe(goTouch, touchType, {this, &BoSwing::OnTouch}); }
    void OnTouch();
};

}  // namespace rt
