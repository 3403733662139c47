#pragma once

#include <vector>

#include "behaviours/touch/TouchSubscription.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace rt {

/// Shows some objects one way at once and the other way after a while: what a door hides appears once it is open.
class BoOnceAnimationRelation final : public Component {
public:
    std::vector<Ref<Object>> relation;
    bool display = false;
    Ref<Object> goTouch;
    float durationTime = 0;
    Sequence seq;

    void Fields(FieldVisitor& field) override {
        field("relation", relation);
        field("display", display);
        field("goTouch", goTouch);
        field("durationTime", durationTime);
    }

    /// At once every object becomes `!isOpen`, and after `time` seconds `isOpen`.
    void Play(bool isOpen, float time) {
        seq.Kill();
        seq = tween::NewSequence(this)
                  .AppendCallback([this, isOpen] { ChangeActive(!isOpen); })
                  .AppendInterval(time)
                  .AppendCallback([this, isOpen] { ChangeActive(isOpen); });
    }

    void ChangeActive(bool isOpen) {
        for (const Ref<Object>& object : relation) {
            if (object) object->SetActive(isOpen);
        }
    }

private:
    void OnCreate() override {
        touch::Subscribe(goTouch, ObjectStateType::kUp, {this, &BoOnceAnimationRelation::OnTouchUp});
    }
    void OnTouchUp() { Play(display, durationTime); }
};

}  // namespace rt
