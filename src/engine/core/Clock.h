#pragma once

namespace rt {

struct TimeOfDay {
    int hour = 0, minute = 0;
};

/// Where the engine's time comes from.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since some fixed moment.
    virtual double Now() = 0;
    /// Returns when the frame that began at `frameStart` has had its share of a second. 0 frames a second: no limit.
    virtual void FinishFrame(double frameStart, int framesPerSecond) = 0;
    virtual TimeOfDay LocalTime() = 0;
};

class SystemClock final : public Clock {
public:
    double Now() override;
    void FinishFrame(double frameStart, int framesPerSecond) override;
    TimeOfDay LocalTime() override;
};

/// Time that passes only between frames, by the same step whatever the target frame rate.
class VirtualClock final : public Clock {
public:
    double frameSeconds = 1.0 / 60;
    TimeOfDay localTime{10, 10};

    double Now() override { return now_; }
    void FinishFrame(double, int) override { now_ += frameSeconds; }
    TimeOfDay LocalTime() override { return localTime; }

private:
    double now_ = 0;
};

}  // namespace rt
