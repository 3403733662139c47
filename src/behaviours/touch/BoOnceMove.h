#pragma once

#include "behaviours/touch/TouchSubscription.h"
#include "engine/anim/Tween.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Glides a part to a local position when its touch object is tapped; a new move replaces the one under way.
class BoOnceMove final : public BaseBehaviour {
public:
    Ref<Object> goTarget;
    Ref<Object> goTouch;
    float moveX = 0, moveY = 0, moveZ = 0;
    float durationTime = 0.2f;
    Callback<> endCallBack;  ///< After a tap's move.
    Sequence seq;

    void Fields(FieldVisitor& field) override {
        field("goTarget", goTarget);
        field("goTouch", goTouch);
        field("moveX", moveX);
        field("moveY", moveY);
        field("moveZ", moveZ);
        field("durationTime", durationTime);
    }

    void Play(Vec3 pos, float time, Callback<> callBack = nullptr) {
        seq.Kill();
        if (!goTarget) return;
        seq = tween::NewSequence(this).Append(tween::LocalMove(goTarget, pos, time));
        if (callBack) seq.AppendCallback(callBack);
    }

private:
    void OnCreate() override { touch::Subscribe(goTouch, ObjectStateType::kUp, {this, &BoOnceMove::OnTouchUp}); }
    void OnTouchUp() { Play(Vec3(moveX, moveY, moveZ), durationTime, endCallBack); }
};

}  // namespace rt
