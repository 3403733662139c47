// Pair cases that change a unit's form or picture: a puff of smoke and the other form, a state picture for a
// while, a machine that takes a thing in and shows it, and puts money back.
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/fx/ParticalManager.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionManager.h"
#include "functions/devices/FunctionSprite.h"
#include "functions/interpreters/PairCases.h"
#include "functions/interpreters/PairParts.h"

namespace rt::pair {
namespace {

/// The smoke comes a second after the meeting, in front of everything, and the other form with it.
constexpr const char* kSmoke = "ParticalEffect/Smoke";
constexpr float kSmokeDelay = 1;
constexpr Vec3 kSmokeAt{0, 0.2f, -100};
constexpr float kSmokeSeconds = 2;

/// A state picture, or a machine's picture of what it took in, shows this long.
constexpr float kPictureSeconds = 3;
constexpr std::size_t kRestingState = 0, kMetState = 1;
/// The music that the machine owns for this case number plays when its picture goes back.
constexpr int kDoneMusicCase = Case::kFillUnderDispenser;

/// Where a machine's parameter names the unit whose money goes back in.
constexpr std::size_t kMachineCase = 1, kCashMachineField = 1;

Routine SwapAfterSmoke(FunctionCompent& own) {
    co_await Seconds(kSmokeDelay);
    // The unit hides as its other form comes, so the smoke rises beside it rather than inside it.
    Object& unit = own.Entity();
    Object& beside = unit.Parent() ? *unit.Parent() : GameObjectRoot::RootScene();
    ParticalManager::Play(kSmoke, beside, unit.LocalPosition() + kSmokeAt, kSmokeSeconds, false);
    own.SetChangeGameActive(nullptr);
    own.SetIsPlayingOwn(false);
}

Routine ShowLater(FunctionCompent& target, Ref<SpriteRenderer> renderer, Ref<Sprite> picture) {
    co_await Seconds(kPictureSeconds);
    if (renderer) renderer->sprite = picture;
    target.SetIsPlayingOwn(false);
}

Routine ShowOwnPictureLater(FunctionCompent& machine, Ref<SpriteRenderer> renderer) {
    co_await Seconds(kPictureSeconds);
    machine.PlayMusic(false, kDoneMusicCase);
    if (renderer) renderer->sprite = UnitManager::Inst->GetUnitSprit(AssetIdOf(machine.Entity()));
    machine.SetIsPlayingOwn(false);
}

}  // namespace

Next SmokeAndChangeForm(const PairCall& call) {
    log::Debug("===81");
    // A hover meets the other unit on every dragged frame: the first meeting starts the swap, and the unit stays
    // busy until it is done, so that it swaps once.
    FunctionCompent* own = call.triFun.Get();
    if (!own || own->IsPlayingOwn() || !own->Entity().IsActiveInHierarchy()) return Next::kSecondCase;
    own->SetIsPlayingOwn(true);
    SwapAfterSmoke(*own);
    return Next::kSecondCase;
}

Next ShowStatePicture(const PairCall& call) {
    FunctionCompent* target = call.beFun.Get();
    if (!target || target->IsPlayingOwn()) return Next::kSecondCase;
    const Ref<FunctionSprite> sprites = call.beTrigger.GetComponent<FunctionSprite>();
    const Ref<SpriteRenderer> renderer = PartRenderer(call.beTrigger, "sprite");
    if (!sprites || !renderer || sprites->AllState.size() <= kMetState) return Next::kSecondCase;
    target->SetIsPlayingOwn(true);
    renderer->sprite = sprites->AllState[kMetState];
    ShowLater(*target, renderer, sprites->AllState[kRestingState]);
    return Next::kSecondCase;
}

Next PutIntoMachine(const PairCall& call) {
    if (!call.IsDragEnd()) return Next::kSecondCase;
    FunctionManager::Inst->Destroy(call.trigger);
    if (!call.beFun) return Next::kSecondCase;
    const std::vector<std::string> fields = Fields(call.beFun->GetCaseType(call.case2, kMachineCase).value_or(""));
    if (fields.size() <= kCashMachineField) throw MalformedParameter("case 97: the machine names no cash machine");
    const std::optional<int> cashMachineId = ParseInt(fields[kCashMachineField]);
    if (!cashMachineId) throw MalformedParameter("case 97: \"" + fields[kCashMachineField] + "\" is no unit");
    Ref<Unit> cashMachine;
    if (!UnitManager::Inst->HadUnit(*cashMachineId, cashMachine)) return Next::kSecondCase;
    log::Error("{}", cashMachine->Entity().Name());
    if (const Ref<FunctionCompent> money = cashMachine->GetComponent<FunctionCompent>()) money->AddATM();
    return Next::kSecondCase;
}

void ShowPictureBriefly(const PairCall& call) {
    FunctionCompent* machine = call.beFun.Get();
    if (!machine || machine->IsPlayingOwn() || machine->AllCase.empty()) return;
    const Ref<SpriteRenderer> renderer = call.beTrigger.GetComponentInChildren<SpriteRenderer>();
    if (!renderer) return;
    const std::int64_t pictureId = AssetIdIn(machine->AllCase.front().CaseType, Case::kShowPictureBriefly);
    renderer->sprite = UnitManager::Inst->GetUnitSprit(pictureId);
    machine->SetIsPlayingOwn(true);
    ShowOwnPictureLater(*machine, renderer);
}

}  // namespace rt::pair
