/*
 * Creates a unit through the unit manager, places it, and then hands it either to the parent's
 * platform or to the general child sorting. Without a manager, or when no unit comes back, it ends
 * early and touches neither.
 */
#include "behaviours/touch/CreateUnitAt.h"

#include "framework/units/Unit.h"
#include "framework/units/UnitManager.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/PlatformHelper.h"

namespace rt {

void CreateUnitAt(std::int64_t id, Ref<Object> parent, Ref<Object> at) {
    if (!UnitManager::Inst) return;
    UnitManager::Inst->Add(id);
    const Ref<Unit> unit = UnitManager::Inst->Create(id);
    if (!unit) return;
    unit->Init(true);
    Object& made = unit->Entity();
    made.SetParent(parent);
    // Placed after the change of parent, so that the marker has the last word on the position.
    if (at) made.SetPosition(at->Position());
    const Ref<PlatformComponent> surface = parent ? parent->GetComponent<PlatformComponent>() : nullptr;
    if (surface) {
        surface->Add(unit);
    } else {
        PlatformHelper::SortChild(*unit);
    }
}

}  // namespace rt
