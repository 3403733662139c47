#include "behaviours/touch/TouchTypes.h"

#include "engine/core/Log.h"
#include "interaction/touch/ObjectStateComponent.h"

namespace rt {
namespace {

ObjectStateComponent::ObjectState* EventOf(ObjectStateComponent& touch, ObjectStateType type) {
    switch (type) {
        case ObjectStateType::kNone: return &touch.None;
        case ObjectStateType::kDown: return &touch.Down;
        case ObjectStateType::kUp: return &touch.Up;
        case ObjectStateType::kDragBegin: return &touch.DragBegin;
        case ObjectStateType::kDrag: return &touch.Drag;
        case ObjectStateType::kDragEnd: return &touch.DragEnd;
        case ObjectStateType::kUpdateNone: return &touch.UpdateNone;
        case ObjectStateType::kUpdateDrag: return &touch.UpdateDrag;
    }
    return nullptr;
}

}  // namespace

void SubscribeTouchTypes(Object& owner, const std::vector<Ref<Object>>& touchObjects,
                         const std::vector<ObjectStateType>& types, const std::function<void()>& handler, bool logged) {
    static const std::vector<ObjectStateType> kWhenEmpty{ObjectStateType::kNone};
    const std::vector<ObjectStateType>& listened = types.empty() ? kWhenEmpty : types;
    for (const Ref<Object>& touchObject : touchObjects) {
        const Ref<ObjectStateComponent> touch =
            touchObject ? touchObject->GetComponent<ObjectStateComponent>() : nullptr;
        if (!touch) continue;
        for (const ObjectStateType type : listened) {
            if (logged) {
                log::Debug("BoSke===>");
                log::Debug("{}", owner.Name());
            }
            ObjectStateComponent::ObjectState* event = EventOf(*touch, type);
            if (!event) continue;
            event->Subscribe(Ref<Instance>(&owner), [handler] { handler(); });
            if (!logged) continue;
            if (type == ObjectStateType::kDragBegin) log::Debug("ObjectStateType.DragBegin");
            if (type == ObjectStateType::kDragEnd) log::Debug("ObjectStateType.DragEnd");
        }
    }
}

}  // namespace rt
