/*
 * Subscribes to the surface's remove event, so a unit leaving it gets its rotation reset.
 */
#include "behaviours/props/BoSleepingBag.h"

#include "interaction/surfaces/PlatformComponent.h"

namespace rt {

void BoSleepingBag::OnCreate() {
    if (platformComponent) platformComponent->RemoveCallBack.Subscribe(this, &BoSleepingBag::OnRomoveByPlatform);
}

}  // namespace rt
