#pragma once

#include "behaviours/touch/TouchSubscription.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Puts a part at a marker at once when its touch object is tapped.
class BoOncePos final : public BaseBehaviour {
public:
    Ref<Object> goTarget;
    Ref<Object> goTouch;
    Ref<Object> effectPosTarget;  ///< The marker.

    void Fields(FieldVisitor& field) override {
        field("goTarget", goTarget);
        field("goTouch", goTouch);
        field("effectPosTarget", effectPosTarget);
    }

    /// Moves `goTarget` to the world point `pos`; `target` is there for callers' symmetry and not used.
    void Play(Ref<Object> /*target*/, Vec3 pos) {
        if (goTarget) goTarget->SetPosition(pos);
    }

private:
    void OnCreate() override { touch::Subscribe(goTouch, ObjectStateType::kUp, {this, &BoOncePos::OnTouchUp}); }
    void OnTouchUp() {
        if (effectPosTarget) Play(goTarget, effectPosTarget->Position());
    }
};

}  // namespace rt
