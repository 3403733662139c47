/*
 * Ties a ride to the surface's callbacks: laying something on it starts a half-second move to the
 * end, and taking it off stops that move.
 */
#pragma once

#include "engine/anim/Tween.h"
#include "framework/core/BaseBehaviour.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {

/// A slide: whatever is laid on it glides down to its end.
class HuaHuaTi final : public BaseBehaviour {
public:
    Ref<PlatformComponent> platformComponent;
    Ref<Object> goEndPos;  ///< Where the ride ends.

    void Fields(FieldVisitor& field) override {
        field("platformComponent", platformComponent);
        field("goEndPos", goEndPos);
    }

    void AddToPlatform(Unit& rider, PlatformComponent&) {
        // The end is read once, as the ride begins, so moving `goEndPos` later does not change a
        // ride under way.
        if (goEndPos) tween::Move(rider.Entity(), goEndPos->Position(), kRideSeconds);
    }
    // Without this, a rider taken off midway would still be pulled towards the end.
    void RemoveByPlatform(Unit& rider, PlatformComponent&) { tween::Kill(rider.Entity()); }

private:
    static constexpr float kRideSeconds = 0.5f;

    void OnCreate() override {
        // Without a surface there is nothing to listen to, and the slide stays idle.
        if (!platformComponent) return;
        platformComponent->AddCallBack.Subscribe(this, &HuaHuaTi::AddToPlatform);
        platformComponent->RemoveCallBack.Subscribe(this, &HuaHuaTi::RemoveByPlatform);
    }
};

}  // namespace rt
