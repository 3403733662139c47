#pragma once

#include <string>

#include "behaviours/touch/TouchSubscription.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Plays an effect at a marker when its touch object is tapped.
class BoOnceEffect final : public BaseBehaviour {
public:
    Ref<Object> goTouch;
    std::string effectName;  ///< An effect id.
    Ref<Object> effectPosTarget;

    void Fields(FieldVisitor& field) override {
        field("goTouch", goTouch);
        field("effectName", effectName);
        field("effectPosTarget", effectPosTarget);
    }

    void Play(const std::string& effect, Vec3 pos) { touch::PlayEffect(effect, pos); }

private:
    void OnCreate() override { touch::Subscribe(goTouch, ObjectStateType::kUp, {this, &BoOnceEffect::OnTouchUp}); }
    void OnTouchUp() {
        if (effectPosTarget) Play(effectName, effectPosTarget->Position());
    }
};

}  // namespace rt
