#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Plays one animator state when its touch object is tapped, and tells when a state is left or has run to its end.
class BoOnceAnim final : public BaseBehaviour {
public:
    using BoOnceAnimState = Event<int>;  ///< The short-name hash of an animator state.

    Ref<Animator> anim;
    Ref<Object> goTouch;
    std::string animName;
    /// `End` as a state is replaced by the next `Play`; `Complete` once per `Play`, when the state first reaches
    /// its end.
    BoOnceAnimState End, Complete;
    int currentCompleteAnimHash = 0;

    void Fields(FieldVisitor& field) override {
        field("anim", anim);
        field("goTouch", goTouch);
        field("animName", animName);
        field("currentCompleteAnimHash", currentCompleteAnimHash);
    }

    /// Whether it loops is the animator's business, so `isLoop` changes nothing.
    void Play(const std::string& name, bool isLoop);
    /// `callBack` runs when state `name` is left (`isLoop`) or has completed.
    void AddCallBack(Callback<> callBack, const std::string& name, bool isLoop);

private:
    static constexpr int kArmed = -9999;

    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnTouchUp() { Play(animName, false); }
};

}  // namespace rt
