#pragma once

#include <cstdint>

#include "engine/core/Clock.h"

namespace rt::time {

inline constexpr float kFixedStep = 0.02f;
/// After a stall the game goes on from where it was, instead of jumping ahead.
inline constexpr float kLongestFrame = 0.1f;

/// Seconds that this frame stands for, never 0; `kFixedStep` inside a fixed step.
float Delta();
/// The sum of all frame times so far.
double Elapsed();
std::int64_t FrameCount();
TimeOfDay LocalTime();

/// 0 for no limit.
void SetTargetFrameRate(int framesPerSecond);

}  // namespace rt::time
