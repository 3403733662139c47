#pragma once

#include "engine/scene/Object.h"

namespace rt {

class VideoPlayer;

/// The intro: it gives way to the title screen when its video is over or the player presses anywhere.
class BeginPlay final : public Component {
public:
    Ref<VideoPlayer> VP;
    Ref<Object> Back;  ///< Shown when the intro ends.
    bool Playing = false;
    float WaitYanchi = 0;  ///< Seconds since the intro began.

    void Fields(FieldVisitor& field) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace rt
