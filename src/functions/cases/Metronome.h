#pragma once

#include "engine/core/Time.h"

namespace rt {

/// Beats at fixed moments from its start, whatever the frame rate, so that a routine of many short steps lasts as
/// long as its steps add up to: `for (int beat = 1; ...; ++beat) { while (!steps.Due(beat)) co_await NextFrame(); }`.
class Metronome {
public:
    explicit Metronome(float interval) : start_(time::Elapsed()), interval_(interval) {}

    /// Whether beat `beat`, counted from 1, has come.
    bool Due(int beat) const { return time::Elapsed() - start_ >= static_cast<double>(interval_) * beat; }

private:
    double start_;
    float interval_;
};

}  // namespace rt
