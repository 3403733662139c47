#pragma once

#include <string>

#include "behaviours/touch/TouchSubscription.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Plays an effect at a marker on each of the first `maxCount` taps of the unit's life.
class BoEffectByCount final : public BaseBehaviour {
public:
    Ref<Object> goTouch;
    std::string effectName;  ///< An effect id.
    Ref<Object> effectPosTarget;
    int maxCount = 0;
    int count = 0;  ///< Taps that have played.

    void Fields(FieldVisitor& field) override {
        field("goTouch", goTouch);
        field("effectName", effectName);
        field("effectPosTarget", effectPosTarget);
        field("maxCount", maxCount);
        field("count", count);
    }

    void Play(const std::string& effect, Vec3 pos) { touch::PlayEffect(effect, pos); }

private:
    void OnCreate() override { touch::Subscribe(goTouch, ObjectStateType::kUp, {this, &BoEffectByCount::OnTouchUp}); }
    void OnTouchUp() {
        if (count >= maxCount) return;
        if (effectPosTarget) Play(effectName, effectPosTarget->Position());
        ++count;
    }
};

}  // namespace rt
