/*
 * Turns the animator's progress into events: `Play` arms a check that each fixed step repeats
 * until the state has run through.
 */
#include "behaviours/touch/BoOnceAnim.h"

#include "behaviours/touch/TouchSubscription.h"

namespace rt {

void BoOnceAnim::OnCreate() { touch::Subscribe(goTouch, ObjectStateType::kUp, {this, &BoOnceAnim::OnTouchUp}); }

void BoOnceAnim::Play(const std::string& name, bool) {
    if (!anim) return;
    // The hash must be read before the next line starts another state.
    End(anim->StateHash());
    anim->Play(name);
    currentCompleteAnimHash = kArmed;
}

void BoOnceAnim::AddCallBack(Callback<> callBack, const std::string& name, bool isLoop) {
    const int wanted = Animator::NameHash(name);
    (isLoop ? End : Complete).Subscribe(this, [callBack, wanted](int hash) {
        if (hash == wanted) callBack();
    });
}

void BoOnceAnim::OnFixedUpdate() {
    if (!anim) return;
    const int hash = anim->StateHash();
    // A state seen at time 1.0 is told and its hash kept; at 1.5 the hashes match, so it is not
    // told twice.
    if (hash != currentCompleteAnimHash && anim->NormalizedTime() >= 1) {
        currentCompleteAnimHash = hash;
        Complete(hash);
    }
}

}  // namespace rt
