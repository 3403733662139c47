#pragma once

#include "behaviours/touch/BoOnceAudio.h"
#include "behaviours/touch/TouchSubscription.h"

namespace rt {

/// Sounds one of two clips with each tap, in turn: a switch's click on and off, a music box that starts and stops.
class BoAudio final : public BaseBehaviour {
public:
    Ref<AudioSource> ado;
    Ref<Object> goTouch;
    Ref<AudioClip> clipOpen, clipClose;
    bool openLoop = false, closeLoop = false;
    bool isOpen = false;
    Ref<BoOnceAudio> onceAudio;  ///< Added at creation.

    void Fields(FieldVisitor& field) override {
        field("ado", ado);
        field("goTouch", goTouch);
        field("clipOpen", clipOpen);
        field("clipClose", clipClose);
        field("openLoop", openLoop);
        field("closeLoop", closeLoop);
        field("isOpen", isOpen);
    }

    void Play() {
        if (!onceAudio) return;
        if (isOpen) {
            onceAudio->Play(clipOpen, openLoop);
        } else {
            onceAudio->Play(clipClose, closeLoop);
        }
    }

private:
    void OnCreate() override {
        onceAudio = Entity().AddComponent<BoOnceAudio>();
        onceAudio->ado = ado;
        touch::Subscribe(goTouch, ObjectStateType::kUp, {this, &BoAudio::OnTouchUp});
        Play();
    }
    void OnTouchUp() {
        isOpen = !isOpen;
        Play();
    }
};

}  // namespace rt
