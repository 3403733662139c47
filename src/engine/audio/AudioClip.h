#pragma once

#include <memory>

#include "engine/scene/Asset.h"

namespace rt {

namespace audio {
class Samples;
}

/// A sound. It is decoded when first heard, and only if there is a device to hear it on.
class AudioClip final : public Asset {
public:
    Payload file;  ///< Ogg.
    float seconds = 0;

    void Fields(FieldVisitor& field) override {
        field("file", file);
        field("seconds", seconds);
    }

    float Length() const { return seconds; }
    bool IsDecoded() const { return samples_ != nullptr; }
    void ReleaseIfUnused() override;

private:
    friend class AudioSource;

    /// Null without a device, and for a file that cannot be decoded.
    std::shared_ptr<audio::Samples> Decode();

    std::shared_ptr<audio::Samples> samples_;
    bool broken_ = false;
};

}  // namespace rt
