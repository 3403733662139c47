#include "engine/audio/AudioClip.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace rt {

void AudioClip::ReleaseIfUnused() {
    if (samples_.use_count() == 1) samples_.reset();
}

std::shared_ptr<audio::Samples> AudioClip::Decode() {
    if (samples_ || broken_ || !audio::IsDeviceOpen()) return samples_;
    try {
        samples_ = std::make_shared<audio::Samples>(file());
    } catch (const std::exception& failure) {
        // Not thrown on: the game must take the same course as it would without a device.
        broken_ = true;
        log::Error("cannot decode the sound {}: {}", Name(), failure.what());
    }
    return samples_;
}

}  // namespace rt
