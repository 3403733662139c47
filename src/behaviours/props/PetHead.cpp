/*
 * Switches a pet's eye and mouth sprites, by timer or on request, and runs its sleep effect.
 * `isSleep` is the shared state: it holds back new blinks and stops a pending one from reopening
 * the eyes. The effect is either supplied with the pet or fetched once at creation, then only
 * shown and hidden.
 */
#include "behaviours/props/PetHead.h"

#include "behaviours/props/PetMouth.h"
#include "engine/anim/SkeletonAnimation.h"
#include "framework/fx/EffectsManager.h"
#include "framework/fx/FxNames.h"
#include "interaction/characters/Blink.h"

namespace rt {

void PetHead::OnCreate() {
    time = blink::FirstWait();
    if (!effect) MakeSleepEffect();
    // The template's own z's wait hidden, too, until the pet falls asleep.
    if (effect && !isSleep) effect->SetActive(false);
}

void PetHead::MakeSleepEffect() {
    // Without an effects manager `effect` stays null, and the pet falls asleep without z's.
    if (!EffectsManager::Inst) return;
    Object& snore = EffectsManager::Inst->GetEffect(Effect::kSleep);
    snore.SetParent(Entity(), Keep::kLocalPose);
    snore.SetLocalPosition({0, 0, 0});
    snore.SetActive(false);
    effect = snore;
    // Without a mouth the z's stay at the head's own place.
    const Ref<PetMouth> mouthPart = GetComponent<PetMouth>();
    const Ref<Object> mouthPoint = mouthPart ? mouthPart->mouth : nullptr;
    if (!mouthPoint) return;
    // Sibling indices compare only under one parent, so the z's move to just after the mouth only
    // if the mouth is a direct child of this object.
    if (mouthPoint->Parent() == Ref(Entity())) snore.SetSiblingIndex(mouthPoint->SiblingIndex() + 1);
    // This sets a world position, which also fits a mouth nested deeper in the hierarchy.
    snore.SetPosition(mouthPoint->Position());
}

void PetHead::OnUpdate() {
    if (isSleep || !eye || eyes.empty() || !blink::Due(time)) return;
    CloseEye(blink::kShutSeconds);
}

void PetHead::BeginSleep() {
    // Set before the eyes shut, so that a blink still waiting in `OpenEyeAfter` finds the pet
    // asleep and does not open them.
    isSleep = true;
    CloseEye();
    CloseMouth();
    if (!effect) return;
    effect->SetActive(true);
    if (const Ref<SkeletonAnimation> skeleton = effect->GetComponentInChildren<SkeletonAnimation>()) {
        skeleton->SetAnimation(0, kSleepAnimation, true);
    }
}

void PetHead::EndSleep() {
    isSleep = false;
    OpenEye();
    OpenMouth();
    if (effect) effect->SetActive(false);
}

void PetHead::Show(const Ref<SpriteRenderer>& renderer, const std::vector<Ref<Sprite>>& looks, int which) {
    // A missing renderer or a list too short for the index leaves the current picture in place.
    if (renderer && which < static_cast<int>(looks.size())) renderer->sprite = looks[which];
}

void PetHead::OpenEye() { Show(eye, eyes, kOpen); }
void PetHead::CloseEye() { Show(eye, eyes, kShut); }
void PetHead::OpenMouth() { Show(mouth, mouthes, kOpen); }
void PetHead::CloseMouth() { Show(mouth, mouthes, kShut); }

void PetHead::CloseEye(float second) {
    CloseEye();
    OpenEyeAfter(second);
}

Routine PetHead::OpenEyeAfter(float second) {
    co_await Seconds(second);
    // One that fell asleep meanwhile keeps its eyes shut.
    if (!isSleep) OpenEye();
}

void PetHead::OpenMouth(float second) {
    OpenMouth();
    CloseMouthAfter(second);
}

Routine PetHead::CloseMouthAfter(float second) {
    co_await Seconds(second);
    CloseMouth();
}

}  // namespace rt
