/*
 * Builds the case table from configuration rows and works out, from the live function units, which
 * case of a dragged unit meets which case of a touched one. OnStart fills Data; CaseGame is filled
 * by the InstanGame overloads, and the queries scan it from front to back. IsTargetID takes an
 * active pair case, asks FunctionRule for its partner and lets GetTargetFunctionType look for an
 * owner of that partner. Entries can outlive their units, so these scans test each reference
 * before using it.
 */
#include "functions/cases/FunctionManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/config/ConfigComponent.h"
#include "framework/core/Game.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/cases/FunctionDataSerialization.h"
#include "functions/cases/FunctionRule.h"

namespace rt {
namespace {

constexpr const char* kMusicFolder = "Music/";

/// The template id of the unit on that object; 0 when it is none.
std::int64_t AssetIdOf(const Object& unit) {
    const Ref<Item> item = unit.GetComponent<Item>();
    return item ? item->assetId : 0;
}

// Makes a list that is shorter than the row's type codes fail with the row and list named. The
// reference points into `list` and is valid only as long as that list is.
const std::string& ElementAt(const std::vector<std::string>& list, std::size_t index, const char* listName,
                             std::int64_t rowId) {
    if (index >= list.size()) {
        throw std::out_of_range(fmt::format("FixedConfig {}: {} has no element {}", rowId, listName, index));
    }
    return list[index];
}

bool Owns(const Object& unit, int caseNumber) {
    const Ref<FunctionCompent> function = unit.GetComponent<FunctionCompent>();
    return function && function->HadCase(caseNumber);
}

}  // namespace

void FunctionManager::OnStart() { BuildCaseTable(Game::Manager<ConfigComponent>()->GetAll<FixedConfig>(), Data); }

void FunctionManager::BuildCaseTable(const std::vector<FixedConfig>& rows, CaseTable& table) {
    for (const FixedConfig& row : rows) {
        if (table.contains(row.Id)) continue;
        const std::vector<std::string> codes = Split(row.type, ','), parameters = Split(row.casetype, ','),
                                       music = Split(row.music, ',');
        std::vector<ColliderData> cases;
        // The three lists run in parallel. With type "1003,20" the first case gets kind 1 and
        // number 3 with the first parameter and music, the second gets kind 2 and number 0 with
        // the second ones. Surplus parameters or music are not read.
        for (std::size_t index = 0; index < codes.size(); ++index) {
            const std::optional<int> code = ParseInt(codes[index]);
            if (!code) {
                throw std::invalid_argument(
                    fmt::format("FixedConfig {}: type code \"{}\" is not a whole number", row.Id, codes[index]));
            }
            const auto [kind, number] = FunctionDataSerialization::GetTypeAndContent(*code);
            cases.push_back({.GameType = row.Id,
                             .ColliderType = kind,
                             .OwnNode = number,
                             .CaseType = ElementAt(parameters, index, "casetype", row.Id),
                             .Music = ElementAt(music, index, "music", row.Id)});
        }
        // Stored only once the whole row has been read, so a throw above leaves no partial entry
        // under this id.
        table.emplace(row.Id, std::move(cases));
    }
}

std::vector<int> FunctionManager::OwnPlay(const Object& ownGame, int caseKind) const {
    const Ref<FunctionCompent> function = ownGame.GetComponent<FunctionCompent>();
    return function ? function->GetAllCase(caseKind) : std::vector<int>{};
}

std::optional<FunctionManager::CasePair> FunctionManager::IsTargetID(std::int64_t ownId, std::int64_t targetId) const {
    for (const Ref<FunctionCompent>& own : CaseGame) {
        // The dragged side must be active in the scene; the partner's owner, which
        // GetTargetFunctionType finds, need not be.
        if (!own || !own->Entity().IsActiveInHierarchy()) continue;
        const Ref<Unit> unit = UnitManager::Inst ? UnitManager::Inst->Get(own->Entity()) : nullptr;
        if (!unit || unit->assetId != ownId) continue;
        for (const ColliderData& ownCase : own->AllCase) {
            if (ownCase.ColliderType != CaseKind::kActivePair) continue;
            // An active kWateringCan, for example, looks for kGrowingPlant, and the result is
            // {kWateringCan, kGrowingPlant}. The first match in the order of CaseGame wins.
            const int partner = FunctionRule::GetColliderType(ownCase.OwnNode);
            if (GetTargetFunctionType(targetId, partner)) return CasePair{ownCase.OwnNode, partner};
        }
    }
    return std::nullopt;
}

bool FunctionManager::GetTargetFunctionType(std::int64_t target, int targetCase) const {
    return std::ranges::any_of(CaseGame, [&](const Ref<FunctionCompent>& other) {
        // AssetIdOf gives 0 for a unit without an Item, so the Item is asked for first; otherwise
        // such a unit would match a target of 0.
        if (!other || !other->GetComponent<Item>() || AssetIdOf(other->Entity()) != target) return false;
        return std::ranges::any_of(other->AllCase, [&](const ColliderData& otherCase) {
            return otherCase.ColliderType == CaseKind::kPassivePair && otherCase.OwnNode == targetCase;
        });
    });
}

std::optional<int> FunctionManager::GetCase(const Object& target) const {
    const Ref<FunctionCompent> function = target.GetComponent<FunctionCompent>();
    if (!function) return std::nullopt;
    const std::int64_t assetId = AssetIdOf(target);
    // Cases that came with another asset (a re-used component) do not make this one a receptacle.
    if (std::ranges::none_of(function->AllCase, [&](const ColliderData& data) { return data.GameType == assetId; })) {
        return std::nullopt;
    }
    for (const int caseNumber : function->GetAllCase()) {
        // kNone as partner marks a receptacle such as kBin or kFreezer. kSpecial, which is its own
        // partner, is passed over.
        if (FunctionRule::GetColliderType(caseNumber) == Case::kNone) return caseNumber;
    }
    return std::nullopt;
}

bool FunctionManager::IsColliderGame(std::int64_t assetId) const {
    for (const Ref<FunctionCompent>& function : CaseGame) {
        if (!function) {
            log::Error("null===>FunctionComponent移除了。。。");
            // The entry that is gone stays in the list, and the search goes on behind it.
            continue;
        }
        if (function->GetComponent<Item>() && AssetIdOf(function->Entity()) == assetId) return true;
    }
    return false;
}

void FunctionManager::Destroy(const Object& desGame) { UnitManager::Inst->Remove(desGame.EngineId()); }

bool FunctionManager::IsIceBlock(const Object& unit) const { return Owns(unit, Case::kFreezer); }
bool FunctionManager::IsRink(const Object& unit) const { return Owns(unit, Case::kRink); }
bool FunctionManager::IsSpecial(const Object& unit) const { return Owns(unit, Case::kSpecial); }
bool FunctionManager::IsDestroy(const Object& unit) const { return Owns(unit, Case::kBin); }

void FunctionManager::Remove(const FunctionCompent& component) {
    // Compares identity and drops every entry of this component, which can be listed more than
    // once because InstanGame appends without looking for it.
    std::erase_if(CaseGame, [&](const Ref<FunctionCompent>& entry) { return entry.Get() == &component; });
}

Ref<AudioClip> FunctionManager::LoadMusic(const std::string& name) {
    return resources::Load<AudioClip>(kMusicFolder + name);
}

}  // namespace rt
