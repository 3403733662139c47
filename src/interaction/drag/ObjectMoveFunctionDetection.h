#pragma once

#include "engine/core/Event.h"
#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"
#include "interaction/touch/InputState.h"

namespace rt {

/// The hover rules of a dragged unit, asked from the scene level rather than by the unit's own drag. It keeps one
/// undo of its own, for the unit that it was last asked about.
class ObjectMoveFunctionDetection final : public BaseBehaviour {
public:
    static inline Ref<ObjectMoveFunctionDetection> Inst;

    Callback<> Act;   ///< Undoes the feedback that it gave last.
    Ref<Unit> Dunit;  ///< The unit that it was last asked about.

    /// Hover feedback for `unit`, acting only while it is dragged. True would mean that the drop is decided.
    bool OnExecute(Unit& unit, InputState state);

private:
    void OnCreate() override { Inst = this; }
};

}  // namespace rt
