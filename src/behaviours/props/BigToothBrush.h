#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// The big toothbrush: dragged over the tooth sculpture it foams, a bubble a second, and after three seconds of
/// brushing, however many drags they take, the sculpture shows itself clean.
class BigToothBrush final : public BaseBehaviour {
public:
    static constexpr std::int64_t kSculpture = 4177;  ///< The tooth sculpture's template.
    static constexpr const char* kSculptureKey = "sculpture";

    Ref<Collider2D> colid;  ///< The brush's head.
    Ref<Object> goTouch;
    Ref<SkeletonAnimation> skeBubble;  ///< Copied for every bubble.
    float countTime = 0, intervalTime = 0;

    void Fields(FieldVisitor& field) override {
        field("colid", colid);
        field("goTouch", goTouch);
        field("skeBubble", skeBubble);
    }

    void OnUpdateDrag();

private:
    static constexpr float kCleanAfter = 3, kBubbleEvery = 1;
    static constexpr Vec3 kCleanPartAt{0, 1.41f, 0};
    static constexpr float kCleanPartSeconds = 0.2f;
    static constexpr const char* kBubbleAnimation = "animation";

    void OnCreate() override;
};

}  // namespace rt
