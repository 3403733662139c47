#include "behaviours/props/TimerEventComponent.h"

#include <fmt/format.h>

#include <cmath>

#include "behaviours/props/TimerTouchEvent.h"
#include "engine/core/Time.h"

namespace rt {
namespace {

constexpr const char* kZero = "00:00:00";
constexpr const char* kFull = "59:59:99";

/// Halves to even, as the clock's display rounds.
long RoundEven(double value) { return std::lrint(value); }

}  // namespace

void TimerEventComponent::AddTimerEvent(TimerTouchEvent& stopwatch) { timerTouchEventArray.emplace_back(stopwatch); }

void TimerEventComponent::Ergodic(TimerTouchEvent& current) {
    for (const Ref<TimerTouchEvent>& other : timerTouchEventArray) {
        if (!other || other.Get() == &current) continue;
        other->Index(current.Index());
        other->BtnActivate();
    }
}

std::string TimerEventComponent::FormatTime(float seconds) const {
    const long whole = RoundEven(seconds);
    if (whole >= 3600) return kFull;
    const long hundredths = second >= 0.99f ? 99 : RoundEven(second * 100.0);
    return fmt::format("{:02}:{:02}:{:02}", whole / 60, whole % 60, hundredths);
}

std::string TimerEventComponent::EmptyTime() {
    time = 0;
    second = 0;
    return kZero;
}

void TimerEventComponent::OnFixedUpdate() {
    if (isActive) {
        second += time::Delta();
        if (second >= 1) {
            time += second;
            second = 0;
        }
    }
    // The clock shows itself on every stopwatch once it has moved: a stopwatch that read it in its own step would
    // be a step behind the others whenever its step came before the clock's.
    const std::string shown = FormatTime(time);
    for (const Ref<TimerTouchEvent>& stopwatch : timerTouchEventArray) {
        if (stopwatch) stopwatch->SetText(shown);
    }
}

}  // namespace rt
