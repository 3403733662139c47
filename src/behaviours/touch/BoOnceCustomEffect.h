#pragma once

#include <string>

#include "behaviours/touch/TouchSubscription.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Plays an effect at the finger when its touch object is tapped.
class BoOnceCustomEffect final : public BaseBehaviour {
public:
    Ref<Object> goTouch;
    std::string effectName;  ///< An effect id.

    void Fields(FieldVisitor& field) override {
        field("goTouch", goTouch);
        field("effectName", effectName);
    }

    void Play(const std::string& effect) { touch::PlayEffect(effect, touch::PointerInWorld()); }

private:
    void OnCreate() override {
        touch::Subscribe(goTouch, ObjectStateType::kUp, {this, &BoOnceCustomEffect::OnTouchUp});
    }
    void OnTouchUp() { Play(effectName); }
};

}  // namespace rt
