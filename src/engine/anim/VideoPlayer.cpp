/*
 * Plays a clip by decoding it frame by frame into one texture, which a sprite renderer or an image
 * shows. While enabled, a player is stepped in the media phase; Advance moves its time on, and the
 * decoder supplies a new picture only when the frame changes. Play first stops what was running,
 * and Stop gives the renderer its earlier sprite back. The texture outlives both and is destroyed
 * with the player.
 */
#include "engine/anim/VideoPlayer.h"

#include <webp/demux.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/anim/Stepper.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace rt {
namespace {

using VideoPlayers = Stepper<VideoPlayer, Phase::kMedia>;

Bitmap NoFrame() { return Bitmap(1, 1); }

}  // namespace

/// Walks through the frames of a clip. Each builds on the one before, so none can be skipped.
class VideoPlayer::Decoder {
public:
    explicit Decoder(const VideoClip& clip) : name_(clip.Name()), bytes_(clip.file()) {
        // The decoder reads from these bytes as long as it lives and does not copy them. That is
        // why bytes_ is declared before webp_: it is built first and destroyed last.
        const WebPData data{reinterpret_cast<const std::uint8_t*>(bytes_.data()), bytes_.size()};
        webp_.reset(WebPAnimDecoderNew(&data, nullptr));
        if (!webp_ || !WebPAnimDecoderGetInfo(webp_.get(), &info_)) Fail();
    }

    /// Decodes up to the frame that shows at `time`. False when that is the frame it was at.
    bool Seek(double time) {
        const double milliseconds = time * 1000;
        // Decoding only goes forward, so an earlier time means starting over from the first frame.
        if (milliseconds < frameStart_) {
            WebPAnimDecoderReset(webp_.get());
            frameStart_ = frameEnd_ = 0;
        }
        bool changed = false;
        // With frames of 40 ms, time 0.1 decodes three of them, ending at 40, 80 and 120; a call
        // at 0.11 then decodes nothing. Past the end of the film the last frame stays.
        for (; milliseconds >= frameEnd_ && WebPAnimDecoderHasMoreFrames(webp_.get()); changed = true) {
            frameStart_ = frameEnd_;
            if (!WebPAnimDecoderGetNext(webp_.get(), &canvas_, &frameEnd_)) Fail();
        }
        return changed;
    }

    Bitmap Frame() const {
        Bitmap frame(static_cast<int>(info_.canvas_width), static_cast<int>(info_.canvas_height));
        // The canvas belongs to the decoder and changes with the next frame, hence the copy. It is
        // null until Seek has decoded something, so Frame must come after that.
        std::memcpy(static_cast<void*>(frame.pixels.data()), canvas_, frame.pixels.size() * sizeof(Pixel));
        return frame;
    }

private:
    [[noreturn]] void Fail() const { throw std::runtime_error("cannot decode the video \"" + name_ + '"'); }

    std::string name_, bytes_;
    std::unique_ptr<WebPAnimDecoder, decltype(&WebPAnimDecoderDelete)> webp_{nullptr, &WebPAnimDecoderDelete};
    WebPAnimInfo info_{};
    std::uint8_t* canvas_ = nullptr;
    int frameStart_ = 0, frameEnd_ = 0;  ///< In milliseconds.
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Fields(FieldVisitor& field) {
    field("clip", clip);
    field("loop", loop);
    field("playOnEnable", playOnEnable);
    field("screen", screen);
    field("target", target);
}

void VideoPlayer::OnEnable() {
    Service<VideoPlayers>().Add(*this);
    if (playOnEnable) Play();
}

void VideoPlayer::OnDisable() {
    Service<VideoPlayers>().Remove(*this);
    Stop();
}

void VideoPlayer::OnDestroy() {
    Stop();
    DestroyNow(texture_);
}

void VideoPlayer::Play() {
    if (IsPlaying() && playing_ == clip) return;
    Stop();
    if (!clip) return;
    decoder_ = std::make_unique<Decoder>(*clip);
    playing_ = clip;
    played_ = 0;
    // Puts the first frame into the texture before TakeScreen reads its size for the sprite. If
    // decoding throws, the screen has not been touched yet.
    Advance(0);
    TakeScreen();
}

void VideoPlayer::Stop() {
    decoder_.reset();
    // The old picture goes back only if the film is still showing; a sprite that other code has
    // set meanwhile is kept.
    if (taken_ && taken_->sprite == film_) taken_->sprite = idlePicture_;
    taken_ = nullptr;
    DestroyNow(film_);
    // The texture is blanked, not destroyed, because an image may still refer to it.
    if (texture_) texture_->SetPixels(NoFrame());
}

Texture& VideoPlayer::GetTexture() {
    if (!texture_) texture_ = Texture::Create(NoFrame());
    return *texture_;
}

void VideoPlayer::TakeScreen() {
    if (const auto image = target ? target : GetComponent<RawImage>()) image->texture = GetTexture();
    taken_ = screen ? screen : GetComponent<SpriteRenderer>();
    if (!taken_) return;
    Texture& frame = GetTexture();
    idlePicture_ = taken_->sprite;
    // The film takes over the size and pivot of the picture it replaces; without one, it uses the
    // size of the frame.
    film_ = idlePicture_ ? Sprite::Create(frame, idlePicture_->PixelSize(), idlePicture_->Pivot())
                         : Sprite::Create(frame, {frame.Width(), frame.Height()});
    taken_->sprite = film_;
}

void VideoPlayer::Advance(float seconds) {
    // Held here meanwhile, so that a clip that fails to decode ends instead of failing in every frame.
    std::unique_ptr<Decoder> decoder = std::move(decoder_);
    if (!decoder || !playing_) return;
    played_ += seconds;
    const double length = playing_->seconds;
    // With a length of 2 seconds, 4.5 becomes 0.5, and the decoder starts over when it sees the
    // earlier time.
    if (loop && length > 0) played_ = std::fmod(played_, length);
    if (decoder->Seek(played_)) GetTexture().SetPixels(decoder->Frame());
    // At the end of a clip that does not loop, the decoder is dropped here, but the last frame
    // stays on the screen until Stop.
    if (loop || played_ < length) decoder_ = std::move(decoder);
}

}  // namespace rt
