#include "behaviours/props/BoSki.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitParts.h"

namespace rt {
namespace {

void SetTriggers(const Object& unit, bool isTrigger) {
    for (const Ref<Collider2D>& collider : unit.GetComponentsInChildren<Collider2D>(Inactive::kInclude)) {
        collider->SetTrigger(isTrigger);
    }
}

}  // namespace

void BoSki::OnCreate() {
    log::Debug("Boski=============>>");
    if (const Ref<Collider2D> drag = unit_parts::PartOf<Collider2D>(Entity(), "drag")) drag->SetTrigger(true);
    const Ref<NamedReferences> table = Entity().GetComponent<NamedReferences>();
    const Ref<Object> holder =
        table && table->ContainsKey("Platform") ? table->GetObject("Platform").As<Object>() : nullptr;
    if (!holder || holder->ChildCount() == 0) return;
    Object& slope = holder->Child(0);
    if (const Ref<Collider2D> outline = slope.GetComponent<Collider2D>()) outline->SetTrigger(true);
    if (const Ref<PlatformComponent> surface = slope.GetComponent<PlatformComponent>()) {
        surface->AddCallBack.Subscribe(this, &BoSki::AddToPlatform);
        surface->RemoveCallBack.Subscribe(this, &BoSki::RemoveByPlatform);
    }
}

void BoSki::AddToPlatform(Unit& laid, PlatformComponent&) { SetTriggers(laid.Entity(), true); }

void BoSki::RemoveByPlatform(Unit& taken, PlatformComponent&) { SetTriggers(taken.Entity(), false); }

}  // namespace rt
