#include "functions/cases/WrappedForms.h"

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/units/Item.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/devices/GifeBoxFunction.h"
#include "functions/helpers/FunctionReferenceTable.h"

namespace rt {
namespace {

/// The ice block that freezing makes; every other wrapping is a gift box.
constexpr std::int64_t kIceBlock = 4068;

Ref<Unit> SavedAs(const std::vector<Ref<Unit>>& snapshot, const std::string& instanceId) {
    for (const Ref<Unit>& unit : snapshot) {
        const Ref<Item> item = unit ? unit->GetComponent<Item>() : nullptr;
        if (item && item->StoreInstanID == instanceId) return unit;
    }
    return nullptr;
}

/// The wrapping and the thing point at each other again, each keeping the visibility it was saved with.
void Link(Unit& wrapping, Unit& thing) {
    wrapping.Entity().GetOrAddComponent<GifeBoxFunction>().TargetGame = thing.Entity();
    FunctionCompent& inside = thing.Entity().GetOrAddComponent<FunctionCompent>();
    if (wrapping.assetId == kIceBlock) {
        inside.IceGame = wrapping.Entity();
    } else {
        inside.GifGame = wrapping.Entity();
    }
    // A box whose case names the thing's asset points back to it, as when it was first made for it.
    const Ref<FunctionCompent> box = wrapping.GetComponent<FunctionCompent>();
    if (!box) return;
    for (const ColliderData& data : box->AllCase) {
        if (ParseInt64(data.CaseType) != thing.assetId) continue;
        box->GifGame = thing.Entity();
        return;
    }
}

void LinkSavedWrappings(const std::vector<Ref<Unit>>& snapshot) {
    for (const Ref<Unit>& unit : snapshot) {
        const Ref<Item> item = unit ? unit->GetComponent<Item>() : nullptr;
        if (!item || item->StoreTargetGameID.empty()) continue;
        if (const Ref<Unit> thing = SavedAs(snapshot, item->StoreTargetGameID)) {
            Link(*unit, *thing);
        } else {
            log::Error("{} wrapped {}, which the save does not hold", unit->Entity().Name(), item->StoreTargetGameID);
        }
    }
}

/// A thing with a gift box of its own whose box the save did not hold, as an older save did not.
void WrapWhereNoBox(const std::vector<Ref<Unit>>& snapshot) {
    for (const Ref<Unit>& unit : snapshot) {
        const Ref<FunctionCompent> state = unit ? unit->GetComponent<FunctionCompent>() : nullptr;
        if (!state || !state->HadCase(Case::kGiftBox) || state->HadGif()) continue;
        if (unit->GetComponent<GifeBoxFunction>()) continue;
        FunctionReferenceTable::ChackCase(Case::kGiftBox, state->GetCaseType(Case::kGiftBox), unit->Entity(), false);
    }
}

}  // namespace

void RelinkWrappedForms(const std::vector<Ref<Unit>>& snapshot) {
    LinkSavedWrappings(snapshot);
    WrapWhereNoBox(snapshot);
}

}  // namespace rt
