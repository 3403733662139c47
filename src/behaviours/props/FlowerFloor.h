#pragma once

#include <cstdint>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Routine.h"
#include "framework/core/BaseBehaviour.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {

/// A flower bed: it blooms while its kind of flower lies on it, and the third flower laid on the room's beds
/// brings a reward.
class FlowerFloor final : public BaseBehaviour {
public:
    /// What the beds give for the third flower.
    static constexpr std::int64_t kReward = 5211;
    static constexpr int MaxCount = 3;

    std::int64_t targetId = 0;   ///< The flower this bed counts.
    Ref<SkeletonAnimation> ske;  ///< The bloom.
    Ref<PlatformComponent> platformComponent;
    int count = 0;  ///< Flowers on this bed.

    void Fields(FieldVisitor& field) override {
        field("targetId", targetId);
        field("ske", ske);
        field("platformComponent", platformComponent);
    }

    /// Flowers on all the beds of the room.
    static int& Count();

private:
    /// Flowers that a room brings back with it are laid on its beds again in the room's first moments. They count,
    /// but bring no reward: it was given when they were first laid.
    static constexpr float kSettleSeconds = 1;
    bool settled_ = false;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { settled_ = false; }
    Routine Settle();
    void OnDestroy() override;
    void OnAdd(Unit& laid, PlatformComponent&);
    void OnRemove(Unit& taken, PlatformComponent&);
    void GiveReward();
};

}  // namespace rt
