/*
 * Keeps a list of the units on its surface through the add and remove callbacks and shifts each of
 * them along local x every frame.
 */
#include "behaviours/props/BoMoveBeltX.h"

#include <algorithm>

#include "framework/units/Unit.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {

void BoMoveBeltX::OnCreate() {
    if (!platformComponent) return;
    platformComponent->AddCallBack.Subscribe(this, &BoMoveBeltX::Laid);
    platformComponent->RemoveCallBack.Subscribe(this, &BoMoveBeltX::TakenOff);
}

void BoMoveBeltX::Laid(Unit& unit, PlatformComponent&) { listUnit.push_back(unit); }

void BoMoveBeltX::TakenOff(Unit& unit, PlatformComponent&) {
    // Takes out one entry for each removal, the earliest, and ignores a unit that is not listed.
    const auto entry = std::ranges::find(listUnit, Ref(unit));
    if (entry != listUnit.end()) listUnit.erase(entry);
}

void BoMoveBeltX::OnUpdate() {
    for (const Ref<Unit>& unit : listUnit) {
        if (!unit) continue;
        Object& object = unit->Entity();
        Vec3 local = object.LocalPosition();
        // Tested before the step, so a unit can stop beyond the end: with `endX` 1 and `speed`
        // 0.3, one at 0.9 moves to 1.2 and stays there.
        if (local.x > endX) continue;
        local.x += speed;
        object.SetLocalPosition(local);
    }
}

}  // namespace rt
