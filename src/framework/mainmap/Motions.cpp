/*
 * Builds the tween sequences for three decor motions: an endless swing between two tilts, a squash
 * that undoes itself and a wobble through two opposite stretches. The swing keeps its sequence in
 * a field, because it has no end of its own and StopSwing needs something to kill.
 */
#include "framework/mainmap/Motions.h"

namespace rt {

void AutoSwingComponent::PlaySwing() {
    const Vec3 rest = ToEuler(pos);
    const Vec3 back{rest.x, rest.y, rest.z - kReachDegrees}, forth{rest.x, rest.y, rest.z + kReachDegrees};
    Entity().SetEulerAngles(back);
    currenSwingTween = tween::NewSequence(this)
                           .Append(tween::LocalRotate(Entity(), forth, kHalfSwingSeconds))
                           .Append(tween::LocalRotate(Entity(), back, kHalfSwingSeconds));
    // Each round ends at the back tilt, where the next one begins, so the loop shows no jump.
    currenSwingTween.SetLoops(kEndless);
}

Sequence JumpComponent::PlayJumpCallBack() {
    return tween::NewSequence(this)
        .Append(tween::BlendableScaleBy(Entity(), {0, -kSquash, 0}, kHalfJumpSeconds))
        .Append(tween::BlendableScaleBy(Entity(), {0, kSquash, 0}, kHalfJumpSeconds));
}

void WobbleComponent::PlayWobble(int) {
    tween::NewSequence(this)
        .Append(tween::Scale(Entity(), {1.2f, 0.8f, 1}, kStepSeconds))
        .Append(tween::Scale(Entity(), {0.8f, 1.2f, 1}, kStepSeconds))
        .Append(tween::Scale(Entity(), {1, 1, 1}, kStepSeconds));
}

}  // namespace rt
