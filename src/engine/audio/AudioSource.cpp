/*
 * Keeps time for a clip and its one-shots in fixed steps, whether or not a voice sounds. Begin
 * enrols the source with the shared clocks, whose physics phase calls Step; Step advances each
 * playback, drops those that are over and withdraws the source when none is left.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Roster.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace rt {

/// Steps the sources that have something to play, after each `OnFixedUpdate`.
struct AudioSource::Clocks {
    Roster<AudioSource> sources;

    Clocks() {
        Engine::Current().OnPhase(Phase::kPhysics, [this] { sources.ForEach([](AudioSource& it) { it.Step(); }); });
    }
};

void AudioSource::SetClip(Ref<AudioClip> clip) {
    if (clip != clip_) main_.reset();
    clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (main_ && main_->voice) main_->voice->SetVolume(volume_);
    for (const Playback& shot : oneShots_) {
        if (shot.voice) shot.voice->SetVolume(volume_ * shot.volumeScale);
    }
}

void AudioSource::Play() {
    // Only a paused clip resumes; one that is already playing starts over.
    if (main_ && main_->paused) {
        main_->paused = false;
        if (main_->voice) main_->voice->SetPaused(false);
    } else {
        Play(clip_, loop_);
    }
}

void AudioSource::Play(Ref<AudioClip> clip, bool loop) {
    // Comes before the checks, so the old clip ends even when the new one is null or may not play.
    main_.reset();
    clip_ = clip;
    loop_ = loop;
    if (clip && MayPlay()) main_ = Begin(*clip, 1, loop);
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeScale) {
    if (clip && MayPlay()) oneShots_.push_back(Begin(*clip, volumeScale, false));
}

void AudioSource::Pause() {
    if (!main_) return;
    main_->paused = true;
    if (main_->voice) main_->voice->SetPaused(true);
}

void AudioSource::Stop() {
    main_.reset();
    oneShots_.clear();
}

void AudioSource::OnEnable() {
    // A clip already started, say by a neighbour's OnCreate, is left to run on.
    if (playOnCreate && !main_) Play();
}

bool AudioSource::MayPlay() const { return IsEnabled() && Entity().IsActiveInHierarchy(); }

AudioSource::Playback AudioSource::Begin(AudioClip& clip, float volumeScale, bool loop) {
    Service<Clocks>().sources.Add(*this);
    Playback playback{.clip = clip, .volumeScale = volumeScale};
    if (auto samples = clip.Decode()) {
        playback.voice = std::make_shared<audio::Voice>(std::move(samples), volume_ * volumeScale, loop);
    }
    return playback;
}

void AudioSource::Step() {
    if (!MayPlay()) Stop();
    if (main_ && !Advance(*main_, loop_)) main_.reset();
    for (auto shot = oneShots_.begin(); shot != oneShots_.end();) {
        shot = Advance(*shot, false) ? shot + 1 : oneShots_.erase(shot);
    }
    // A paused clip still counts, so its source stays enrolled.
    if (!main_ && oneShots_.empty()) Service<Clocks>().sources.Remove(*this);
}

bool AudioSource::Advance(Playback& playback, bool loop) const {
    if (!playback.clip) return false;
    if (playback.paused) return true;

    const float length = playback.clip->Length();
    // Tested before the time moves on. If the step were 0.02 and the clip 0.05 long, the steps
    // would begin at 0, 0.02 and 0.04, and the third reaches the end, as 0.04 >= 0.03.
    const bool reachesEnd = playback.time >= length - time::kFixedStep;
    playback.time += time::kFixedStep;
    if (!reachesEnd) return true;

    // A loop carries the excess over: 0.06 - 0.05 starts the next round at 0.01. The max catches a
    // rounding error below zero.
    playback.time = std::max(playback.time - length, 0.0f);
    if (playback.voice) loop ? playback.voice->KeepLooping() : playback.voice->LetFinish();
    return loop;
}

}  // namespace rt
