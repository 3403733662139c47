#pragma once

#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"

namespace rt {

/// The record, on the root object, of the unit that the finger drags: set at pick-up and whenever the dragged unit
/// is replaced by another, cleared at put-down.
class OperationUnitComponent final : public BaseBehaviour {
public:
    static inline Ref<OperationUnitComponent> Inst;

    Ref<Unit> unit;

private:
    void OnCreate() override { Inst = this; }
};

}  // namespace rt
