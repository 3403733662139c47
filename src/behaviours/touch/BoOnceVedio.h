#pragma once

#include "engine/anim/VideoPlayer.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Plays a video clip on a player when its touch object is tapped; with no clip chosen a tap stops the player.
class BoOnceVedio final : public BaseBehaviour {
public:
    Ref<VideoPlayer> video;
    Ref<Object> goTouch;
    bool loop = false;
    Ref<VideoClip> videoClip;

    void Fields(FieldVisitor& field) override {
        field("video", video);
        field("goTouch", goTouch);
        field("loop", loop);
        field("videoClip", videoClip);
    }

    void Play(Ref<VideoPlayer> player, Ref<VideoClip> clip, bool isLoop) {
        if (!player) return;
        player->clip = clip;
        player->loop = isLoop;
        player->Play();
    }

private:
    void OnCreate() override;
    void OnTouchUp() { Play(video, videoClip, loop); }
};

}  // namespace rt
