#pragma once

#include <vector>

#include "engine/anim/Tween.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// How a caller asks a unit to move. Every mode moves the same way.
enum class MoveMode { None = 0, Lerp = 1, MoveTowards = 2 };

/// Carries a dropped unit to where it lands, then runs what the landing does there.
class MoveComponent final : public BaseBehaviour {
public:
    std::vector<Callback<>> onMoveEnds;  ///< Run on arrival, in order, then forgotten.
    Tween currentTween;

    /// Puts the unit at `from` and glides it to `to`. A move still running stops where it is and runs its
    /// arrival actions at once.
    void StartTo(Vec3 from, Vec3 to, MoveMode mode);
    /// Adds an action to run on arrival at the move just started.
    void onMoveEnd(Callback<> action) { onMoveEnds.push_back(std::move(action)); }

private:
    static constexpr float kMoveSeconds = 0.2f;

    void Arrive();
};

}  // namespace rt
