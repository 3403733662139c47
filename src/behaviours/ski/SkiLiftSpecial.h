#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "framework/core/BaseBehaviour.h"
#include "interaction/touch/InputState.h"

namespace rt {

/// What a call of a lift button does to the chairs under its target.
enum class LiftOperation { Open = 0, Stop = 1, Speed = 2, DebugTest = 3 };
std::span<const std::string_view> EnumNames(LiftOperation);

/// One call that a template binds to a lift button: an operation on every chair under `target`, or the button's own
/// `DebugTest`.
struct LiftCall {
    Ref<Object> target;
    LiftOperation call = LiftOperation::DebugTest;
    float speed = 2;  ///< For `Speed`.

    void Fields(FieldVisitor& field) {
        field("target", target);
        field("call", call);
        field("speed", speed);
    }
};

/// A button by the lift that does nothing by itself: a touch runs whatever its template bound to `onClick`.
class SkiLiftSpecial final : public BaseBehaviour {
public:
    std::vector<Ref<Object>> goTouchs;
    std::vector<ObjectStateType> touchType;
    std::vector<LiftCall> onClick;

    void Fields(FieldVisitor& field) override {
        field("goTouchs", goTouchs);
        field("touchType", touchType);
        field("onClick", onClick);
    }

    void OnTouch();
    /// A call for templates to bind while they are being made.
    void DebugTest();

private:
    void Run(const LiftCall& call);

    void OnCreate() override;
};

}  // namespace rt
