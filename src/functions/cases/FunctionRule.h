#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/VideoClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "functions/cases/Case.h"
#include "functions/cases/ColliderData.h"

namespace rt {

class Object;
class Unit;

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

    /// The own-case interpreter: what case `caseNumber` of the unit on `target` does at that touch moment.
    static void FunctionScriptPut(Object& target, int caseNumber, TriggerType moment);
    /// The case numbers that the own-case interpreter plays, and those that the pair interpreter plays on the first
    /// and the second side, leaving out the cases that only write a line.
    static std::vector<int> PlayedOwnCases();
    static std::vector<int> PlayedFirstCases();
    static std::vector<int> PlayedSecondCases();

    /// A new unit of that asset at `position` in the room. With `layDown` it drops onto what lies below a moment
    /// later; without, it goes into the finger that is down, as if picked up. Nothing for an asset without a pool.
    static Ref<Unit> Creative(Vec3 position, std::int64_t assetId, bool layDown);
    /// A character's reaction to an item that it holds or sits with; gives what ends it when the item leaves.
    static Callback<> PlayHuman(int caseNumber, Unit& human, Unit& trigger);
    /// The drop rules of a few assets: the dropped `TGame` of asset `id` over `BGame` of asset `targetId`. Nothing
    /// when no rule applies; otherwise whether the drop is consumed.
    static std::optional<bool> SpecialRule(std::int64_t id, Object& TGame, std::int64_t targetId,
                                           const Ref<Object>& BGame);
    /// The splash effect at the x and y of `part`.
    static void PlaySkeleton(Vec3 part);
    static void PlaySkeletonById(const std::string& id, Vec3 part, float scale);
    /// A picture below "Picture/" in the built-in resources, loaded once a run; nothing when there is none.
    static Ref<Sprite> GetPicture(const std::string& name);
    /// A template below "Shader/" in the built-in resources, loaded once a run; nothing when there is none.
    static Ref<Object> GetGame(const std::string& name);
    /// The clips of names joined by '&', in that order; each name is loaded once a run.
    static std::vector<Ref<AudioClip>> GetMusic(const std::string& musicName);
    /// A film below "Picture/" in the built-in resources, loaded once a run; nothing when there is none.
    static Ref<VideoClip> GetVideoClip(const std::string& name);

    /// The pair interpreter: the dragged or dropped unit `triggerGame`, with its case `case1`, meets `beTriggerGame`,
    /// which answers with `case2` (0 for a receptacle).
    static void FunctionScriptPut(Object& triggerGame, int case1, Object& beTriggerGame, int case2, TriggerType type);

    std::vector<int> testList;  ///< A start-up diagnostic: the start-up component logs its count and adds to it.
    std::unordered_map<std::string, Ref<Sprite>> AllLoad;       ///< The pictures loaded so far, missing ones included.
    std::unordered_map<std::string, Ref<Object>> AllGame;       ///< The templates loaded so far, missing ones included.
    std::unordered_map<std::string, Ref<AudioClip>> MusicClip;  ///< The clips loaded so far, missing ones included.
    std::unordered_map<std::string, Ref<VideoClip>> AllClip;    ///< The films loaded so far, missing ones included.
};

}  // namespace rt
