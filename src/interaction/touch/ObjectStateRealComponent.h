#pragma once

#include "engine/scene/Object.h"
#include "interaction/touch/ObjectStateComponent.h"

namespace rt {

/// The unit-level companion of the touch state machine, on the unit's own object: the operations with which other
/// code drives a unit's touch state.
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
};

}  // namespace rt
