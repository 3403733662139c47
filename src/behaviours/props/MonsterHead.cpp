/*
 * Shows the shut eye when the blink timer falls due and lets a routine open it again later.
 */
#include "behaviours/props/MonsterHead.h"

#include "interaction/characters/Blink.h"

namespace rt {

void MonsterHead::OnCreate() { time = blink::FirstWait(); }

void MonsterHead::OnUpdate() {
    if (isSleep || !eye || eyes.empty() || !blink::Due(time)) return;
    CloseEye(blink::kShutSeconds);
}

void MonsterHead::ShowEye(int which) {
    // A list with a single sprite has no index 1, so shutting leaves the picture unchanged.
    if (eye && which < static_cast<int>(eyes.size())) eye->sprite = eyes[which];
}

void MonsterHead::CloseEye(float second) {
    ShowEye(kShut);
    OpenEyeAfter(second);
}

Routine MonsterHead::OpenEyeAfter(float second) {
    co_await Seconds(second);
    if (!isSleep) ShowEye(kOpen);
}

}  // namespace rt
