#pragma once

#include "engine/render/SpriteRenderer.h"
#include "framework/core/BaseBehaviour.h"
#include "interaction/characters/LimbSwing.h"

namespace rt {

class MonsterFootComponent;
class MonsterHandComponent;

/// The rig of a monster or pet: its arms and legs swing while it is dragged and wobble when it is let go.
class MonsterComponent final : public BaseBehaviour, public LimbSwing {
public:
    /// The limbs swing as the body is dragged through `Point`.
    void MoveAction(Vec3 Point);
    /// Straightens the limbs when a drag ends, and sets them wobbling (`DragEndWobble`) in the one timed slot.
    void DragEnd();
    /// One frame of the wobble, `elapsed` seconds after the drag ended; it lasts `kWobbleSeconds`.
    void DragEndWobble(float elapsed);
    static constexpr float kWobbleSeconds = 0.5f;

private:
    static constexpr float kWobbleDegreesPerSecond = 60;

    void OnCreate() override;

    Ref<MonsterHandComponent> hands_;
    Ref<MonsterFootComponent> feet_;
};

/// A monster's arms. Only the pivots move; the other parts are kept for those who look for them.
class MonsterHandComponent final : public BaseBehaviour {
public:
    Ref<SpriteRenderer> LeftHand, leftCurveHand, RightHand, rightCurveHand;
    Ref<Object> LeftHandRoot, RightHandRoot;  ///< The pivots that turn the arms.
    Ref<Object> LeftHandPlat, RightHandPlat;  ///< The palms.

    /// Turns both arms by these Euler angles.
    void DragRotate(Vec3 RotateNum);
    /// Both arms straight.
    void RestDrag();
    /// Turns the right arm only.
    void DragEndAction(Vec3 RotatePos);

private:
    void OnCreate() override;
};

/// A monster's legs.
class MonsterFootComponent final : public BaseBehaviour {
public:
    Ref<SpriteRenderer> LeftFoot, RightFoot;
    Ref<Object> LeftFootRoot, RightFootRoot;  ///< The pivots that turn the legs.

    void DragRotate(Vec3 RotateNum);
    void RestDrag();
    /// Turns the right leg only.
    void DragEndAction(Vec3 RotatePos);

private:
    void OnCreate() override;
};

}  // namespace rt
