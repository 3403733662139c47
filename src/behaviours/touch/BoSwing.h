#pragma once

#include <vector>

#include "behaviours/touch/TouchSubscription.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace rt {

/// Turns `part` about z through each angle in turn, each step taking as long as its arc at `speed` degrees a
/// second, from 0 at the start; a new swing replaces the one under way. The rule of the swings and the sandbag.
Sequence SwingThrough(Component& owner, Ref<Object> part, const std::vector<float>& angles,
                      const std::vector<float>& arcs, float speed);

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
