#pragma once

#include <cstdint>

#include "behaviours/touch/TouchSubscription.h"
#include "engine/anim/Tween.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Makes a new unit of one template at a marker, a moment after a tap; a parent with a surface takes it on.
class BoCreate final : public BaseBehaviour {
public:
    Ref<Object> goTouch;
    std::int64_t assetId = 0;
    Ref<Object> parent;
    Ref<Object> transPos;
    float durationTime = 0.2f;
    Sequence seq;

    void Fields(FieldVisitor& field) override {
        field("goTouch", goTouch);
        field("assetId", assetId);
        field("parent", parent);
        field("transPos", transPos);
        field("durationTime", durationTime);
    }

    /// A tap during the wait does not cancel it: both units come.
    void Play(std::int64_t id, Ref<Object> pare, Ref<Object> at);

private:
    void OnCreate() override { touch::Subscribe(goTouch, ObjectStateType::kUp, {this, &BoCreate::OnTouchUp}); }
    void OnTouchUp() { Play(assetId, parent, transPos); }
};

}  // namespace rt
