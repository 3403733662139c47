/*
 * Moves counts between two holes, each with a picture and a skeleton. Creation links the release
 * on each touch object to a tap, and both sides share one routine with the roles swapped. A tap
 * shows and animates the present count, then lowers it and raises the other side.
 */
#include "behaviours/props/BoSnowHole.h"

#include <string>

#include "interaction/touch/ObjectStateComponent.h"

namespace rt {

void BoSnowHole::Fields(FieldVisitor& field) {
    field("leftTouch", leftTouch);
    field("rightTouch", rightTouch);
    field("leftSpr", leftSpr);
    field("rightSpr", rightSpr);
    field("sps", sps);
    field("leftCount", leftCount);
    field("rightCount", rightCount);
    field("LeftSke", LeftSke);
    field("RightSke", RightSke);
}

void BoSnowHole::OnCreate() {
    if (const Ref<ObjectStateComponent> left = leftTouch ? leftTouch->GetComponent<ObjectStateComponent>() : nullptr)
        left->Up.Subscribe(this, [this] { OnLeft(); });
    if (const Ref<ObjectStateComponent> right = rightTouch ? rightTouch->GetComponent<ObjectStateComponent>() : nullptr)
        right->Up.Subscribe(this, [this] { OnRight(); });
}

Ref<Sprite> BoSnowHole::LookOf(int count) const {
    return count >= 0 && count < static_cast<int>(sps.size()) ? sps[count] : nullptr;
}

void BoSnowHole::Tap(int& count, const Ref<SpriteRenderer>& look, const Ref<SkeletonAnimation>& skeleton,
                     int& otherCount, const Ref<SpriteRenderer>& otherLook) {
    // Zero can still be tapped; only -1 means used up.
    if (count < 0) return;
    if (look) look->sprite = LookOf(count);
    // A count that the hole has no animation for, which only a template can give, plays none.
    if (const std::string animation = std::to_string(count + 1); skeleton && skeleton->HasAnimation(animation)) {
        skeleton->SetToSetupPose();
        skeleton->ClearTracks();
        skeleton->SetAnimation(0, animation, false);
    }
    --count;
    // With 2 here and 1 there, a tap leaves 1 and 2; with 2 on both sides, the other stays at 2.
    if (otherCount < kMostGiven) ++otherCount;
    if (otherLook) otherLook->sprite = LookOf(otherCount);
    if (count < 0 && look) look->sprite = nullptr;
}

}  // namespace rt
