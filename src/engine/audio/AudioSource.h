#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace rt {

namespace audio {
class Voice;
}

/// Plays its clip, and one-shots over it. It is silent unless active and enabled. Its clock follows frame time, in
/// fixed steps: exactly one `OnFixedUpdate` sees a playing clip within the last step of its length.
class AudioSource final : public Component {
public:
    bool playOnCreate = false;  ///< Plays by itself when it wakes, and each time it is enabled again.

    void Fields(FieldVisitor& field) override {
        field("clip", clip_);
        field("loop", loop_);
        field("playOnCreate", playOnCreate);
        field("volume", volume_);
    }

    Ref<AudioClip> Clip() const { return clip_; }
    /// A change of clip stops the old one.
    void SetClip(Ref<AudioClip> clip);
    bool IsLooping() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Volume() const { return volume_; }
    /// From 0 to 1.
    void SetVolume(float volume);

    /// Starts the clip from its beginning, or from where it was paused. Nothing without a clip.
    void Play();
    /// Sets the clip and the loop flag, and starts from the beginning.
    void Play(Ref<AudioClip> clip, bool loop = false);
    /// Plays `clip` once, over whatever else is playing.
    void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1);
    /// Holds the clip where it is; one-shots play on.
    void Pause();
    /// Ends the clip and the one-shots.
    void Stop();

    /// Whether the clip or a one-shot is sounding.
    bool IsPlaying() const { return (main_ && !main_->paused) || !oneShots_.empty(); }
    /// Seconds into the clip; 0 when it is stopped.
    float Time() const { return main_ ? main_->time : 0; }

private:
    struct Playback {
        Ref<AudioClip> clip;
        float volumeScale = 1, time = 0;
        bool paused = false;
        std::shared_ptr<audio::Voice> voice;  ///< Null when nothing can be heard.
    };
    struct Clocks;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// True already before `OnEnable`, so that a neighbour's `OnCreate` can start the source.
    bool MayPlay() const;
    Playback Begin(AudioClip& clip, float volumeScale, bool loop);
    void Step();
    /// False when the playback is over.
    bool Advance(Playback& playback, bool loop) const;

    Ref<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    std::optional<Playback> main_;
    std::vector<Playback> oneShots_;
};

}  // namespace rt
