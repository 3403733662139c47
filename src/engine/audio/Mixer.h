#pragma once

#include <memory>
#include <string_view>

struct Mix_Chunk;

// What clips and sources use of the sound device.
namespace rt::audio {

class Device;

bool IsDeviceOpen();

/// A sound decoded for the open device.
class Samples {
public:
    /// Throws for a file that is no sound.
    explicit Samples(std::string_view file);
    Samples(const Samples&) = delete;
    Samples& operator=(const Samples&) = delete;
    ~Samples();

private:
    friend class Voice;

    std::shared_ptr<Device> device_;
    Mix_Chunk* chunk_;
};

/// One sound on one of the mixer's channels. It is cut off when this object goes, and silent if no channel is free.
class Voice {
public:
    Voice(std::shared_ptr<Samples> samples, float volume, bool loop);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void SetVolume(float volume);
    void SetPaused(bool paused);
    /// Starts again, looping, unless it loops already.
    void KeepLooping();
    /// The device lags a little behind the game's clock: lets a sound that is not looping play its last moments.
    void LetFinish();

private:
    void Start();
    void Halt();
    void Disown();
    /// The mixer hands the channel of a finished sound to the next.
    bool HasChannel() const;

    std::shared_ptr<Samples> samples_;
    float volume_;
    bool loop_;
    int channel_ = -1;
};

}  // namespace rt::audio
