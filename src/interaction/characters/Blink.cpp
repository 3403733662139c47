/*
 * Times blinks with a wait that the caller keeps: Due counts it down, and the call after it runs
 * out draws a new one and returns true.
 */
#include "interaction/characters/Blink.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace rt::blink {
namespace {

constexpr int kFirstLeast = 3, kFirstMost = 9;
constexpr float kLeast = 3, kMost = 10;

}  // namespace

float FirstWait() { return static_cast<float>(random::Range(kFirstLeast, kFirstMost + 1)); }

bool Due(float& wait) {
    if (wait > 0) {
        wait -= time::Delta();
        return false;
    }
    wait = random::Range(kLeast, kMost);
    return true;
}

}  // namespace rt::blink
