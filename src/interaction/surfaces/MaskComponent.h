#pragma once

#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"

namespace rt {

/// Marks a unit's front part. No rule reads it.
class MaskComponent final : public BaseBehaviour {
public:
    Ref<Unit> unit;

private:
    void OnCreate() override { unit = Entity().GetComponentInParent<Unit>(); }
};

}  // namespace rt
