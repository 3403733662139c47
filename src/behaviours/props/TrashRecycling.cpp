/*
 * Finds the surface under the bin's "Platform" part and passes each unit laid there, characters
 * excepted, to the function rules. Without that part or a surface in it, nothing is subscribed.
 */
#include "behaviours/props/TrashRecycling.h"

#include "framework/units/Unit.h"
#include "functions/cases/FunctionRule.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/surfaces/UnitParts.h"

namespace rt {

void TrashRecycling::OnCreate() {
    const Ref<NamedReferences> parts = GetComponent<NamedReferences>();
    const Ref<Object> surfaces =
        parts && parts->ContainsKey("Platform") ? parts->GetObject("Platform").As<Object>() : nullptr;
    // Inactive children count too, so a surface that is switched off at creation is still found.
    platformComponent = surfaces ? surfaces->GetComponentInChildren<PlatformComponent>(Inactive::kInclude) : nullptr;
    if (platformComponent) platformComponent->AddCallBack.Subscribe(this, &TrashRecycling::AddToPlatform);
}

void TrashRecycling::AddToPlatform(Unit& laid, PlatformComponent&) {
    if (laid.GetComponent<PlayerComponent>()) return;
    FunctionRule::FunctionScriptPut(laid.Entity(), kCase, Entity(), 0, TriggerType::kDragEnd);
}

}  // namespace rt
