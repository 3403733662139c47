/*
 * Plays a skeleton's animation once at a touch and hides it again when its time is up. The active
 * flag of the skeleton's object doubles as the lock: OnTouch sets it, EndAfter clears it, and
 * touches in between are dropped.
 */
#include "behaviours/props/ProtectiveTimeEffectPlay.h"

#include "behaviours/touch/TouchTypes.h"
#include "functions/interpreters/OwnCases.h"

namespace rt {

void ProtectiveTimeEffectPlay::Fields(FieldVisitor& field) {
    field("skeletonName", skeletonName);
    field("skeleton", skeleton);
    field("isShowSprite", isShowSprite);
    field("goTouchs", goTouchs);
    field("touchType", touchType);
}

void ProtectiveTimeEffectPlay::OnCreate() {
    // An object left active would count as playing and block every touch, so it starts switched
    // off.
    if (skeleton && skeleton->Entity().IsActiveSelf()) skeleton->Entity().SetActive(false);
    SubscribeTouchTypes(Entity(), goTouchs, touchType, [this] { OnTouch(); });
}

void ProtectiveTimeEffectPlay::OnTouch() {
    if (!skeleton || skeleton->Entity().IsActiveSelf()) return;
    skeleton->Entity().SetActive(true);
    skeleton->SetAnimation(0, skeletonName, false);
    if (!isShowSprite) {
        if (const Ref<Object> sprite = own::PartOf(Entity(), "sprite")) sprite->SetActive(false);
    }
    EndAfter(skeleton->AnimationSeconds(skeletonName));
}

Routine ProtectiveTimeEffectPlay::EndAfter(float seconds) {
    co_await Seconds(seconds);
    // The skeleton may have been destroyed during the wait.
    if (!skeleton) co_return;
    skeleton->SetEmptyAnimation(0, 0);
    skeleton->Entity().SetActive(false);
    if (isShowSprite) co_return;
    if (const Ref<Object> sprite = own::PartOf(Entity(), "sprite")) sprite->SetActive(true);
}

}  // namespace rt
