/*
 * Turns the slope, the "drag" part and every collider of a laid unit into triggers, which detect
 * overlap without pushing back. Creation finds the slope through the object's reference table and
 * subscribes to its add and remove events. Laying a unit records its trigger flags before changing
 * them, and taking it off reads that record to put them back.
 */
#include "behaviours/props/BoSki.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitParts.h"

namespace rt {

void BoSki::OnCreate() {
    log::Debug("Boski=============>>");
    if (const Ref<Collider2D> drag = unit_parts::PartOf<Collider2D>(Entity(), "drag")) drag->SetTrigger(true);
    const Ref<NamedReferences> table = Entity().GetComponent<NamedReferences>();
    const Ref<Object> holder =
        table && table->ContainsKey("Platform") ? table->GetObject("Platform").As<Object>() : nullptr;
    // The slope is the first child of the "Platform" entry; with no entry or no child, neither
    // event is subscribed.
    if (!holder || holder->ChildCount() == 0) return;
    Object& slope = holder->Child(0);
    if (const Ref<Collider2D> outline = slope.GetComponent<Collider2D>()) outline->SetTrigger(true);
    if (const Ref<PlatformComponent> surface = slope.GetComponent<PlatformComponent>()) {
        surface->AddCallBack.Subscribe(this, &BoSki::AddToPlatform);
        surface->RemoveCallBack.Subscribe(this, &BoSki::RemoveByPlatform);
    }
}

void BoSki::AddToPlatform(Unit& laid, PlatformComponent&) {
    // Laid again without being taken off, it keeps what it was before the first time.
    auto& before = wereTriggers_[laid.Entity().EngineId()];
    // By a second laying every flag already reads true, so saving again would lose the original
    // values.
    const bool first = before.empty();
    for (const Ref<Collider2D>& collider : laid.Entity().GetComponentsInChildren<Collider2D>(Inactive::kInclude)) {
        if (first) before.emplace_back(collider, collider->IsTrigger());
        collider->SetTrigger(true);
    }
}

void BoSki::RemoveByPlatform(Unit& taken, PlatformComponent&) {
    const auto found = wereTriggers_.find(taken.Entity().EngineId());
    if (found == wereTriggers_.end()) return;
    for (const auto& [collider, wasTrigger] : found->second) {
        if (collider) collider->SetTrigger(wasTrigger);
    }
    // Without the record, the next laying counts as a first one and saves fresh flags.
    wereTriggers_.erase(found);
}

}  // namespace rt
