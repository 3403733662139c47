/*
 * Listens to a surface and plays the photo animation when a character in the prisoner's outfit is
 * added to it. Other units, other outfits and an unset skeleton are ignored.
 */
#include "behaviours/props/PrisonPhotos.h"

#include "framework/units/Item.h"
#include "interaction/dress/ReplacementClothingComponent.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {

void PrisonPhotos::Fields(FieldVisitor& field) {
    field("ske", ske);
    field("platformComponent", platformComponent);
}

void PrisonPhotos::OnCreate() {
    if (!platformComponent) return;
    platformComponent->AddCallBack.Subscribe(this, &PrisonPhotos::AddToPlatform);
    platformComponent->RemoveCallBack.Subscribe(this, &PrisonPhotos::RemoveByPlatform);
}

void PrisonPhotos::AddToPlatform(Unit& laid, PlatformComponent&) {
    if (!laid.stateComponent || laid.stateComponent->type != ItemType::kCharacter) return;
    const Ref<ReplacementClothingComponent> clothes = laid.GetComponent<ReplacementClothingComponent>();
    if (!clothes || clothes->dressIndex != kPrisonerOutfit || !ske) return;
    // Pose and tracks are reset first, so a second photo starts from the beginning and keeps
    // nothing of the previous one.
    ske->SetToSetupPose();
    ske->ClearTracks();
    ske->SetAnimation(0, kPhoto, false);
}

}  // namespace rt
