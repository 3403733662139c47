#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "functions/cases/Case.h"
#include "functions/cases/ColliderData.h"

namespace rt {

class Object;

/// The rules that the function system shares: which case partners which, and the sets of cases and assets that the
/// touch road asks about. One for the run.
class FunctionRule {
public:
    /// Cases that a character reacts to while it holds the item in a hand.
    static constexpr std::array HumanCase{Case::kHeldMusic};
    /// Pair cases that place the dragged unit themselves, so that the drop does not lay it down.
    static constexpr std::array NotLaydownGame{Case::kHangOnRack,  Case::kManholeCover,   Case::kManhole,
                                               Case::kHead,        Case::kPutOnHead,      Case::kPutIntoMachine,
                                               Case::kFeedMachine, Case::kFeedToothFairy, Case::kPutAway};
    /// Assets whose drop first goes through the special drop rules: the ball and the scoreboard, the cupboards, the
    /// ticket dispenser and a few more.
    static constexpr std::array<std::int64_t, 12> SpecialId{1114, 1127, 1523, 1190, 1463, 1464,
                                                            1504, 1645, 1646, 1647, 1692, 2277};

    static FunctionRule& Inst();

    /// The case that the touched unit must own as a passive pair case to answer active pair case `caseNumber`: its
    /// partner. `Case::kNone` for a receptacle case, which answers a drop onto its owner. A number without a
    /// partner of its own is its own partner.
    static int GetColliderType(int caseNumber);
    static bool IsHumanCase(int caseNumber);
    static bool IsSpecialCase(std::int64_t assetId);
    /// True when the pair case has placed, hung or removed the dropped unit itself: the drop does not lay it down.
    static bool LayDownState(int caseNumber);

    /// The pair interpreter: the dragged or dropped unit `triggerGame`, with its case `case1`, meets `beTriggerGame`,
    /// which answers with `case2` (0 for a receptacle).
    static void FunctionScriptPut(Object& triggerGame, int case1, Object& beTriggerGame, int case2, TriggerType type);

    std::vector<int> testList;  ///< A start-up diagnostic: the start-up component logs its count and adds to it.
};

}  // namespace rt
