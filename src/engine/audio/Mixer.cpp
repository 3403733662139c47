/*
 * Plays decoded sounds on a fixed pool of mixer channels. Samples decode a file held in memory and
 * share ownership of the device; a voice claims a free channel and enters itself in the device's
 * owner table. Later calls act on the channel only while that entry still points to the voice.
 * OpenDevice has to succeed before samples are loaded, because decoding converts to the open
 * device's format.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace rt::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;

}  // namespace

/// Open for as long as the engine or any decoded sound needs it, whichever of them goes last.
class Device {
public:
    std::array<const Voice*, kChannels> owners{};

    Device() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
            // Copied before the subsystem is shut down, since later SDL calls may overwrite the
            // message.
            const std::string why = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw std::runtime_error(why);
        }
        Mix_AllocateChannels(kChannels);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

namespace {

std::shared_ptr<Device>& CurrentDevice() { return Service<std::shared_ptr<Device>>(); }

}  // namespace

bool OpenDevice() {
    try {
        // A constructor that throws leaves the pointer null, so a later call tries again.
        if (!IsDeviceOpen()) CurrentDevice() = std::make_shared<Device>();
    } catch (const std::runtime_error& failure) {
        log::Error("no sound: {}", failure.what());
    }
    return IsDeviceOpen();
}

bool IsDeviceOpen() { return CurrentDevice() != nullptr; }

Samples::Samples(std::string_view file)
    : device_(CurrentDevice()),
      chunk_(Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE)) {
    if (!chunk_) throw std::runtime_error(Mix_GetError());
}

// The body runs before `device_` gives up its share, so the chunk is freed while the mixer is
// still open.
Samples::~Samples() { Mix_FreeChunk(chunk_); }

Voice::Voice(std::shared_ptr<Samples> samples, float volume, bool loop)
    : samples_(std::move(samples)), volume_(volume), loop_(loop) {
    Start();
}

Voice::~Voice() { Halt(); }

void Voice::SetVolume(float volume) {
    volume_ = volume;
    // A volume of 0.5 becomes 64 of the mixer's 128 steps.
    if (HasChannel()) Mix_Volume(channel_, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void Voice::SetPaused(bool paused) {
    if (HasChannel()) (paused ? Mix_Pause : Mix_Resume)(channel_);
}

void Voice::KeepLooping() {
    if (loop_ && HasChannel()) return;
    loop_ = true;
    // The loop count is fixed when playback begins, so changing it takes a restart.
    Halt();
    Start();
}

void Voice::LetFinish() {
    // Without an owner entry the destructor finds nothing to halt, and the sound plays on. The
    // samples must be held elsewhere meanwhile, as freeing a chunk stops it.
    if (!loop_) Disown();
}

void Voice::Start() {
    constexpr int kAnyGroup = -1, kForever = -1;
    channel_ = Mix_GroupAvailable(kAnyGroup);
    if (channel_ < 0) return;
    // Entered before SetVolume, which does nothing for a voice without a channel. This also
    // overwrites the entry of a finished voice, which thereby loses its claim.
    samples_->device_->owners.at(channel_) = this;
    SetVolume(volume_);
    Mix_PlayChannel(channel_, samples_->chunk_, loop_ ? kForever : 0);
}

void Voice::Halt() {
    if (HasChannel()) Mix_HaltChannel(channel_);
    Disown();
}

void Voice::Disown() {
    if (HasChannel()) samples_->device_->owners.at(channel_) = nullptr;
    channel_ = -1;
}

bool Voice::HasChannel() const { return channel_ >= 0 && samples_->device_->owners.at(channel_) == this; }

}  // namespace rt::audio
