#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/core/BaseBehaviour.h"
#include "interaction/touch/InputState.h"

namespace rt {

/// Plays a clip on an audio source when its touch object fires its event (every release, by default), and tells
/// when a clip is replaced or comes to its end.
class BoOnceAudio final : public BaseBehaviour {
public:
    using AudioState = Event<Ref<AudioClip>>;

    Ref<AudioSource> ado;
    Ref<Object> goTouch;
    Ref<AudioClip> clip;
    bool loop = false;
    /// `End` with the clip that a `Play` replaces; `Complete` in each fixed step within the last step of a clip.
    AudioState End, Complete;
    ObjectStateType touchType = ObjectStateType::kNone;

    void Fields(FieldVisitor& field) override {
        field("ado", ado);
        field("goTouch", goTouch);
        field("clip", clip);
        field("loop", loop);
        field("touchType", touchType);
    }

    void Play(Ref<AudioClip> newClip, bool isLoop);
    /// `callBack` runs when `newClip` is replaced (`isLoop`) or ends.
    void AddCallBack(Callback<> callBack, Ref<AudioClip> newClip, bool isLoop);

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnTouch() { Play(clip, loop); }
};

}  // namespace rt
