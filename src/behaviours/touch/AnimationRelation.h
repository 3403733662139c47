#pragma once

#include <vector>

#include "behaviours/touch/BoOnceAnimationRelation.h"

namespace rt {

/// Shows and hides with each of its touch object's events what a door reveals, after the door has swung. It works
/// only in the game's own scene.
class AnimationRelation final : public Component {
public:
    std::vector<Ref<Object>> relation;
    Ref<Object> goTouch;
    bool isOpen = false;
    float openDurationTime = 0, closeDurationTime = 0;
    std::vector<ObjectStateType> touchType;     ///< Empty means a tap.
    Ref<BoOnceAnimationRelation> onceRelation;  ///< Added at creation.

    void Fields(FieldVisitor& field) override {
        field("relation", relation);
        field("goTouch", goTouch);
        field("isOpen", isOpen);
        field("openDurationTime", openDurationTime);
        field("closeDurationTime", closeDurationTime);
        field("touchType", touchType);
    }

    void Play() {
        if (onceRelation) onceRelation->Play(isOpen, isOpen ? openDurationTime : closeDurationTime);
    }

private:
    void OnCreate() override;
    void OnTouch() {
        isOpen = !isOpen;
        Play();
    }
};

}  // namespace rt
