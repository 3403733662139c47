#pragma once

#include "engine/anim/Tween.h"
#include "framework/units/Item.h"

// The small endless motions of the map's decor, which the map starts and stops with its sections.
namespace rt {

/// Swings to and fro about its rest rotation: a swing's seat, a flag, a sign, the sails of a mill.
class AutoSwingComponent final : public ItemComponent {
public:
    static constexpr float kReachDegrees = 10;
    static constexpr float kHalfSwingSeconds = 1.2f;

    Quat pos = kNoRotation;  ///< The rest rotation.
    Sequence currenSwingTween;

    void SetRotation(Quat rotation) { pos = rotation; }
    void PlaySwing();
    void StopSwing() { currenSwingTween.Kill(); }
};

/// A house that bounces in its turn.
class JumpComponent final : public ItemComponent {
public:
    static constexpr float kSquash = 0.1f;
    static constexpr float kHalfJumpSeconds = 0.2f;

    /// One bounce, added to whatever else changes the house's scale.
    Sequence PlayJumpCallBack();
    void PlayJump() { PlayJumpCallBack(); }
};

/// A tree or a bush that wobbles when the wheel comes to rest.
class WobbleComponent final : public ItemComponent {
public:
    static constexpr float kStepSeconds = 0.33f;

    /// One wobble, whatever the count.
    void PlayWobble(int count);
};

}  // namespace rt
