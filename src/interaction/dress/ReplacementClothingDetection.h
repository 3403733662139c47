#pragma once

#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"
#include "interaction/touch/InputState.h"

namespace rt {

/// The clothes hangers' drop handler, on the root object: a garment's hanging form let go over a clothes hanger
/// hangs on its hook, unless something hangs there already. The default drop asks it first of the scene-wide drop
/// handlers.
class ReplacementClothingDetection final : public BaseBehaviour {
public:
    static inline Ref<ReplacementClothingDetection> Inst;

    /// True when it has hung the garment, so that the drop needs nothing more.
    bool OnExecute(Unit& unit, InputState inputState);

private:
    void OnCreate() override { Inst = this; }
};

}  // namespace rt
