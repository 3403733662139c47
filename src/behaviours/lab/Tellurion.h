#pragma once

#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Routine.h"
#include "interaction/touch/InputState.h"

namespace rt {

/// The globe: a touch spins it, and now and then a spin ends with a surprise, likelier with every spin that did not.
class Tellurion final : public Component {
public:
    Ref<SkeletonAnimation> beginAnimation;  ///< The spin; shown in place of the globe's picture while it plays.
    Ref<Object> endObject;                  ///< The surprise, copied for each one.
    std::vector<Ref<Object>> goTouchs;
    std::vector<ObjectStateType> touchType;
    float probability = kFirstChance;

    void Fields(FieldVisitor& field) override {
        field("beginAnimation", beginAnimation);
        field("endObject", endObject);
        field("goTouchs", goTouchs);
        field("touchType", touchType);
        field("probability", probability);
    }

    void OnTouch() { BeginAnimationPlay(); }
    void BeginAnimationPlay();
    void EndAnimationPlay();
    /// One draw: true for a surprise.
    bool Pass();

    static constexpr float kFirstChance = 0.2f, kChanceStep = 0.1f;

private:
    static constexpr const char* kSpin = "zhuan";
    static constexpr const char* kSurprise = "animation";

    void OnCreate() override;
    Routine AfterSpin(float seconds, Ref<SpriteRenderer> picture);
    Routine HideAfter(float seconds, Ref<Object> copy);
};

}  // namespace rt
