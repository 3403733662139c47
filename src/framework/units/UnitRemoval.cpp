// What a unit leaves behind when it goes back to its pool. It reaches into the surfaces, so it stands in a file of
// its own and keeps their headers out of Unit.h and UnitManager.cpp.
#include <algorithm>
#include <vector>

#include "framework/units/Unit.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitPlacePlatformComponent.h"

namespace rt {

void Unit::ResetPlatform() {
    const Ref<Object> holder = Entity().Parent();
    const Ref<PlatformComponent> lying = holder ? holder->GetComponent<PlatformComponent>() : nullptr;
    if (const Ref<UnitPlacePlatformComponent> place = GetComponent<UnitPlacePlatformComponent>()) place->Reset();
    // A unit that offers no surfaces keeps no record of the one it lies on. Unless it is taken off here, that surface
    // goes on counting it, and keeps the stay point that it held, after it is gone.
    if (!lying) return;
    const std::vector<Ref<Unit>> listed = lying->GetAll();
    if (std::ranges::find(listed, Ref<Unit>(*this)) != listed.end()) lying->Remove(*this);
}

}  // namespace rt
