#pragma once

#include <vector>

#include "behaviours/touch/TouchSubscription.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Shows or hides some objects on the `count`-th tap after the unit came into the room, and never again.
class BoCountAnimRelation final : public BaseBehaviour {
public:
    Ref<Object> goTouch;
    bool enable = false;
    std::vector<Ref<Object>> goClliders;
    int count = 0;  ///< Taps still to come.

    void Fields(FieldVisitor& field) override {
        field("goTouch", goTouch);
        field("enable", enable);
        field("goClliders", goClliders);
        field("count", count);
    }

    /// One step of the countdown; at its end the objects become `isOpen`.
    void Play(bool isOpen) {
        if (count <= 0) return;
        if (--count == 0) ChangeEnable(isOpen);
    }

    void ChangeEnable(bool isOpen) {
        for (const Ref<Object>& object : goClliders) {
            if (object) object->SetActive(isOpen);
        }
    }

private:
    void OnCreate() override {
        touch::Subscribe(goTouch, ObjectStateType::kUp, {this, &BoCountAnimRelation::OnTouchUp});
    }
    void OnTouchUp() { Play(enable); }
};

}  // namespace rt
