/*
 * Holds what the last pour left, colour, full flag and animation name, until Play uses the name
 * for the boiling.
 */
#include "behaviours/lab/BoTestTubeCup.h"

namespace rt {

void BoTestTubeCup::SetWater(Color color) {
    if (water) water->color = color;
}

void BoTestTubeCup::SetFull(bool full) {
    isFull = full;
    if (particle) particle->Entity().SetActive(full);
}

void BoTestTubeCup::Play() {
    if (ske && ske->HasAnimation(skeName)) {
        ske->SetToSetupPose();
        ske->ClearTracks();
        ske->SetAnimation(0, skeName, false);
    }
    // The sound plays even when the skeleton lacks that animation.
    if (ado) ado->Play();
}

}  // namespace rt
