#pragma once

#include "behaviours/touch/BoOnceVedio.h"
#include "behaviours/touch/TouchSubscription.h"

namespace rt {

/// Plays one of two video clips with each tap, in turn: a screen that shows a film and then goes quiet.
class BoVedio final : public BaseBehaviour {
public:
    Ref<Object> goTouch;
    Ref<VideoPlayer> video;
    bool openLoop = false, closeLoop = false;
    Ref<VideoClip> openVideoClip, closeVideoClip;
    bool isOpen = false;
    Ref<BoOnceVedio> onceVedio;  ///< Added at creation.

    void Fields(FieldVisitor& field) override {
        field("goTouch", goTouch);
        field("video", video);
        field("openLoop", openLoop);
        field("closeLoop", closeLoop);
        field("openVideoClip", openVideoClip);
        field("closeVideoClip", closeVideoClip);
        field("isOpen", isOpen);
    }

    void Play() {
        if (!onceVedio) return;
        if (isOpen) {
            onceVedio->Play(video, openVideoClip, openLoop);
        } else {
            onceVedio->Play(video, closeVideoClip, closeLoop);
        }
    }

private:
    void OnCreate() override {
        onceVedio = Entity().AddComponent<BoOnceVedio>();
        touch::Subscribe(goTouch, ObjectStateType::kUp, {this, &BoVedio::OnTouchUp});
        Play();
    }
    void OnTouchUp() {
        isOpen = !isOpen;
        Play();
    }
};

}  // namespace rt
