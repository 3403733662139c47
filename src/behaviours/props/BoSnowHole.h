#pragma once

#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Two holes in the snow that hand a count back and forth: a tap on one plays its count going down and adds one to
/// the other, which never reaches more than two that way.
class BoSnowHole final : public BaseBehaviour {
public:
    Ref<Object> leftTouch, rightTouch;
    Ref<SpriteRenderer> leftSpr, rightSpr;
    std::vector<Ref<Sprite>> sps;  ///< The look of each count, from 0.
    int leftCount = 0, rightCount = 0;
    Ref<SkeletonAnimation> LeftSke, RightSke;

    void Fields(FieldVisitor& field) override;

    void OnLeft() { Tap(leftCount, leftSpr, LeftSke, rightCount, rightSpr); }
    void OnRight() { Tap(rightCount, rightSpr, RightSke, leftCount, leftSpr); }

private:
    /// Taps only ever raise the other hole to this.
    static constexpr int kMostGiven = 2;

    void OnCreate() override;
    void Tap(int& count, const Ref<SpriteRenderer>& look, const Ref<SkeletonAnimation>& skeleton, int& otherCount,
             const Ref<SpriteRenderer>& otherLook);
    /// The look of `count`, or none beyond the sprites.
    Ref<Sprite> LookOf(int count) const;
};

}  // namespace rt
