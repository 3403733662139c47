/*
 * Counts down to a blink, shuts the eyes for `time_blink` seconds, then opens them and draws a new
 * wait. `isBlink` gates the countdown, while `blinking_` marks a blink in progress.
 */
#include "behaviours/props/ToothFaeryBlink.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace rt {

void ToothFaeryBlink::OnStart() {
    if (!eyeOpen || !eyeClose) return;
    OpenAndCount();
}

void ToothFaeryBlink::OnUpdate() {
    if (!isBlink) return;
    time -= time::Delta();
    if (time > 0) return;
    // Cleared before the blink, so that the countdown can't start a second one while the eyes are
    // shut.
    isBlink = false;
    Blink();
}

Routine ToothFaeryBlink::Blink() {
    blinking_ = true;
    EyeClose();
    co_await Seconds(time_blink);
    blinking_ = false;
    // Also when a tooth held over her stopped the blinking meanwhile: the later word wins.
    OpenAndCount();
}

void ToothFaeryBlink::OnDisable() {
    if (!blinking_) return;
    blinking_ = false;
    OpenAndCount();
}

void ToothFaeryBlink::OpenAndCount() {
    EyeOpen();
    isBlink = true;
    // With the default values the wait lies between 5 and 10 seconds.
    time = random::Range(TIME_MIN, TIME_MAX);
}

void ToothFaeryBlink::EyeOpen() {
    if (eyeOpen) eyeOpen->SetActive(true);
    if (eyeClose) eyeClose->SetActive(false);
}

void ToothFaeryBlink::EyeClose() {
    if (eyeOpen) eyeOpen->SetActive(false);
    if (eyeClose) eyeClose->SetActive(true);
}

}  // namespace rt
