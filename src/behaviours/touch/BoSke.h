#pragma once

#include <string>
#include <vector>

#include "behaviours/touch/BoOnceSke.h"

namespace rt {

/// Plays one of two skeleton animations at each of its touch object's events, in turn: a lid that lifts and drops.
class BoSke final : public BaseBehaviour {
public:
    Ref<SkeletonAnimation> ske;
    Ref<Object> goTouch;
    std::string openSkeName, closeSkeName;
    bool openLoop = false, closeLoop = false;
    bool isOpen = false;                     ///< Also read by the props that share its object.
    std::vector<ObjectStateType> touchType;  ///< Empty means a tap.
    Ref<BoOnceSke> onceSke;                  ///< Added at creation.

    void Fields(FieldVisitor& field) override {
        field("ske", ske);
        field("goTouch", goTouch);
        field("openSkeName", openSkeName);
        field("closeSkeName", closeSkeName);
        field("openLoop", openLoop);
        field("closeLoop", closeLoop);
        field("isOpen", isOpen);
        field("touchType", touchType);
    }

    void Play();

private:
    void OnCreate() override;
    void OnTouch() {
        isOpen = !isOpen;
        Play();
    }
};

}  // namespace rt
