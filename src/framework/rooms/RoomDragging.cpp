// The room's two calls into dragging, which belongs to the layer above: they stand in a file of their own and keep
// its headers out of the rooms'.
#include "framework/rooms/SceneManager.h"
#include "framework/units/UnitManager.h"
#include "interaction/drag/ObjectDragRealComponent.h"
#include "interaction/drag/ObjectLayDownComponent.h"

namespace rt {

void SceneManager::RemoveComponent() {
    for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
        if (!unit) continue;
        const Ref<ItemStateComponent> state = unit->GetComponent<ItemStateComponent>();
        if (state && state->isSceneDrag) continue;
        if (const Ref<ObjectLayDownComponent> drop = unit->GetComponent<ObjectLayDownComponent>()) DestroyNow(drop);
        if (const Ref<ObjectDragRealComponent> drag = unit->GetComponent<ObjectDragRealComponent>()) DestroyNow(drag);
    }
}

void SceneManager::LandAllInFlight() { ObjectDragRealComponent::LandAllInFlight(); }

}  // namespace rt
