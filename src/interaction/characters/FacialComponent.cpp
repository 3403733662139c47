/*
 * Shows a character's face by swapping pictures on the eye and mouth renderers, taken from the
 * sets that OnCreate fills, so nothing else here may run before it. OnUpdate carries the two timed
 * actions, a rest of the eyes and a bite of food, and each ends by putting the character's own
 * picture back. The snore has no timer here: it lasts until a caller stops it or starts another.
 */
#include "interaction/characters/FacialComponent.h"

#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "framework/assets/NamedReferences.h"
#include "framework/fx/EffectsManager.h"
#include "framework/fx/FxNames.h"
#include "framework/units/UnitManager.h"
#include "interaction/characters/RigPictures.h"

namespace rt {

void FacialComponent::OnCreate() {
    const NamedReferences& parts = *GetComponent<NamedReferences>();
    Head = parts.Get<SpriteRenderer>("head");
    wrinkle = parts.Get<SpriteRenderer>("wrinkle");
    mustache = parts.Get<SpriteRenderer>("mustache");
    mouth = parts.Get<SpriteRenderer>("mouth");
    eye = parts.Get<SpriteRenderer>("eye");
    nose = parts.Get<SpriteRenderer>("nose");
    blusher = parts.Get<SpriteRenderer>("blusher");
    // The own mouth is read off the renderer, so this has to happen before anything changes that
    // picture. The order must match kOwnMouth, kEatingMouth and kSleepingMouth.
    MouthSp = {mouth->sprite, RigPicture::Load(RigPicture::kSecondMouth), RigPicture::Load(RigPicture::kThirdMouth),
               RigPicture::Load(RigPicture::kEatingMouth), RigPicture::Load(RigPicture::kSleepingMouth)};
    // Closed eyes have to suit the open ones, so the name of the template's picture picks the
    // pair. Eyes without a picture get the ordinary closed ones.
    const bool roundEyes = eye->sprite && eye->sprite->Name() == RigPicture::kRoundEyes;
    Eyesp = {eye->sprite, RigPicture::Load(roundEyes ? RigPicture::kRoundEyesClosed : RigPicture::kEyesClosed)};
}

void FacialComponent::OnUpdate() {
    if (HadWaitTimeToRest) {
        if (WaitTime < kRestSeconds) {
            WaitTime += time::Delta();
        } else {
            HadWaitTimeToRest = false;
            WaitTime = 0;
            RestEyes();
        }
    }
    if (EatingCase) {
        // Eating also ends early when the food is gone before its time is up.
        if (WaitTime < kEatingSeconds && Food) {
            const float step = time::Delta();
            WaitTime += step;
            // At twice MovePosition per second, half a second covers the whole way to the mouth.
            // The scale loses 2 per second on each axis, so food of scale 1 shrinks to 0 on
            // arrival.
            Food->SetPosition(Food->Position() + MovePosition * 2.0f * step);
            Food->SetLocalScale(Food->LocalScale() - Vec3(1) * 2.0f * step);
        } else {
            FinishEating();
        }
    }
}

void FacialComponent::FinishEating() {
    // Lets SetEat call this every time: with nothing being eaten, the timer and the mouth stay
    // untouched.
    if (!EatingCase) return;
    if (Food && UnitManager::Inst) UnitManager::Inst->Remove(Food->Entity().EngineId());
    Food = nullptr;
    WaitTime = 0;
    EatingCase = false;
    RestMouth();
}

void FacialComponent::RestEyes() { eye->sprite = Eyesp[0]; }

void FacialComponent::RestMouth() { mouth->sprite = MouthSp[kOwnMouth]; }

void FacialComponent::RestAll() {
    RestEyes();
    RestMouth();
}

void FacialComponent::ChangeEye(bool IsRest) {
    eye->sprite = Eyesp[1];
    if (IsRest && !HadWaitTimeToRest) {
        HadWaitTimeToRest = true;
        WaitTime = 0;
    }
}

void FacialComponent::ChangeMouth(int MouthNum) { mouth->sprite = MouthSp.at(MouthNum); }

void FacialComponent::OnlySetEatAction(bool bol) { ChangeMouth(bol ? kEatingMouth : kOwnMouth); }

void FacialComponent::SetEat(Unit& food) {
    // A mouth eats one thing at a time: what it was eating goes down at once rather than stay stranded half way.
    FinishEating();
    Food = food;
    ChangeMouth(kEatingMouth);
    // Measured once, in world space; the path is not corrected if the mouth moves during the bite.
    MovePosition = mouth->Entity().Position() - food.Position();
    EatingCase = true;
}

void FacialComponent::SetEffectPlay() {
    // Ends an earlier snore first, since NowPlayEffect can remember only one to destroy.
    SetEffectStop();
    if (!EffectsManager::Inst) return;
    Object& snore = EffectsManager::Inst->GetEffect(Effect::kSleep);
    NowPlayEffect = snore;
    snore.SetParent(Head->Entity(), Keep::kLocalPose);
    snore.SetLocalPosition(kSnorePlace);
    if (const Ref<SkeletonAnimation> skeleton = snore.GetComponentInChildren<SkeletonAnimation>()) {
        skeleton->SetAnimation(0, skeleton->FirstAnimationName(), true);
        // The handler removes itself at the first completion and needs its own subscription for
        // that. This exists only once Subscribe has returned, so both share a holder that is
        // filled afterwards.
        const auto subscription = std::make_shared<Subscription>();
        *subscription = skeleton->Complete.Subscribe(
            this, [skeleton, subscription](const TrackEntry&) { skeleton->Complete.Unsubscribe(*subscription); });
    }
}

void FacialComponent::SetEffectStop() {
    if (NowPlayEffect) Destroy(NowPlayEffect);
    NowPlayEffect = nullptr;
}

}  // namespace rt
