// A folded garment that is picked up unfolds: its hanging form takes its place under the finger and goes on with the
// drag.
#include "framework/assets/NamedReferences.h"
#include "framework/core/Game.h"
#include "framework/units/GameObjectPool.h"
#include "framework/units/UnitManager.h"
#include "interaction/drag/ObjectDragRealComponent.h"
#include "interaction/drag/OperationUnitComponent.h"
#include "interaction/dress/DressConfigComponent.h"
#include "interaction/surfaces/UnitParts.h"
#include "interaction/touch/MouseEvent.h"
#include "interaction/touch/ObjectStateRealComponent.h"
#include "interaction/touch/TouchEvent.h"

namespace rt {

// Runs as the last step of `StateChangeDragBegin`, when the folded unit has already left its
// surface and been recorded as the one in operation; a step added after that call must not count
// on the folded unit still being there.
void ObjectDragRealComponent::UnfoldInTheFinger() {
    const Ref<DressConfigComponent> table = Game::Manager<DressConfigComponent>();
    Unit& folded = OwnUnit();
    const std::int64_t id = unit_parts::TemplateIdOf(folded);
    const DressConfig* row = table ? table->IdToConfig(static_cast<int>(id)) : nullptr;
    // A unit without a row, or whose row names another id as `fold`, simply goes on being dragged
    // as it is.
    if (!row || row->fold != id || !UnitManager::Inst) return;

    // Taken before the removal, because the hanging form has to appear at this spot.
    const Vec3 at = folded.Position();
    if (const Ref<ObjectStateRealComponent> touch = folded.GetComponent<ObjectStateRealComponent>()) touch->SetNone();
    UnitManager::Inst->Remove(folded);
    const Ref<Unit> hanging = UnitManager::Inst->Create(row->hitch);
    if (!hanging) return;
    hanging->Init(true);
    // The parent comes first, so that changing it cannot disturb the position set next.
    hanging->Entity().SetParent(GameObjectPool::Parent());
    hanging->SetPosition(at);

    Object& grip = *hanging->GetComponent<NamedReferences>()->Get<Object>("drag");
    grip.GetComponent<MouseEvent>()->MouseDown();
    hanging->GetComponent<ObjectStateRealComponent>()->SetDrag();
    if (TouchEvent::Inst) TouchEvent::Inst->HandToDrag(grip);
    // Replaces the folded unit that pick-up recorded here; `StateChangeDragEnd` clears it.
    if (OperationUnitComponent::Inst) OperationUnitComponent::Inst->unit = hanging;
}

}  // namespace rt
