#pragma once

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Routine.h"
#include "framework/core/BaseBehaviour.h"
#include "interaction/touch/InputState.h"

namespace rt {

/// A prop that plays one animation through at a tap, and cannot be restarted while it plays.
class ProtectiveTimeEffectPlay final : public BaseBehaviour {
public:
    std::string skeletonName;
    Ref<SkeletonAnimation> skeleton;
    bool isShowSprite = true;  ///< The prop's picture stays while the animation plays.
    std::vector<Ref<Object>> goTouchs;
    std::vector<ObjectStateType> touchType;

    void Fields(FieldVisitor& field) override;

    void OnTouch();

private:
    void OnCreate() override;
    Routine EndAfter(float seconds);
};

}  // namespace rt
