#pragma once

#include <cstdint>
#include <vector>

#include "behaviours/touch/TouchSubscription.h"
#include "engine/anim/Tween.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Makes, one a tap, a unit of each template of a list in turn, at a marker and beside it; past the end of the list
/// taps do nothing.
class BoCreateArr final : public BaseBehaviour {
public:
    Ref<Object> goTouch;
    std::vector<std::int64_t> assetIdArr;
    int count = 0;  ///< How many taps have been used.
    Ref<Object> transPos;
    float durationTime = 0.2f;
    Sequence seq;

    void Fields(FieldVisitor& field) override {
        field("goTouch", goTouch);
        field("assetIdArr", assetIdArr);
        field("count", count);
        field("transPos", transPos);
        field("durationTime", durationTime);
    }

    void Play(std::int64_t id, Ref<Object> at);

private:
    void OnCreate() override { touch::Subscribe(goTouch, ObjectStateType::kUp, {this, &BoCreateArr::OnTouchUp}); }
    void OnTouchUp() {
        if (count < 0 || count >= static_cast<int>(assetIdArr.size())) return;
        Play(assetIdArr[count], transPos);
        ++count;
    }
};

}  // namespace rt
