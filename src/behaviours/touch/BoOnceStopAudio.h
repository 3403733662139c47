#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/core/BaseBehaviour.h"
#include "interaction/touch/InputState.h"

namespace rt {

/// Silences an audio source when its touch object fires its event (every release, by default).
class BoOnceStopAudio final : public BaseBehaviour {
public:
    Ref<AudioSource> ado;
    Ref<Object> goTouch;
    ObjectStateType touchType = ObjectStateType::kNone;

    void Fields(FieldVisitor& field) override {
        field("ado", ado);
        field("goTouch", goTouch);
        field("touchType", touchType);
    }

private:
    void OnCreate() override;
    void OnTouch() {
        if (ado) ado->Stop();
    }
};

}  // namespace rt
