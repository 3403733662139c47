// Wrapped forms under the finger: a tap lets out what a wrapped form holds, and a gift-wrapping table wraps what is
// laid on it.
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/fx/EffectsManager.h"
#include "framework/fx/FxNames.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/Item.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/cases/FunctionManager.h"
#include "functions/devices/GifeBoxFunction.h"
#include "functions/helpers/CreatCase.h"
#include "interaction/drag/ObjectLayDownComponent.h"

namespace rt {
namespace {

/// The smallest number that names a template.
constexpr std::int64_t kFirstAssetId = 1000;
/// A thing's own box stands just in front of the table's other things.
constexpr float kOwnBoxZ = -1;

void Sparkle(const Object& at) {
    if (EffectsManager::Inst) EffectsManager::Inst->Play(Effect::kSparkle, at.Position());
}

std::int64_t AssetIdOf(const Ref<Object>& unit) {
    const Ref<Item> item = unit ? unit->GetComponent<Item>() : nullptr;
    return item ? item->assetId : 0;
}

/// A new box of that template, which may be carried about.
Ref<Unit> NewBox(std::int64_t boxId) {
    UnitManager::Inst->Add(boxId);
    const Ref<Unit> box = UnitManager::Inst->Create(boxId);
    if (box) box->Init(true);
    return box;
}

/// The box and the thing point at each other; the box stands beside the thing, still hidden.
void WrapIn(Unit& box, Object& thing, FunctionCompent& inside) {
    if (FunctionManager::Inst) FunctionManager::Inst->InstanGameGifGame(box.Entity(), thing);
    box.Entity().GetOrAddComponent<GifeBoxFunction>().TargetGame = thing;
    if (const Ref<Object> parent = thing.Parent()) box.Entity().SetParent(*parent);
    Sparkle(thing);
    inside.SetGiftGame(box.Entity(), false);
}

/// A thing whose own kind of box its cases name. The box that wrapped it before is used again, so that wrapping
/// and unwrapping do not leave hidden boxes behind.
void WrapInOwnBox(Object& thing, FunctionCompent& inside) {
    const std::string parameter = inside.GetCaseType(Case::kOwnGiftBox);
    const std::optional<std::int64_t> boxId = ParseInt64(parameter);
    if (!boxId || *boxId < kFirstAssetId) {
        log::Error("{}: no gift box template in '{}'", thing.Name(), parameter);
        return;
    }
    if (!inside.HadGif() || AssetIdOf(inside.GifGame) != *boxId) {
        const Ref<Unit> box = NewBox(*boxId);
        if (!box) return;
        WrapIn(*box, thing, inside);
    }
    inside.ChangetoGif();
    Vec3 at = inside.GifGame->LocalPosition();
    at.z = kOwnBoxZ;
    inside.GifGame->SetLocalPosition(at);
}

/// Any other thing gets a box of a random colour, the first time it is wrapped.
void WrapInAnyBox(Object& thing, FunctionCompent& inside) {
    if (inside.HadGif()) {
        Sparkle(thing);
    } else {
        const Ref<Unit> box = NewBox(CreatCase::GetGife());
        if (!box) return;
        box->Entity().SetParent(GameObjectRoot::RootScene());
        WrapIn(*box, thing, inside);
    }
    inside.ChangetoGif();
}

}  // namespace

// A box whose template has no cases has no function state either, and still opens.
void ObjectDragRealComponent::OpenWrappedForm() {
    const Ref<GifeBoxFunction> box = GetComponent<GifeBoxFunction>();
    if (!box) return;
    Sparkle(Entity());
    box->ChangeToTarget();
}

void ObjectLayDownComponent::WrapOnTable() {
    Object& laid = Entity();
    if (GetComponent<GifeBoxFunction>()) {
        // A box that is a thing's own opens on the table; any other stays as it is.
        const Ref<FunctionCompent> box = GetComponent<FunctionCompent>();
        if (!box || !box->HadCase(Case::kGiftBox)) return;
        Sparkle(laid);
        box->ChangetoGif();
        return;
    }
    FunctionCompent& inside = laid.GetOrAddComponent<FunctionCompent>();
    if (inside.HadCase(Case::kOwnGiftBox)) {
        WrapInOwnBox(laid, inside);
    } else {
        WrapInAnyBox(laid, inside);
    }
}

}  // namespace rt
