/*
 * Poses a character's arms and puts units into its palms. An arm pivot turns, an anchor is set in
 * that pivot's space to suit the pose, and the palm is then moved to the anchor's world position,
 * taking along what it holds. Any change to a pivot or an anchor therefore has to come before the
 * palm is moved. Sleep and body size are asked of the PlayerComponent at the time of each call.
 */
#include "interaction/characters/HandComponent.h"

#include "framework/assets/NamedReferences.h"
#include "interaction/characters/BodyParts.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/characters/RigPictures.h"
#include "interaction/surfaces/PlatformHelper.h"

namespace rt {
namespace {

/// Where a pose puts a palm's anchor, in its arm pivot's space.
struct Anchor {
    // Offsets in x and y; PlaceAnchor sets z to 0.
    Vec2 adult, child;

    Vec2 For(bool isAdult) const { return isAdult ? adult : child; }
};
constexpr Anchor kLeftHolding{{-0.45f, -0.25f}, {-0.175f, -0.14f}};
// A child's right arm pivot is mirrored, so its anchors lie to the left as well.
constexpr Anchor kRightHolding{{0.45f, -0.2f}, {-0.16f, -0.166f}};
// Emptying the left hand lifts an adult's anchor from -0.25 to -0.2 but lowers a child's from
// -0.14 to -0.265. An adult's right anchor is the same in both poses.
constexpr Anchor kLeftEmpty{{-0.45f, -0.2f}, {-0.144f, -0.265f}};
constexpr Anchor kRightEmpty{{0.45f, -0.2f}, {-0.141f, -0.265f}};

bool IsLeft(std::string_view hand) { return hand == Hand::kLeft; }

// Looks at the first child only; null when the palm is empty or that child is no unit.
Ref<Unit> HeldBy(const PlatformComponent& palm) {
    Object& object = palm.Entity();
    return object.ChildCount() > 0 ? object.Child(0).GetComponent<Unit>() : nullptr;
}

}  // namespace

void HandComponent::OnCreate() {
    const NamedReferences& parts = *GetComponent<NamedReferences>();
    LeftHand = parts.Get<SpriteRenderer>("leftHand");
    RightHand = parts.Get<SpriteRenderer>("rightHand");
    LeftHandRoot = parts.GetObject("leftHandRoot").As<Object>();
    RightHandRoot = parts.GetObject("rightHandRoot").As<Object>();
    LeftHandPlat = parts.Get<PlatformComponent>("leftPalm");
    RightHandPlat = parts.Get<PlatformComponent>("rightPalm");
    LeftPos = parts.GetObject("leftPos").As<Object>();
    RightPos = parts.GetObject("rightPos").As<Object>();
    AllHand = {LeftHand->sprite,
               RigPicture::Load(IsAdult() ? RigPicture::kAdultHoldingHand : RigPicture::kChildHoldingHand)};
}

bool HandComponent::IsAsleep() const {
    const Ref<PlayerComponent> player = GetComponent<PlayerComponent>();
    // A character without a PlayerComponent never counts as asleep, and counts as adult below.
    return player && player->isSleep;
}

bool HandComponent::IsAdult() const {
    const Ref<PlayerComponent> player = GetComponent<PlayerComponent>();
    return !player || player->IsAdult;
}

void HandComponent::DragRotate(Vec3 RotateNum) {
    LeftHandRoot->SetLocalEulerAngles(LeftHandRoot->LocalEulerAngles() + RotateNum);
    RightHandRoot->SetLocalEulerAngles(RightHandRoot->LocalEulerAngles() + RotateNum);
    // The palms come last, because turning the pivots has just moved the anchors.
    LeftHandPlat->Entity().SetPosition(LeftPos->Position());
    RightHandPlat->Entity().SetPosition(RightPos->Position());
}

void HandComponent::DragEndAction(Vec3 RotatePos) { DragRotate(RotatePos); }

void HandComponent::Straighten(Object& armPivot, const PlatformComponent& palm) {
    armPivot.SetLocalEulerAngles(Vec3(0));
    // Zero is the palm's own origin, so a held thing that has shifted returns to the hand.
    for (const Ref<Object>& held : palm.Entity().Children()) held->SetLocalPosition(Vec3(0));
}

void HandComponent::ResetLeftHandRoot() { Straighten(*LeftHandRoot, *LeftHandPlat); }

void HandComponent::ResetRightHandRoot() {
    if (!IsAsleep()) Straighten(*RightHandRoot, *RightHandPlat);
}

void HandComponent::PlaceAnchor(Object& anchor, Vec2 at, PlatformComponent& palm) {
    anchor.SetLocalPosition(Vec3(at, 0));
    // Copies a world position, which depends on the arm's present angle. Callers that also
    // straighten the arm must do so first.
    palm.Entity().SetPosition(anchor.Position());
}

void HandComponent::ResetLeftDrag(bool IsAdult) { PlaceAnchor(*LeftPos, kLeftHolding.For(IsAdult), *LeftHandPlat); }

void HandComponent::ResetRightDrag(bool IsAdult) {
    if (!IsAsleep()) PlaceAnchor(*RightPos, kRightHolding.For(IsAdult), *RightHandPlat);
}

void HandComponent::ResetLeftNone(bool IsAdult) { PlaceAnchor(*LeftPos, kLeftEmpty.For(IsAdult), *LeftHandPlat); }

void HandComponent::ResetRightNone(bool IsAdult) {
    if (!IsAsleep()) PlaceAnchor(*RightPos, kRightEmpty.For(IsAdult), *RightHandPlat);
}

void HandComponent::RestDrag(bool IsAdult) {
    // Pivots before anchors: placed the other way round, the palms would stay where the tilted
    // arms had put them.
    ResetLeftHandRoot();
    ResetRightHandRoot();
    ResetLeftDrag(IsAdult);
    ResetRightDrag(IsAdult);
}

bool HandComponent::HoldsActive(const PlatformComponent& palm) {
    // Things that are switched off do not count, so a palm with nothing else in it passes for
    // empty.
    for (const Ref<Object>& held : palm.Entity().Children()) {
        if (held->IsActiveSelf()) return true;
    }
    return false;
}

bool HandComponent::HadLeftTake() const { return HoldsActive(*LeftHandPlat); }

bool HandComponent::HadRightTake() const { return !IsAsleep() && HoldsActive(*RightHandPlat); }

void HandComponent::ChangeLeftHand(int Case, bool) { LeftHand->sprite = AllHand.at(Case); }

void HandComponent::ChangeRightHand(int Case, bool) { RightHand->sprite = AllHand.at(Case); }

void HandComponent::ChangeLeftHand(int Case) {
    ChangeLeftHand(Case, IsAdult());
    // The angle is set rather than added, so asking for the same pose twice does not tip the arm
    // further.
    if (Case == kHolding) LeftHandRoot->SetLocalEulerAngles({0, 0, kRaisedArmDegrees});
    if (Case == kOpen) LeftHandRoot->SetLocalEulerAngles(Vec3(0));
}

void HandComponent::AddToPlatform(Unit& targetUnit, std::string_view hand) {
    const bool left = IsLeft(hand);
    // The sleeper's right hand refuses the unit, which keeps its parent and its place.
    if (!left && IsAsleep()) return;
    PlatformComponent& palm = left ? *LeftHandPlat : *RightHandPlat;
    if (const Ref<Unit> held = HeldBy(palm)) {
        // A hand holds one thing: the old one is set down where the character stands.
        palm.Remove(held);
        held->SetPosition(Entity().Position());
        held->Entity().SetParent(Entity().Parent());
        PlatformHelper::SortChild(*held);
    }
    targetUnit.Entity().SetParent(palm.Entity());
    palm.Add(targetUnit);
    left ? ResetLeftDrag(IsAdult()) : ResetRightDrag(IsAdult());
    // Only now that the unit is a child of the palm does local zero mean the palm's origin.
    targetUnit.SetLocalPosition(Vec3(0));
}

}  // namespace rt
