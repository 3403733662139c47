#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Roster.h"
#include "engine/core/Time.h"

namespace rt {

/// A service that calls `Advance(frame time)` on its members in one phase of every frame.
template <class T, Phase kPhase>
class Stepper : public Roster<T> {
public:
    Stepper() {
        Engine::Current().OnPhase(kPhase, [this] { this->ForEach([](T& member) { member.Advance(time::Delta()); }); });
    }
};

}  // namespace rt
