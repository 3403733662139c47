// The eating machine: food held over it is tipped into its mouth; dropped, it is swallowed, and the machine puts
// out what its case names at the spot beside it.
#include "engine/anim/Tween.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "framework/fx/FxNames.h"
#include "framework/fx/GameObjectAudio.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/Case.h"
#include "functions/helpers/ActionCase.h"
#include "functions/interpreters/PairCases.h"
#include "functions/interpreters/PairParts.h"
#include "interaction/drag/ObjectDragRealComponent.h"

namespace rt::pair {
namespace {

/// The spot where the machine puts out its product, and the pictures of its mouth.
constexpr std::int64_t kProductSpot = 3894;
constexpr std::int64_t kMouthOpen = 3895;
constexpr std::int64_t kMouthShut = 3896;
constexpr std::int64_t kMouthDone = 3898;

/// Food tips toward the mouth as it is held over it.
constexpr float kTipDegrees = 60;

/// Swallowing: the food slides twice its way to the mouth a second, turning a little each frame.
constexpr float kSwallowSeconds = 0.5f;
constexpr float kSlideSpeed = 2;
constexpr float kTurnPerFrame = 1;
constexpr float kChewSeconds = 1;
/// The product pops out at the spot, which hides meanwhile, and settles a little lower.
constexpr float kPopSeconds = 0.5f;
constexpr float kSettleDrop = 0.25f;

void ShowMouth(const Object& machine, std::int64_t picture) {
    if (const Ref<SpriteRenderer> mouth = PartRenderer(machine, "EatSprite")) {
        mouth->sprite = UnitManager::Inst->GetUnitSprit(picture);
    }
}

/// The product stands beside the machine, in front of it, with the spot.
void PutOutProduct(std::int64_t productId, Object& machine, Object& spot) {
    const Ref<Unit> product = UnitManager::Inst->Create(productId);
    if (!product) return;
    product->SetPosition(spot.Position());
    const int besideMachine = machine.SiblingIndex() + 1;
    product->Entity().SetParent(machine.Parent());
    product->Entity().SetSiblingIndex(besideMachine);
    spot.SetSiblingIndex(besideMachine);
    product->Init(true);
    product->SetLocalScale(Vec3(1));
    const Vec3 at = product->Position();
    tween::Move(product->Entity(), {at.x, at.y - kSettleDrop, 0}, kPopSeconds);
}

void Swallowed(const Ref<FunctionCompent>& machineState, const Ref<Object>& food,
               std::optional<std::int64_t> productId) {
    if (!machineState) return;
    Object& machine = machineState->Entity();
    const Ref<Unit> spot = UnitManager::Inst->GetUnitByAsset(kProductSpot);
    if (spot) {
        if (const Ref<Object> pop = Part(machine, "CreateEffect")) {
            machineState->SetEffectPlayOn(*pop, spot->Position(), false, false, kPopSeconds);
        }
        spot->Entity().SetActive(false);
        machineState->WaitTimeCase(kPopSeconds, [spot] {
            if (spot) spot->Entity().SetActive(true);
        });
    }
    if (const Ref<Unit> eaten = food ? food->GetComponent<Unit>() : nullptr) UnitManager::Inst->Remove(*eaten);
    if (spot && productId) PutOutProduct(*productId, machine, spot->Entity());
    ShowMouth(machine, kMouthDone);
}

void HoldOverMouth(const PairCall& call) {
    const Callback<> eat{call.beTrigger, [] { GameObjectAudio::PlayEffect(Sound::kEat); }};
    ActionCase::Inst->SetAwake(call.trigger, eat, kTipDegrees, 0);
    ShowMouth(call.beTrigger, kMouthOpen);
    // Taken away again without being dropped, the food leaves the mouth shut.
    if (const Ref<ObjectDragRealComponent> drag = call.trigger.GetComponent<ObjectDragRealComponent>()) {
        drag->Act = {call.beTrigger, [machine = Ref(call.beTrigger)] { ShowMouth(*machine, kMouthShut); }};
    }
}

void Swallow(const PairCall& call) {
    const Ref<Object> mouth = Part(call.beTrigger, "EatSprite");
    if (!mouth || !call.beFun) return;
    const Vec3 way = mouth->Position() - call.trigger.Position();
    if (const Ref<Object> chew = Part(call.beTrigger, "EatEffect")) {
        call.beFun->SetEffectPlayOn(*chew, mouth->Position(), false, true, kChewSeconds);
    }
    std::optional<std::int64_t> productId;
    if (call.triFun) productId = ParseInt64(call.triFun->GetCaseType(call.case1));
    const Ref<Object> food = call.trigger;
    call.beFun->UpdateTimeCase(
        kSwallowSeconds, [machine = call.beFun, food, productId] { Swallowed(machine, food, productId); },
        [food, way] {
            if (!food) return;
            food->SetPosition(food->Position() + kSlideSpeed * way * time::Delta());
            food->SetLocalEulerAngles(food->LocalEulerAngles() - Vec3(kTurnPerFrame));
        });
}

}  // namespace

void FeedEatingMachine(const PairCall& call) {
    if (call.IsDrag()) HoldOverMouth(call);
    if (call.IsDragEnd()) Swallow(call);
}

}  // namespace rt::pair
