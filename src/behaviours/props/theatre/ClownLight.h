#pragma once

#include <string_view>

#include "framework/core/BaseBehaviour.h"

namespace rt {

class SkeletonAnimation;

/// The stage's two lamps, whose beams the clown bar switches.
class ClownLight final : public BaseBehaviour {
public:
    Ref<SkeletonAnimation> leftLight, rightLight;

    void Fields(FieldVisitor& field) override {
        field("leftLight", leftLight);
        field("rightLight", rightLight);
    }

    /// Both lamps show and loop the animation `name`.
    void ShowLight(std::string_view name);
    void HideLight();
};

}  // namespace rt
