#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "framework/config/ConfigRecords.h"
#include "framework/core/BaseBehaviour.h"
#include "functions/cases/ColliderData.h"

namespace rt {

class FunctionCompent;
class Unit;

/// The function system's manager on the root object: the case table of every item type, the current room's units
/// that have cases, and the matching that the touch road asks for at each touch moment.
class FunctionManager final : public BaseBehaviour {
public:
    /// From asset id to that asset's cases, in the order of its row.
    using CaseTable = std::unordered_map<std::int64_t, std::vector<ColliderData>>;

    /// A pair of cases that links a dragged unit with the one it touches.
    struct CasePair {
        int CaseClick = 0;   ///< The dragged side's active pair case.
        int TargetCase = 0;  ///< Its partner, which the touched side owns as a passive pair case.
    };

    static inline Ref<FunctionManager> Inst;

    CaseTable Data;  ///< Built at the first update, then kept for the run.
    /// The function state of the room's units that received cases, in the order they did. Entries stay until the
    /// next room loads, so some may be gone.
    std::vector<Ref<FunctionCompent>> CaseGame;

    /// Adds the cases of `rows` to `table`. A row whose id the table holds already is skipped. Throws at the first
    /// element that is not a whole number or has no parameter or music beside it; rows read before keep their cases.
    static void BuildCaseTable(const std::vector<FixedConfig>& rows, CaseTable& table);

    /// Gives every unit of the room its cases and prepares each case once; `isReload` when the room came from its
    /// save, whose alternative forms are then linked again.
    void InstanGame(bool isReload);
    /// The cases of a unit made during play; one that has its cases already keeps them and their state.
    void InstanGame(Unit& unit);
    /// The cases of a unit made for `father`: a case that names the owner's asset makes each the other's form.
    void InstanGame(Unit& unit, Object& father);
    /// The cases of the wrapped or frozen form of `father`, which then points back to it.
    void InstanGameGifGame(Object& unit, Object& father);
    void InstanGameIceGame(Object& unit, Object& father);

    /// Forgets the live function units; the room loader calls it before a room's units are made.
    void ClearData() { CaseGame = {}; }

    /// The unit's case numbers of that kind, in its order, repeats kept; none for an object without cases.
    std::vector<int> OwnPlay(const Object& ownGame, int caseKind) const;
    /// Plays each of the unit's cases in turn, at that touch moment.
    void PlayOwn(Object& trigger, const std::vector<int>& cases, TriggerType type);

    /// The pair of cases that links the dragged asset with the touched one: an active pair case of a live, active
    /// unit of `ownId` whose partner a live unit of `targetId` owns as a passive pair case. Units are matched by
    /// asset, so any unit of either asset answers for all of them.
    std::optional<CasePair> IsTargetID(std::int64_t ownId, std::int64_t targetId) const;
    /// Whether a live function unit of asset `target` owns passive pair case `targetCase`.
    bool GetTargetFunctionType(std::int64_t target, int targetCase) const;
    /// Plays the pair case `bCase` of the dragged or dropped unit `beTrigger` with the unit `trigger` that it meets,
    /// which answers with `caseNumber`.
    void Play(Object& beTrigger, int bCase, Object& trigger, int caseNumber, TriggerType type);

    /// The first receptacle case of a unit that something lands on; none when it has no such case.
    std::optional<int> GetCase(const Object& target) const;
    /// Whether a live function unit has that asset id. Logs each entry that is gone.
    bool IsColliderGame(std::int64_t assetId) const;

    /// Gives the unit of that object back to its pool.
    void Destroy(const Object& desGame);

    // Queries that the game's own rules do not ask.
    bool IsIceBlock(const Object& unit) const;
    bool IsRink(const Object& unit) const;
    bool IsSpecial(const Object& unit) const;
    bool IsDestroy(const Object& unit) const;
    void Remove(const FunctionCompent& component);
    /// The clip at "Music/" + `name` in the built-in resources, loaded anew each time.
    static Ref<AudioClip> LoadMusic(const std::string& name);

private:
    void OnCreate() override { Inst = this; }
    void OnStart() override;
};

}  // namespace rt
