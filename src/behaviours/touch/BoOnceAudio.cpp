/*
 * Starts clips and watches the playback position in fixed steps, raising `End` before a
 * replacement and `Complete` close to a clip's end.
 */
#include "behaviours/touch/BoOnceAudio.h"

#include "behaviours/touch/TouchSubscription.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace rt {

void BoOnceAudio::OnCreate() { touch::Subscribe(goTouch, touchType, {this, &BoOnceAudio::OnTouch}); }

void BoOnceAudio::Play(Ref<AudioClip> newClip, bool isLoop) {
    if (!ado) return;
    if (const Ref<AudioClip> old = ado->Clip()) End(old);
    ado->Play(newClip, isLoop);
}

void BoOnceAudio::AddCallBack(Callback<> callBack, Ref<AudioClip> newClip, bool isLoop) {
    (isLoop ? End : Complete).Subscribe(this, [callBack, newClip](Ref<AudioClip> finished) {
        if (finished == newClip) callBack();
    });
}

void BoOnceAudio::OnFixedUpdate() {
    if (!ado) return;
    const Ref<AudioClip> playing = ado->Clip();
    if (!playing || !ado->IsPlaying()) return;
    // The margin is there because playback may stop before the next step looks: with a step of
    // 0.02, a 3-second clip counts as ended from 2.98.
    if (ado->Time() >= playing->Length() - time::kFixedStep) {
        log::Debug("playTime >= ado.clip.length");
        Complete(playing);
    }
}

}  // namespace rt
