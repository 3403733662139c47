// Taking a worn item off the face into the finger that pressed it.
#include "interaction/dress/ReplacementClothingComponent.h"

namespace rt {

void ReplacementClothingComponent::TakeOff(Slot slot) {
    MakeFixed(slot);
    if (slot == Slot::kFaceMask && !hairLater->Entity().IsActiveSelf()) ShowHair(true);
    Clear(slot);
}

}  // namespace rt
