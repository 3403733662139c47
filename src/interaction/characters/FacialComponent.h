#pragma once

#include <array>

#include "engine/render/SpriteRenderer.h"
#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"

namespace rt {

/// A character's face: its eyes and mouth, eating, and the sleeping face with the snore over its head.
///
/// One timer serves both the eyes that reopen after a rest and the food on its way into the mouth.
class FacialComponent final : public BaseBehaviour {
public:
    static constexpr int kOwnMouth = 0, kEatingMouth = 3, kSleepingMouth = 4;

    Ref<SpriteRenderer> Head, wrinkle, mustache, mouth, eye, nose, blusher;
    /// [0] the template's mouth, [1] and [2] two others, [3] eating, [4] sleeping.
    std::array<Ref<Sprite>, 5> MouthSp;
    /// [0] the template's open eyes, [1] closed.
    std::array<Ref<Sprite>, 2> Eyesp;
    Ref<Object> NowPlayEffect;       ///< The snore, while it plays.
    bool HadWaitTimeToRest = false;  ///< The eyes are closed for a rest and will reopen.
    float WaitTime = 0;
    bool EatingCase = false;
    Ref<Unit> Food;     ///< What is being eaten.
    Vec3 MovePosition;  ///< From the food to the mouth, when eating began.

    void RestEyes();
    void RestMouth();
    void RestAll();
    /// Closes the eyes; `IsRest` opens them again after a rest, unless a rest is running already.
    void ChangeEye(bool IsRest);
    void ChangeMouth(int MouthNum);
    /// The eating mouth, or the template's own.
    void OnlySetEatAction(bool bol);
    /// Draws the food into the mouth and swallows it. Food still being eaten is swallowed at once.
    void SetEat(Unit& food);
    /// Swallows at once whatever is being eaten.
    void FinishEating();
    /// Starts the snore over the head.
    void SetEffectPlay();
    void SetEffectStop();

private:
    static constexpr float kRestSeconds = 3;
    static constexpr float kEatingSeconds = 0.5f;
    static constexpr Vec3 kSnorePlace{0.328f, -0.37f, -10};

    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace rt
