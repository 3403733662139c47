#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// The home's Christmas tree, whose lights its switch turns on and off.
class ChristmasTree final : public BaseBehaviour {
public:
    /// The tree's own template: its switch looks for the first unit made from it.
    static constexpr std::int64_t kAssetId = 3633;
    static constexpr const char* kLightsOn = "guan-kai";
    static constexpr const char* kLightsOff = "kai-guan";
    static constexpr const char* kLit = "daiji";

    Ref<SkeletonAnimation> tree;  ///< The child "tree", which carries the lights' animations.

    void Fields(FieldVisitor& field) override { field("tree", tree); }

    /// The lights come on, and then twinkle until they are switched off.
    void OnOpen();
    void OnClose();

private:
    static constexpr float kTwinkleDelay = 1;
};

}  // namespace rt
