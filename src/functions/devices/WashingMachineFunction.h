#pragma once

#include "engine/scene/Routine.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// A washing machine: a tap opens its door and sets the drum turning, the next one closes it and stops the drum.
/// While the animation shows, the still picture and the surfaces on top are hidden and the touch area stays.
class WashingMachineFunction final : public BaseBehaviour {
public:
    bool IsOpen = false;
    Ref<Object> EffectGame;  ///< Carries the machine's skeletal animation.

    void Fields(FieldVisitor& field) override {
        field("IsOpen", IsOpen);
        field("EffectGame", EffectGame);
    }

    /// Starts the opening sequence.
    void SetPlay();
    /// Starts the closing sequence.
    void SetClose();
    /// Shows animation number `PlayNum` on a track of that number, clearing the track `Yest`, in place of the still
    /// picture; returns its length in whole seconds.
    int SetPlay(int PlayNum, int Yest, bool loop);
    /// Back to the still picture with its surfaces.
    void SetStop();

private:
    static constexpr int kOpen = 3, kClose = 1, kTurning = 0;
    static constexpr float kOpenSeconds = 0.433f, kCloseSeconds = 0.467f;

    Routine Opening();
    Routine Closing();

    Ref<Object> Part(const char* key) const;

    /// Only the sequence started last goes on: a late step of the other would undo it.
    Routine sequence_;
};

}  // namespace rt
