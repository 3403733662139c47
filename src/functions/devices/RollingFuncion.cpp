/*
 * Moves a shutter between down and up as the surfaces of its unit report their counts.
 * FollowSurfaces hooks ListenCount and ListenClose to those reports and settles the state at the
 * start. Both test isOpen first, so a repeated report neither restarts the animation nor touches
 * the collider again.
 */
#include "functions/devices/RollingFuncion.h"

#include <algorithm>

#include "framework/units/Unit.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitPlatformComponent.h"

namespace rt {
namespace {

constexpr const char* kRollDown = "0";
constexpr const char* kRollUp = "1";

}  // namespace

void RollingFuncion::ListenCount() {
    if (isOpen) return;
    if (PlayAni) PlayAni->Play(kRollDown);
    isOpen = true;
    if (drag) drag->SetEnabled(false);
}

void RollingFuncion::ListenClose() {
    if (!isOpen) return;
    if (PlayAni) PlayAni->Play(kRollUp);
    isOpen = false;
    if (drag) drag->SetEnabled(true);
}

void RollingFuncion::FollowSurfaces(Object& unit) {
    const Ref<UnitPlatformComponent> surfaces = unit.GetComponent<UnitPlatformComponent>();
    const Ref<RollingFuncion> shutter = unit.GetComponent<RollingFuncion>();
    if (!surfaces || !shutter) return;
    for (const Ref<PlatformComponent>& surface : surfaces->GetAll()) {
        if (!surface) continue;
        // A count of 0 rolls the shutter down, 1 or more rolls it up. Going from 2 to 1 calls
        // ListenClose too, which returns at once because isOpen is already false.
        surface->onCountChanged = {shutter, [shutter](int count) {
                                       if (count <= 0) {
                                           shutter->ListenCount();
                                       } else {
                                           shutter->ListenClose();
                                       }
                                   }};
    }
    // A room that is built with the window empty lists nothing on it, so no count changes to tell the shutter.
    const auto holdsSomething = [](const Ref<PlatformComponent>& surface) {
        // Only active direct children that carry a Unit count, so a hidden unit or a plain picture
        // leaves the surface empty.
        return surface && std::ranges::any_of(surface->Entity().Children(), [](const Ref<Object>& child) {
                   return child->IsActiveSelf() && child->GetComponent<Unit>();
               });
    };
    if (std::ranges::none_of(surfaces->GetAll(), holdsSomething)) shutter->ListenCount();
}

}  // namespace rt
