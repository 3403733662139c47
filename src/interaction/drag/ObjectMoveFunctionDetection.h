#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/Physics.h"
#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"
#include "interaction/touch/InputState.h"

namespace rt {

class PlayerComponent;

/// The hover rules of a dragged unit, asked from the scene level rather than by the unit's own drag. It keeps one
/// undo of its own, for the unit that it was last asked about.
class ObjectMoveFunctionDetection final : public BaseBehaviour {
public:
    static inline Ref<ObjectMoveFunctionDetection> Inst;

    Callback<> Act;   ///< Undoes the feedback that it gave last.
    Ref<Unit> Dunit;  ///< The unit that it was last asked about.

    /// Hover feedback for `unit`, acting only while it is dragged, then its own drag cases. True when a pair case
    /// under it has placed it, so that it is not to be laid down.
    bool OnExecute(Unit& unit, InputState state);

private:
    void OnCreate() override { Inst = this; }
    /// What lies under the drag collider, where the collider's offset puts it.
    static std::vector<RaycastHit> Contacts(const Collider2D& drag);
    /// The pair case between the two units, played as the one is dragged over the other; none when they have none.
    static std::optional<int> PlayPair(Unit& dragged, Unit& other);
    static void PlayOwnDragCases(Unit& unit);
    /// The feedback of a character whose body part the dragged unit touches; true when it gave some. A drink held
    /// to a mouth is drunk, and dyes nobody from here.
    bool AnswerCharacter(PlayerComponent& character, const Collider2D& part, Unit& dragged);
};

}  // namespace rt
