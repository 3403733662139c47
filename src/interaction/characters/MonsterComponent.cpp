/*
 * Swings a monster's arms and legs during a drag and wobbles them afterwards. MonsterComponent
 * adds the two limb components itself, works out each turn in degrees and passes it to them; they
 * only apply it to their pivots. Both sides swing in a drag, but the wobble moves the right arm
 * and the right leg alone.
 */
#include "interaction/characters/MonsterComponent.h"

#include "engine/core/Time.h"
#include "framework/assets/NamedReferences.h"

namespace rt {
namespace {

void Turn(Object& pivot, Vec3 by) { pivot.SetLocalEulerAngles(pivot.LocalEulerAngles() + by); }

Ref<Object> ObjectOf(const NamedReferences& parts, std::string_view key) { return parts.GetObject(key).As<Object>(); }

}  // namespace

void MonsterComponent::OnCreate() {
    hands_ = Entity().AddComponent<MonsterHandComponent>();
    feet_ = Entity().AddComponent<MonsterFootComponent>();
}

void MonsterComponent::MoveAction(Vec3 Point) {
    // No value means that nothing turns in this frame. All turns are about z, which keeps the
    // limbs in the picture plane.
    if (const auto turn = Swing(Point, time::Delta())) {
        hands_->DragRotate({0, 0, *turn});
        feet_->DragRotate({0, 0, *turn});
    }
}

void MonsterComponent::DragEndWobble(float elapsed) {
    // The last call sets the rest pose outright, because steps of uneven frame times need not add
    // up to zero.
    if (elapsed >= kWobbleSeconds) {
        hands_->RestDrag();
        feet_->RestDrag();
        return;
    }
    // At 60 degrees per second the limbs go about 15 degrees one way in the first quarter second
    // and back in the second. A frame of 0.02 s turns them by 1.2 degrees.
    const float step = (elapsed < kWobbleSeconds / 2 ? 1 : -1) * kWobbleDegreesPerSecond * time::Delta();
    hands_->DragEndAction({0, 0, step});
    feet_->DragEndAction({0, 0, step});
}

void MonsterHandComponent::OnCreate() {
    const NamedReferences& parts = *GetComponent<NamedReferences>();
    LeftHand = parts.Get<SpriteRenderer>("leftHand");
    leftCurveHand = parts.Get<SpriteRenderer>("leftCurveHand");
    RightHand = parts.Get<SpriteRenderer>("rightHand");
    rightCurveHand = parts.Get<SpriteRenderer>("rightCurveHand");
    LeftHandRoot = ObjectOf(parts, "leftHandControl");
    RightHandRoot = ObjectOf(parts, "rightHandControl");
    // The palms are plain objects here, looked up by name but not moved by this class.
    LeftHandPlat = ObjectOf(parts, "leftHandPalm");
    RightHandPlat = ObjectOf(parts, "rightHandPalm");
}

void MonsterHandComponent::DragRotate(Vec3 RotateNum) {
    Turn(*LeftHandRoot, RotateNum);
    Turn(*RightHandRoot, RotateNum);
}

void MonsterHandComponent::RestDrag() {
    LeftHandRoot->SetLocalEulerAngles(Vec3(0));
    RightHandRoot->SetLocalEulerAngles(Vec3(0));
}

// The left arm stays straight, as RestDrag left it when the drag ended.
void MonsterHandComponent::DragEndAction(Vec3 RotatePos) { Turn(*RightHandRoot, RotatePos); }

void MonsterFootComponent::OnCreate() {
    const NamedReferences& parts = *GetComponent<NamedReferences>();
    LeftFoot = parts.Get<SpriteRenderer>("leftFoot");
    RightFoot = parts.Get<SpriteRenderer>("rightFoot");
    LeftFootRoot = ObjectOf(parts, "leftFootControl");
    RightFootRoot = ObjectOf(parts, "rightFootControl");
}

void MonsterFootComponent::DragRotate(Vec3 RotateNum) {
    Turn(*LeftFootRoot, RotateNum);
    Turn(*RightFootRoot, RotateNum);
}

void MonsterFootComponent::RestDrag() {
    LeftFootRoot->SetLocalEulerAngles(Vec3(0));
    RightFootRoot->SetLocalEulerAngles(Vec3(0));
}

void MonsterFootComponent::DragEndAction(Vec3 RotatePos) { Turn(*RightFootRoot, RotatePos); }

}  // namespace rt
