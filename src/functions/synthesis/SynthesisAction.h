#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/Routine.h"
#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"
#include "interaction/touch/InputState.h"

namespace rt {

class FunctionSprite;

/// The function system's handler of an ordinary drop, on the root object: it runs what a drop can set off, in a
/// fixed order (the tilt's end, a gem let go over its box, special drop rules, synthesis, the unit's drag cases, the
/// pair under the unit), and says whether the drop is consumed, so that the unit is not laid down.
class SynthesisAction final : public BaseBehaviour {
public:
    static inline Ref<SynthesisAction> Inst;

    /// True when the drop is consumed: the unit stays where this left it, or is gone.
    bool OnExecute(Unit& unit, InputState inputState);
    /// Plays the unit's eating effect for `ScaleTime` seconds, at that speed; nothing while it already plays.
    void EatEffectPlay(Unit& unit, float ScaleTime, bool loop);

private:
    void OnCreate() override { Inst = this; }

    /// The units that the dropped unit's drag box overlaps, or that lie below it within `distance`; hits on the
    /// unit itself, on what it carries and on a character's grabbing hands are left out.
    static std::vector<RaycastHit> CastAround(Unit& unit);
    static std::vector<RaycastHit> CastBelow(Unit& unit, float distance);
    static std::vector<RaycastHit> Cast(Unit& unit, Vec2 direction, float distance);

    /// A gem let go over a gem box goes into it. In a job file of its own: gems and their box are props.
    static bool PutGemInBox(Unit& unit);
    static bool PlaySpecialRule(Unit& unit);
    static bool Combine(Unit& unit);
    /// Whether the drop onto the hit unit combined the two.
    static bool CombineWith(Unit& unit, Unit& below);
    static void PlayDragCases(Unit& unit);
    /// Nothing when no pair of cases links the unit with one below it; otherwise whether that case keeps it.
    static std::optional<bool> PlayPairBelow(Unit& unit);
    static void LogAround(Unit& unit);

    Routine HideEffect(Ref<FunctionSprite> sprites, float seconds);
};

}  // namespace rt
