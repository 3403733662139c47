#pragma once

#include <vector>

#include "engine/anim/VideoPlayer.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// The films that a television has, and its player; it does nothing by itself.
class TVFunction final : public BaseBehaviour {
public:
    std::vector<Ref<VideoClip>> AllClip;
    Ref<VideoPlayer> PlayerGame;

    void Fields(FieldVisitor& field) override {
        field("AllClip", AllClip);
        field("PlayerGame", PlayerGame);
    }
};

}  // namespace rt
