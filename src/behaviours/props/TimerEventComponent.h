#pragma once

#include <string>
#include <vector>

#include "framework/core/BaseBehaviour.h"

namespace rt {

class TimerTouchEvent;

/// The one clock that the stopwatches of a room share, and the list of those stopwatches; it lives on the root
/// object (see `scene_registry`). At each fixed step it counts on while running and shows its time on every
/// stopwatch.
class TimerEventComponent final : public BaseBehaviour {
public:
    float time = 0;    ///< Whole seconds counted.
    float second = 0;  ///< The running fraction of the current second.
    bool isActive = false;
    std::vector<Ref<TimerTouchEvent>> timerTouchEventArray;  ///< In the order in which they joined.

    void Fields(FieldVisitor& field) override {
        field("Timer", time);
        field("second", second);
        field("isActive", isActive);
    }

    /// Starts or stops the clock.
    void Play() { isActive = !isActive; }
    void AddTimerEvent(TimerTouchEvent& stopwatch);
    /// Every other stopwatch shows the same button as `current`.
    void Ergodic(TimerTouchEvent& current);
    /// Minutes, seconds and hundredths, as "01:01:50"; the hundredths are those of the running second. An hour or
    /// more shows "59:59:99".
    std::string FormatTime(float seconds) const;
    /// Back to zero; the clock runs on or stays stopped.
    std::string EmptyTime();

private:
    void OnFixedUpdate() override;
};

}  // namespace rt
