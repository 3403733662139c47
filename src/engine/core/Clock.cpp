/*
 * Takes frame times from the steady clock, which setting the system's time does not move, and the
 * time of day from local time.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace rt {

using FloatSeconds = std::chrono::duration<double>;

double SystemClock::Now() { return FloatSeconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

void SystemClock::FinishFrame(double frameStart, int framesPerSecond) {
    // Once the frame's share is used up the wait is negative and returns at once.
    if (framesPerSecond > 0) std::this_thread::sleep_for(FloatSeconds(frameStart + 1.0 / framesPerSecond - Now()));
}

TimeOfDay SystemClock::LocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min};
}

}  // namespace rt
