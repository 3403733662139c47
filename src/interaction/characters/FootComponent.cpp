/*
 * Swaps both feet between a standing and a seated picture, and turns the legs at their pivots.
 * Turns add up from call to call, and RestDrag clears whatever has gathered by setting the angles
 * to zero.
 */
#include "interaction/characters/FootComponent.h"

#include "framework/assets/NamedReferences.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/characters/RigPictures.h"

namespace rt {
namespace {

// Adds to the present angles: two calls with 10 degrees leave the pivot turned by 20.
void Turn(Object& pivot, Vec3 by) { pivot.SetLocalEulerAngles(pivot.LocalEulerAngles() + by); }

}  // namespace

void FootComponent::OnCreate() {
    const NamedReferences& parts = *GetComponent<NamedReferences>();
    LeftFoot = parts.Get<SpriteRenderer>("leftFoot");
    RightFoot = parts.Get<SpriteRenderer>("rightFoot");
    LeftFootRoot = parts.GetObject("leftFootRoot").As<Object>();
    RightFootRoot = parts.GetObject("rightFootRoot").As<Object>();
    const Ref<PlayerComponent> player = GetComponent<PlayerComponent>();
    // Without a PlayerComponent the body counts as adult. The seated picture is chosen only here,
    // so IsAdult must be settled before this component is added.
    const bool isAdult = !player || player->IsAdult;
    AllFoot = {LeftFoot->sprite,
               RigPicture::Load(isAdult ? RigPicture::kAdultSeatedFoot : RigPicture::kChildSeatedFoot)};
}

void FootComponent::DragRotate(Vec3 RotateNum) {
    Turn(*LeftFootRoot, RotateNum);
    Turn(*RightFootRoot, RotateNum);
}

void FootComponent::DragEndAction(Vec3 RotatePos) {
    Turn(*RightFootRoot, RotatePos);
    Turn(*LeftFootRoot, RotatePos);
}

void FootComponent::RestDrag() {
    LeftFootRoot->SetLocalEulerAngles(Vec3(0));
    RightFootRoot->SetLocalEulerAngles(Vec3(0));
}

void FootComponent::Show(int pose) {
    LeftFoot->sprite = AllFoot.at(pose);
    RightFoot->sprite = AllFoot.at(pose);
}

void FootComponent::Rest() { Show(kStanding); }

void FootComponent::ChangeSit() { Show(kSeated); }

}  // namespace rt
