/*
 * Swaps a still picture for a randomly chosen animation when touched, then swaps it back. Creation
 * hides the skeleton and subscribes the touch objects; a touch starts the animation and sound and
 * launches a routine that waits out the animation's length.
 */
#include "behaviours/props/BooAgentia.h"

#include "behaviours/touch/TouchTypes.h"
#include "engine/core/Random.h"

namespace rt {

void BooAgentia::Fields(FieldVisitor& field) {
    field("skeletonNames", skeletonNames);
    field("skeleton", skeleton);
    field("goTouchs", goTouchs);
    field("touchType", touchType);
}

void BooAgentia::OnCreate() {
    if (goTouchs.empty()) return;
    source = GetComponent<AudioSource>();
    if (skeleton) skeleton->Entity().SetActive(false);
    SubscribeTouchTypes(Entity(), goTouchs, touchType, [this] { OnTouch(); });
}

void BooAgentia::OnTouch() {
    const int pick = random::Range(0, kChoices);
    // With only two names listed, a pick of 2 ends here and the picture stays up.
    if (!skeleton || pick >= static_cast<int>(skeletonNames.size())) return;
    const std::string& name = skeletonNames[pick];
    skeleton->Entity().SetActive(true);
    skeleton->SetAnimation(0, name, false);
    const Ref<SpriteRenderer> picture = Entity().GetComponentInChildren<SpriteRenderer>();
    if (picture) picture->Entity().SetActive(false);
    if (source) source->Play(source->Clip(), false);
    EndAfter(skeleton->AnimationSeconds(name), picture);
}

// The picture is taken by value so that the routine keeps its own reference across the wait. Both
// references are tested after it, since the objects may have changed meanwhile.
Routine BooAgentia::EndAfter(float seconds, Ref<SpriteRenderer> picture) {
    co_await Seconds(seconds);
    if (picture) picture->Entity().SetActive(true);
    if (!skeleton) co_return;
    skeleton->SetEmptyAnimation(0, 0);
    skeleton->Entity().SetActive(false);
}

}  // namespace rt
