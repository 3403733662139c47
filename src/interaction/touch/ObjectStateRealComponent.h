#pragma once

#include "engine/scene/Object.h"
#include "interaction/touch/ObjectStateComponent.h"

namespace rt {

/// The unit-level companion of the touch state machine, on the unit's own object: it plays the unit's own tap and
/// drag cases as the touch begins them, and offers the operations with which other code drives a unit's touch
/// state. It subscribes before the drag behaviour, so the unit's cases run first.
class ObjectStateRealComponent final : public Component {
public:
    Ref<ObjectStateComponent> component;  ///< The state machine on the unit's "drag" object.

    /// Back to `None`, as when a dragged unit is replaced by another.
    void SetNone();
    /// Starts a drag in the finger's place: `DragBegin` now, `Drag` at the next frame.
    void SetDrag();
    /// Lets go of the unit where it is, so that it drops onto whatever lies below.
    void Fall();

private:
    void OnCreate() override;
    ObjectStateComponent& Machine();
    /// The unit's tap cases, as a tap is released.
    void OnUp();
    /// Its drag cases, as a drag begins.
    void OnDragBegin();
};

}  // namespace rt
