#pragma once

#include "engine/scene/Asset.h"

namespace rt {

/// A silent film: an animated WebP, which stays in its bundle until it is played.
class VideoClip final : public Asset {
public:
    Payload file;
    int width = 0, height = 0;  ///< In texels.
    float seconds = 0;

    void Fields(FieldVisitor& field) override {
        field("file", file);
        field("width", width);
        field("height", height);
        field("seconds", seconds);
    }
};

}  // namespace rt
