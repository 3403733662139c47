/*
 * Runs a unit's touch from two sides: the relay's press and release set states at once, and the
 * frame update turns a held or moved press into a drag. They meet in `nowstate`, which is changed
 * through `SetNowstate` so that the matching event fires with it.
 */
#include "interaction/touch/ObjectStateComponent.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "framework/core/Init.h"
#include "framework/units/Item.h"
#include "interaction/touch/InputHelper.h"
#include "interaction/touch/MouseEvent.h"

namespace rt {

void ObjectStateComponent::OnCreate() {
    MouseEvent& relay = Entity().AddComponent<MouseEvent>();
    relay.onDownEvent = {this, &ObjectStateComponent::OnDown};
    relay.onUpEvent = {this, &ObjectStateComponent::OnUp};
}

void ObjectStateComponent::SetNowstate(InputState state) {
    if (Scene::Current().Name() != Init::kSceneName || !IsAlive()) return;
    const Ref<Item> item = Entity().GetComponentInParent<Item>();
    if (!item) return;
    // Stored before the event fires, so a listener reads the new state, and a state that it sets
    // itself is not overwritten afterwards.
    nowstate = state;
    log::Debug("{}", item->Entity().Name());
    log::Debug("{}", Entity().Name());
    log::Debug("{}", NameOf(state));
    switch (state) {
        case InputState::kNone: None(); break;
        case InputState::kDown: Down(); break;
        case InputState::kUp: Up(); break;
        case InputState::kDragBegin: DragBegin(); break;
        case InputState::kDrag: Drag(); break;
        case InputState::kDragEnd: DragEnd(); break;
    }
}

void ObjectStateComponent::OnDown(Object&) {
    time = 0;
    SetNowstate(InputState::kDown);
    // The press's listeners run before the press point is taken.
    mouseDownPos = InputHelper::GetScreenPoint();
}

void ObjectStateComponent::OnUp(Object&) {
    // Read before the next line replaces the state; it decides between drop and tap.
    const bool dragged = nowstate == InputState::kDrag || nowstate == InputState::kDragBegin;
    SetNowstate(dragged ? InputState::kDragEnd : InputState::kUp);
    SetNowstate(InputState::kNone);
}

void ObjectStateComponent::OnUpdate() {
    // Each stage reads the state afresh, so that a listener that changes it is followed in the same frame.
    if (nowstate == InputState::kDown) {
        time += time::Delta();
        const Vec3 moved = InputHelper::GetScreenPoint() - mouseDownPos;
        // Filling the clock makes the next test pass: a move of 1 pixel gives 1 > 0.0001, and the
        // drag begins without the wait.
        if (glm::dot(moved, moved) > kDragMoveSquared) time = timer;
        if (time >= timer) SetNowstate(InputState::kDragBegin);
    }
    // A hold that reaches 0.8 seconds can thus fire `DragBegin`, `Drag` and `UpdateDrag` in one
    // frame.
    if (nowstate == InputState::kDragBegin) SetNowstate(InputState::kDrag);
    if (nowstate == InputState::kDrag) {
        UpdateDrag();
    } else if (nowstate == InputState::kNone) {
        UpdateNone();
    }
}

}  // namespace rt
