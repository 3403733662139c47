// What a unit leaves behind when it goes back to its pool. It reaches into the surfaces, so it stands in a file of
// its own and keeps their headers out of Unit.h and UnitManager.cpp.
#include "framework/units/Unit.h"
#include "interaction/surfaces/UnitPlacePlatformComponent.h"

namespace rt {

void Unit::ResetPlatform() {
    if (const Ref<UnitPlacePlatformComponent> place = GetComponent<UnitPlacePlatformComponent>()) place->Reset();
}

}  // namespace rt
