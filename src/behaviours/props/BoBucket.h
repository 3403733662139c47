#pragma once

#include "engine/anim/Tween.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// A bucket of water: carried over an empty bathtub, it tips and fills the tub.
class BoBucket final : public BaseBehaviour {
public:
    Ref<Object> goTouch;  ///< Its collider is what must reach the tub.
    Ref<Object> goWater;

    void Fields(FieldVisitor& field) override {
        field("goTouch", goTouch);
        field("goWater", goWater);
    }

private:
    static constexpr float kTipDegrees = -60, kTipSeconds = 1;

    Sequence tilt_;

    void OnCreate() override;
    /// In every dragged frame.
    void PourOver();
};

}  // namespace rt
