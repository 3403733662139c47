#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "interaction/touch/InputState.h"

namespace rt {

/// A unit's touch state machine, on its drag collider: turns the picker's press and release into the eight touch
/// events. A press let go early is a tap (`Up`); one held for `timer` seconds or moved is a drag (`DragBegin`,
/// `Drag`, then `UpdateDrag` in every frame); letting go of a drag is a drop (`DragEnd`). Every release ends in
/// `None`.
///
/// State changes act only in the game's own scene and below an `Item`; elsewhere they are ignored without a word,
/// while the per-frame events go on.
class ObjectStateComponent final : public Component {
public:
    using ObjectState = Event<>;

    float time = 0;        ///< How long the current press has been held, in seconds.
    float timer = 0.8f;    ///< How long a press is held still before it becomes a drag.
    Vec3 mouseDownPos{0};  ///< The pointer at the press, in screen pixels.
    InputState nowstate = InputState::kNone;

    /// Each fires when the state of its name is set, also when the state had that value already.
    ObjectState None, Down, Up, DragBegin, Drag, DragEnd;
    /// In every frame in the state `None`, and in the state `Drag`.
    ObjectState UpdateNone, UpdateDrag;

    void Fields(FieldVisitor& field) override { field("timer", timer); }

    InputState Nowstate() const { return nowstate; }
    /// Sets the state and fires its event.
    void SetNowstate(InputState state);

    /// The relay's press.
    void OnDown(Object&);
    /// The relay's release: a drop from `Drag`, or from a `DragBegin` that has not yet become one; otherwise a tap.
    void OnUp(Object&);

private:
    /// The least squared move, in screen pixels, that makes a press a drag at once: 0.01 pixels.
    static constexpr float kDragMoveSquared = 0.0001f;

    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace rt
