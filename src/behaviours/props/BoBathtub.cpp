/*
 * Uses the water object's own active flag as the record of whether the tub is full.
 */
#include "behaviours/props/BoBathtub.h"

namespace rt {

void BoBathtub::OnCreate() {
    if (goWater) goWater->SetActive(false);
}

void BoBathtub::ShowWater() {
    if (goWater) goWater->SetActive(true);
}

bool BoBathtub::GetWaterDisplay() const { return goWater && goWater->IsActiveSelf(); }

}  // namespace rt
