/*
 * Runs the calls bound to a button: creation subscribes OnTouch to the touch objects, a touch goes
 * through onClick in order, and Run applies each call to the chairs under its target.
 */
#include "behaviours/ski/SkiLiftSpecial.h"

#include <array>

#include "behaviours/ski/SkiLift.h"
#include "behaviours/touch/TouchSubscription.h"
#include "engine/core/Log.h"

namespace rt {

std::span<const std::string_view> EnumNames(LiftOperation) {
    static constexpr std::array<std::string_view, 4> kNames{"Open", "Stop", "Speed", "DebugTest"};
    return kNames;
}

void SkiLiftSpecial::OnCreate() {
    for (const Ref<Object>& button : goTouchs) {
        if (button)
            touch::SubscribeEachTraced(button, touchType, {this, &SkiLiftSpecial::OnTouch}, Entity(),
                                       ObjectStateType::kNone);
    }
}

void SkiLiftSpecial::OnTouch() {
    for (const LiftCall& call : onClick) Run(call);
}

void SkiLiftSpecial::DebugTest() { log::Error("DebugTest"); }

void SkiLiftSpecial::Run(const LiftCall& call) {
    // Handled ahead of the target check, because this call needs no target.
    if (call.call == LiftOperation::DebugTest) {
        DebugTest();
        return;
    }
    if (!call.target) return;
    // Looked up afresh for each call and with inactive objects included, so hidden chairs are
    // opened, stopped or given a speed too.
    for (const Ref<SkiLift>& chair : call.target->GetComponentsInChildren<SkiLift>(Inactive::kInclude)) {
        switch (call.call) {
            case LiftOperation::Open: chair->Open(); break;
            case LiftOperation::Stop: chair->Stop(); break;
            case LiftOperation::Speed: chair->Speed(call.speed); break;
            case LiftOperation::DebugTest: break;
        }
    }
}

}  // namespace rt
