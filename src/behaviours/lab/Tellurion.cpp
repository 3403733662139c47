/*
 * A touch swaps the globe's picture for the spin, and once the spin's length has passed AfterSpin
 * swaps them back and draws for a surprise. A win copies endObject, plays the copy once and hides
 * it. The chance is kept in probability between spins, so the outcome of one draw sets the odds of
 * the next.
 */
#include "behaviours/lab/Tellurion.h"

#include "behaviours/touch/TouchTypes.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace rt {

void Tellurion::OnCreate() {
    if (beginAnimation) beginAnimation->Entity().SetActive(false);
    if (endObject) endObject->SetActive(false);
    SubscribeTouchTypes(Entity(), goTouchs, touchType, [this] { OnTouch(); });
}

void Tellurion::BeginAnimationPlay() {
    if (!beginAnimation) return;
    const Ref<SpriteRenderer> picture = Entity().GetComponentInChildren<SpriteRenderer>();
    if (picture) picture->Entity().SetActive(false);
    beginAnimation->Entity().SetActive(true);
    beginAnimation->SetAnimation(0, kSpin, false);
    AfterSpin(beginAnimation->AnimationSeconds(kSpin), picture);
}

Routine Tellurion::AfterSpin(float seconds, Ref<SpriteRenderer> picture) {
    co_await Seconds(seconds);
    if (picture) picture->Entity().SetActive(true);
    if (beginAnimation) beginAnimation->Entity().SetActive(false);
    if (Pass()) EndAnimationPlay();
}

bool Tellurion::Pass() {
    const bool success = random::Range(0.0f, 1.0f) <= probability;
    // With the default start, a run of misses raises the chance from 0.2 to 0.3 to 0.4 and so on,
    // and a win puts it back to 0.2.
    probability = success ? kFirstChance : probability + kChanceStep;
    return success;
}

void Tellurion::EndAnimationPlay() {
    if (!endObject) return;
    Object& copy = Instantiate(*endObject);
    copy.SetPosition(endObject->Position());
    copy.SetParent(Entity());
    if (const Ref<Object> parent = beginAnimation ? beginAnimation->Entity().Parent() : nullptr;
        parent && &*parent == &Entity()) {
        // Placed right after the spin among the children; the index only has meaning when both
        // share this parent, hence the check.
        copy.SetSiblingIndex(beginAnimation->Entity().SiblingIndex() + 1);
    }
    // The copy is still inactive, as OnCreate switched endObject off, so the search has to include
    // inactive objects.
    const Ref<SkeletonAnimation> surprise = copy.GetComponentInChildren<SkeletonAnimation>(Inactive::kInclude);
    if (surprise) surprise->Entity().SetLocalEulerAngles({0, 0, static_cast<float>(random::Range(0, 360))});
    copy.SetActive(true);
    if (!surprise || !surprise->HasAnimation(kSurprise)) return;
    surprise->SetAnimation(0, kSurprise, false);
    HideAfter(surprise->AnimationSeconds(kSurprise), copy);
}

Routine Tellurion::HideAfter(float seconds, Ref<Object> copy) {
    co_await Seconds(seconds);
    if (copy) copy->SetActive(false);
}

}  // namespace rt
