/*
 * Connects handlers to the events of a touch object. The list versions go through `Subscribe` for
 * each entry, which finds the state component and asks `EventOf` for the event that belongs to the
 * type. What cannot be resolved is passed over quietly. Two small helpers give the pointer's place
 * and play an effect.
 */
#include "behaviours/touch/TouchSubscription.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "framework/fx/EffectsManager.h"
#include "interaction/touch/InputHelper.h"
#include "interaction/touch/ObjectStateComponent.h"

namespace rt::touch {

// The pointer leads into `state` itself, so it is good only as long as that component lives. A
// type added to the enum needs a case here, or subscribing to it gives false.
Event<>* EventOf(ObjectStateComponent& state, ObjectStateType type) {
    switch (type) {
        case ObjectStateType::kNone: return &state.None;
        case ObjectStateType::kDown: return &state.Down;
        case ObjectStateType::kUp: return &state.Up;
        case ObjectStateType::kDragBegin: return &state.DragBegin;
        case ObjectStateType::kDrag: return &state.Drag;
        case ObjectStateType::kDragEnd: return &state.DragEnd;
        case ObjectStateType::kUpdateNone: return &state.UpdateNone;
        case ObjectStateType::kUpdateDrag: return &state.UpdateDrag;
    }
    return nullptr;
}

bool Subscribe(Ref<Object> goTouch, ObjectStateType type, Callback<> handler) {
    if (!goTouch) return false;
    const Ref<ObjectStateComponent> state = goTouch->GetComponent<ObjectStateComponent>();
    if (!state) return false;
    Event<>* event = EventOf(*state, type);
    if (!event) return false;
    event->Subscribe(std::move(handler));
    return true;
}

// An entry listed twice subscribes the handler twice, so it then runs twice for one event. Each
// call gets its own copy of the handler.
void SubscribeEach(Ref<Object> goTouch, const std::vector<ObjectStateType>& types, Callback<> handler,
                   ObjectStateType whenEmpty) {
    if (types.empty()) {
        Subscribe(goTouch, whenEmpty, handler);
        return;
    }
    for (const ObjectStateType type : types) Subscribe(goTouch, type, handler);
}

void SubscribeEachTraced(Ref<Object> goTouch, const std::vector<ObjectStateType>& types, Callback<> handler,
                         const Object& owner, ObjectStateType whenEmpty) {
    // Checked before the loop so that an object which cannot hear leaves no trace lines. The empty
    // list below subscribes without writing any either.
    if (!goTouch || !goTouch->GetComponent<ObjectStateComponent>()) return;
    if (types.empty()) {
        Subscribe(goTouch, whenEmpty, handler);
        return;
    }
    for (const ObjectStateType type : types) {
        log::Debug("BoSke===>");
        log::Debug("{}", owner.Name());
        Subscribe(goTouch, type, handler);
        if (type == ObjectStateType::kDragBegin) log::Debug("ObjectStateType.DragBegin");
        if (type == ObjectStateType::kDragEnd) log::Debug("ObjectStateType.DragEnd");
    }
}

Vec3 PointerInWorld() {
    Vec3 point = InputHelper::GetWorldPoint();
    // Flattened so that callers can use the point as a position in the plane of the scene.
    point.z = 0;
    return point;
}

void PlayEffect(const std::string& effect, Vec3 at) {
    // Without an effects manager the call does nothing.
    if (EffectsManager::Inst) EffectsManager::Inst->Play(effect, at);
}

}  // namespace rt::touch
