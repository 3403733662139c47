#include "interaction/touch/ObjectStateRealComponent.h"

#include "engine/core/Log.h"
#include "framework/assets/NamedReferences.h"

namespace rt {

void ObjectStateRealComponent::OnCreate() {
    ObjectStateComponent& machine = Machine();
    machine.Up.Subscribe(this, &ObjectStateRealComponent::OnUp);
    machine.DragBegin.Subscribe(this, &ObjectStateRealComponent::OnDragBegin);
}

ObjectStateComponent& ObjectStateRealComponent::Machine() {
    // Also before the unit's first activation: a creator may drive a unit that it has not placed yet.
    if (!component) component = GetComponent<NamedReferences>()->Get<ObjectStateComponent>("drag");
    return *component;
}

void ObjectStateRealComponent::SetNone() {
    log::Error("初始");
    Machine().SetNowstate(InputState::kNone);
}

void ObjectStateRealComponent::SetDrag() { Machine().SetNowstate(InputState::kDragBegin); }

void ObjectStateRealComponent::Fall() {
    log::Error("掉落");
    Machine().SetNowstate(InputState::kDragEnd);
}

}  // namespace rt
