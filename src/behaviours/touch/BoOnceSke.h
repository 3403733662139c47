#pragma once

#include <string>

#include "behaviours/touch/TouchSubscription.h"
#include "engine/anim/SkeletonAnimation.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Plays one skeleton animation from the setup pose when its touch object is tapped; the empty name stops the
/// skeleton.
class BoOnceSke final : public BaseBehaviour {
public:
    Ref<SkeletonAnimation> ske;
    Ref<Object> goTouch;
    std::string skeName;
    bool loop = false;
    Event<> touchCallBack;  ///< Before every `Play`; add-ons hook in here.

    void Fields(FieldVisitor& field) override {
        field("ske", ske);
        field("goTouch", goTouch);
        field("skeName", skeName);
        field("loop", loop);
    }

    void Play(const std::string& name, bool isLoop) {
        touchCallBack();
        if (!ske) return;
        ske->SetToSetupPose();
        ske->ClearTracks();
        if (name.empty()) {
            ske->SetEnabled(false);
            return;
        }
        ske->SetEnabled(true);
        ske->SetAnimation(0, name, isLoop);
    }

    /// `callBack` runs when an animation called `name` leaves its track (`isLoop`) or plays to its end.
    void AddCallBack(Callback<> callBack, const std::string& name, bool isLoop) {
        if (!ske) return;
        (isLoop ? ske->End : ske->Complete).Subscribe(this, [callBack, name](const TrackEntry& finished) {
            if (finished.name == name) callBack();
        });
    }

private:
    void OnCreate() override { touch::Subscribe(goTouch, ObjectStateType::kUp, {this, &BoOnceSke::OnTouchUp}); }
    void OnTouchUp() { Play(skeName, loop); }
};

}  // namespace rt
