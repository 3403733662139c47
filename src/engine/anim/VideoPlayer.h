#pragma once

#include <memory>

#include "engine/anim/VideoClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace rt {

class RawImage;
class SpriteRenderer;

/// Plays a clip on frame time. Switching it off stops it.
///
/// The film shows in a `SpriteRenderer`, at the size and pivot of the sprite that this had, which comes back at
/// `Stop`; without such a sprite, centred and at one logical pixel a texel. In the UI it shows in a `RawImage`.
class VideoPlayer final : public Component {
public:
    Ref<VideoClip> clip;  ///< What the next `Play` plays.
    bool loop = false;
    bool playOnEnable = true;    ///< On creation, and whenever it is switched on again.
    Ref<SpriteRenderer> screen;  ///< When unset, that of this object, if it has one.
    Ref<RawImage> target;        ///< Likewise.

    VideoPlayer();
    ~VideoPlayer() override;

    void Fields(FieldVisitor& field) override;

    /// From the start, unless `clip` is playing already. Without a clip it stops.
    void Play();
    void Stop();
    /// False after the end of a clip that does not loop; its last frame stays on show.
    bool IsPlaying() const { return decoder_ != nullptr; }

    /// The frame on show, and transparent when there is none: the same texture for as long as the player lives.
    Texture& GetTexture();

    void Advance(float seconds);

private:
    class Decoder;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void TakeScreen();

    std::unique_ptr<Decoder> decoder_;
    Ref<VideoClip> playing_;
    double played_ = 0;
    Ref<Texture> texture_;
    Ref<SpriteRenderer> taken_;
    Ref<Sprite> film_, idlePicture_;
};

}  // namespace rt
