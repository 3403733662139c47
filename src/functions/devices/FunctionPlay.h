#pragma once

#include "engine/anim/VideoPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// A screen that shows a film: a television. Its screen's object also carries the video player.
class FunctionPlay final : public BaseBehaviour {
public:
    bool IsPlay = false;
    Ref<SpriteRenderer> Game;  ///< The screen.

    void Fields(FieldVisitor& field) override {
        field("IsPlay", IsPlay);
        field("Game", Game);
    }

    void SetVideoClip(const Ref<VideoClip>& clip);
    /// Shows the screen and plays its film.
    void Play();
    /// Stops the film and hides the screen.
    void Stop();
    /// Switches it on or off.
    void SetPlaySp();
    /// Switches it on unless it plays already.
    void SetAll();

private:
    VideoPlayer& Player() const;
};

}  // namespace rt
