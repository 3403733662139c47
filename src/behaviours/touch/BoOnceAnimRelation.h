#pragma once

#include <vector>

#include "behaviours/touch/TouchSubscription.h"
#include "engine/anim/Tween.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Switches the colliders of some objects one way at once and the other way after a while, so that what a lid or
/// a door covers can be reached only once it has opened.
class BoOnceAnimRelation final : public BaseBehaviour {
public:
    Ref<Object> goTouch;
    bool enable = false;
    float durationTime = 0;
    std::vector<Ref<Object>> goClliders;
    Sequence seq;

    void Fields(FieldVisitor& field) override {
        field("goTouch", goTouch);
        field("enable", enable);
        field("durationTime", durationTime);
        field("goClliders", goClliders);
    }

    /// At once every collider becomes `!isOpen`, and after `time` seconds `isOpen`.
    void Play(bool isOpen, float time) {
        seq.Kill();
        seq = tween::NewSequence(this)
                  .AppendCallback([this, isOpen] { ChangeEnable(!isOpen); })
                  .AppendInterval(time)
                  .AppendCallback([this, isOpen] { ChangeEnable(isOpen); });
    }

    /// Every 2D collider in those objects and below them, inactive ones too.
    void ChangeEnable(bool isOpen);

private:
    void OnCreate() override {
        touch::Subscribe(goTouch, ObjectStateType::kUp, {this, &BoOnceAnimRelation::OnTouchUp});
    }
    void OnTouchUp() { Play(enable, durationTime); }
};

}  // namespace rt
