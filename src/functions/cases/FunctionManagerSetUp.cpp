// Who gets which cases: the room's units once it is built, and units made during play.
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/assets/NamedReferences.h"
#include "framework/units/Item.h"
#include "framework/units/Unit.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/cases/FunctionComponent.h"
#include "functions/cases/FunctionManager.h"
#include "functions/cases/FunctionRule.h"
#include "functions/cases/WrappedForms.h"
#include "functions/devices/FunctionPlay.h"
#include "functions/helpers/FunctionReferenceTable.h"
#include "functions/helpers/Planters.h"

namespace rt {
namespace {

/// The cash machine's banknote, which the room's set-up notes in the log.
constexpr std::int64_t kBanknote = 1217;
/// The hairdresser's chair, whose form always stands in for it from the first case on.
constexpr std::int64_t kLinkedAlwaysAsset = 1165;

/// A unit with cases may bear fruit.
void AddFruitMounts(Object& unit) { unit.GetOrAddComponent<FunctionComponent>(); }

/// The unit's function state; a new one takes the cases, an existing one only when `renew`.
FunctionCompent& StateOf(Object& unit, const std::vector<ColliderData>& cases, bool renew) {
    Ref<FunctionCompent> function = unit.GetComponent<FunctionCompent>();
    if (!function) {
        function = unit.AddComponent<FunctionCompent>();
        function->Initialized(cases);
    } else if (renew) {
        function->Initialized(cases);
    }
    return *function;
}

void RegisterMusic(FunctionCompent& function, const ColliderData& data) {
    if (data.Music != kNoCaseText) function.SetMusic(data.OwnNode, FunctionRule::GetMusic(data.Music));
}

bool HasParameter(const ColliderData& data) { return data.CaseType != kNoCaseText; }

/// A unit that folds out keeps in its local scale z whether it stands unfolded. Restored unfolded, it shows its
/// surface again, and what lies there.
void ShowUnfoldedSurface(FunctionCompent& function) {
    constexpr float kUnfoldedDepth = 0.9f, kDepthTolerance = 1e-4f;
    if (!function.HadCase(Case::kFoldOut)) return;
    const Ref<NamedReferences> parts = function.GetComponent<NamedReferences>();
    const Ref<Object> surfaces =
        parts && parts->ContainsKey("Platform") ? parts->GetObject("Platform").As<Object>() : nullptr;
    if (surfaces && std::abs(function.Entity().LocalScale().z - kUnfoldedDepth) < kDepthTolerance) {
        surfaces->SetActive(true);
    }
}

std::int64_t AssetIdOf(const Object& unit) {
    const Ref<Item> item = unit.GetComponent<Item>();
    return item ? item->assetId : 0;
}

/// The asset that a case of a unit made for an owner names: the first field of the form with contents, else the
/// whole parameter when it is a number.
std::optional<std::int64_t> LinkedAsset(const ColliderData& data) {
    if (data.OwnNode == Case::kFormWithContents) return ParseInt64(Split(data.CaseType, '&').front());
    return ParseInt64(data.CaseType);
}

/// A screen comes on with its room, and with a unit made in play.
void SwitchOnScreen(Object& unit) {
    if (const Ref<FunctionPlay> screen = unit.GetComponent<FunctionPlay>()) screen->SetAll();
}

}  // namespace

void FunctionManager::InstanGame(bool isReload) {
    const std::vector<Ref<Unit>> snapshot = UnitManager::Inst->GetAll();
    for (const Ref<Unit>& unit : snapshot) {
        if (!unit) continue;
        Object& object = unit->Entity();
        FunctionReferenceTable::SpecialCase(object);
        SwitchOnScreen(object);
        if (unit->assetId == kBanknote) log::Debug("{}", kBanknote);
        const auto row = Data.find(unit->assetId);
        if (row == Data.end()) continue;
        AddFruitMounts(object);
        FunctionCompent& function = StateOf(object, row->second, true);
        for (const ColliderData& data : row->second) {
            FunctionReferenceTable::CaseWith(data.OwnNode, object, false);
            RegisterMusic(function, data);
            if (HasParameter(data)) FunctionReferenceTable::ChackCase(data.OwnNode, data.CaseType, object, isReload);
        }
        if (isReload) ShowUnfoldedSurface(function);
        CaseGame.emplace_back(function);
    }
    if (!isReload) return;
    // A restored room made no forms: each finds again the unit that was saved as its form.
    for (const Ref<Unit>& unit : snapshot) {
        const Ref<Item> item = unit ? unit->GetComponent<Item>() : nullptr;
        if (!item || item->StoreChangeGameID.empty()) continue;
        for (const Ref<Unit>& other : snapshot) {
            const Ref<Item> saved = other ? other->GetComponent<Item>() : nullptr;
            if (!saved || saved->StoreInstanID != item->StoreChangeGameID) continue;
            if (const Ref<FunctionCompent> function = unit->GetComponent<FunctionCompent>()) {
                function->SetChangeGame(other->Entity(), saved->IsActive);
            }
            break;
        }
    }
    RelinkWrappedForms(snapshot);
    plants::FillPlantersUnder(snapshot);
}

void FunctionManager::InstanGame(Unit& unit) {
    SwitchOnScreen(unit.Entity());
    const auto row = Data.find(unit.assetId);
    if (row == Data.end()) return;
    Object& object = unit.Entity();
    AddFruitMounts(object);
    FunctionCompent& function = StateOf(object, row->second, false);
    for (const ColliderData& data : row->second) {
        RegisterMusic(function, data);
        if (HasParameter(data)) FunctionReferenceTable::ChackCase(data.OwnNode, data.CaseType, object, false);
    }
    CaseGame.emplace_back(function);
}

void FunctionManager::InstanGame(Unit& unit, Object& father) {
    Object& object = unit.Entity();
    const auto row = Data.find(AssetIdOf(object));
    if (row == Data.end()) return;
    AddFruitMounts(object);
    FunctionCompent& function = StateOf(object, row->second, false);
    for (const ColliderData& data : row->second) {
        RegisterMusic(function, data);
        if (row->first == kLinkedAlwaysAsset) {
            function.SetChangeGame(father, true);
            continue;
        }
        if (!HasParameter(data)) continue;
        const std::optional<std::int64_t> linked = LinkedAsset(data);
        if (!linked) continue;
        if (*linked == AssetIdOf(father)) {
            function.SetChangeGame(father, true);
        } else {
            FunctionReferenceTable::ChackCase(data.OwnNode, data.CaseType, object, false);
        }
    }
    CaseGame.emplace_back(function);
}

namespace {

/// Sets up a wrapped form: a case that names the wrapped unit's asset points back to it through `pointBack`.
template <class PointBack>
void SetUpWrapped(FunctionManager& manager, Object& unit, Object& father, PointBack pointBack) {
    const auto row = manager.Data.find(AssetIdOf(unit));
    if (row == manager.Data.end()) return;
    FunctionCompent& function = StateOf(unit, row->second, false);
    for (const ColliderData& data : row->second) {
        RegisterMusic(function, data);
        const std::optional<std::int64_t> linked = ParseInt64(data.CaseType);
        if (!linked) continue;
        if (*linked == AssetIdOf(father)) {
            pointBack(function);
        } else {
            FunctionReferenceTable::ChackCase(data.OwnNode, data.CaseType, unit, false);
        }
    }
    manager.CaseGame.emplace_back(function);
}

}  // namespace

void FunctionManager::InstanGameGifGame(Object& unit, Object& father) {
    SetUpWrapped(*this, unit, father, [&](FunctionCompent& function) { function.SetGiftGame(father, true); });
}

void FunctionManager::InstanGameIceGame(Object& unit, Object& father) {
    SetUpWrapped(*this, unit, father, [&](FunctionCompent& function) {
        log::Debug("{}", unit.Name());
        function.SetIceGame(father, true);
    });
}

}  // namespace rt
