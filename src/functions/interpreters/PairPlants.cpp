// Pair cases of the garden and the grill: sowing from a seed bag, a plant that grows when watered, and food that
// browns on a grill.
#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionManager.h"
#include "functions/devices/FunctionSprite.h"
#include "functions/helpers/ActionCase.h"
#include "functions/helpers/Planters.h"
#include "functions/interpreters/PairCases.h"
#include "functions/interpreters/PairParts.h"
#include "functions/interpreters/PlantStages.h"
#include "interaction/surfaces/UnitPlatformComponent.h"

namespace rt::pair {
namespace {

/// A seed bag, and the planter's point where its seedling comes up.
struct SeedBag {
    std::int64_t id;
    std::optional<std::size_t> point;  ///< Of the planter's child parts; none for a bag that does not sow.
    const char* name;
};

constexpr SeedBag kSeedBags[] = {
    {1212, 1, "番茄种子"}, {1214, 2, "紫荆花种子"}, {1216, 0, "西瓜种子"},
    {5902, 2, "花种子"},   {5903, 0, "草莓种子"},   {5584, std::nullopt, "土豆种子"},
};

/// The bag turns over, pauses at rest, and the seedling comes up at the turn.
constexpr float kSowDegrees = -60;
constexpr float kSowPauseSeconds = 2;
/// A seedling stands this far in front of its point.
constexpr float kSeedlingZ = 10;

/// Food browns on the grill after a moment, while the grill sizzles.
constexpr float kBrownAfterSeconds = 1.5f;
constexpr float kBrownSeconds = 2;
constexpr Color kBrowned{0.772549f, 0.6426725f, 0.2f, 1};

/// A plant grows at its own speed.
constexpr float kGrowthTimeScale = 1;

/// Where the seed bag's seedling comes up: a child point of the planter, or the origin.
Vec3 SowingPoint(const SeedBag* bag, const Object& planter) {
    const Ref<FunctionSprite> sprites = planter.GetComponent<FunctionSprite>();
    if (!bag || !bag->point || !sprites || *bag->point >= sprites->AllChildGame.size()) return Vec3(0);
    const Ref<Object> point = sprites->AllChildGame[*bag->point];
    return point ? point->Position() : Vec3(0);
}

void ComeUp(std::int64_t seedlingId, Vec3 at, const Ref<FunctionCompent>& planter) {
    if (!planter || !planter->Entity().IsActiveInHierarchy() || planter->IsFull) return;
    const Ref<Unit> seedling = NewUnit(seedlingId, false);
    if (!seedling) return;
    seedling->Entity().SetParent(GameObjectRoot::RootScene());
    FunctionManager::Inst->InstanGame(*seedling);
    at.z -= kSeedlingZ;
    seedling->SetPosition(at);
    if (!seedling->Entity().IsActiveSelf()) seedling->Entity().SetActive(true);
    planter->IsFull = true;
}

/// When the last thing leaves the grill, it stops sizzling.
void QuietWhenEmpty(Object& grill, const Ref<FunctionCompent>& grillState) {
    const Ref<UnitPlatformComponent> surfaces = grill.GetComponent<UnitPlatformComponent>();
    if (!surfaces) return;
    for (const Ref<PlatformComponent>& surface : surfaces->GetAll()) {
        surface->onCountChanged = {grillState, [grillState](int count) {
                                       if (count != 0) return;
                                       grillState->StopPartical();
                                       if (const Ref<AudioSource> sound = grillState->GetComponent<AudioSource>()) {
                                           sound->Stop();
                                       }
                                   }};
    }
}

Routine BrownLater(FunctionCompent& grill, Ref<Object> food, Ref<PlatformComponent> surface) {
    co_await Seconds(kBrownAfterSeconds);
    if (!food || !surface || !food->IsWithin(surface->Entity())) co_return;
    if (const Ref<SpriteRenderer> picture = PartRenderer(*food, "sprite")) {
        tween::Value(
            picture, [picture] { return picture->color; }, [picture](Color c) { picture->color = c; }, kBrowned,
            kBrownSeconds);
    }
    grill.PlayPartical();
    grill.PlayMusic(true, Case::kGrill);
    QuietWhenEmpty(grill.Entity(), grill);
}

/// The next stage stands in the plant's place, and the fruiting ones bear their fruit. The stage it grew out of is
/// spent: it goes, so that a garden's plants do not leave a trail of hidden stages in the room.
void TakeNextStage(FunctionCompent& plant) {
    plant.SetIsPlayingOwn(false);
    const Ref<Object> next = plant.SetSpecialChangeGameActive();
    if (!next) return;
    if (const Ref<Object> picture = Part(*next, "sprite")) picture->SetActive(true);
    if (plants::BearsFruit(AssetIdOf(*next))) {
        const Ref<FunctionSprite> sprites = next->GetComponent<FunctionSprite>();
        if (sprites && sprites->Effect) sprites->Effect->SetActive(false);
        plants::ArmAllFruit(*next);
    }
    if (const Ref<Unit> spent = plant.GetComponent<Unit>(); spent && !plant.Entity().IsActiveSelf()) {
        UnitManager::Inst->Remove(*spent);
    }
}

}  // namespace

Next Sow(const PairCall& call) {
    FunctionCompent* bag = call.triFun.Get();
    if (!bag || bag->IsPlayingOwn() || !call.beFun) return Next::kSecondCase;
    if (const Ref<PlatformComponent> bed = PlatformUnder(call.beTrigger); bed && HasActiveChild(bed->Entity())) {
        log::Error("已种植植物");
        return Next::kEndCall;
    }
    const SeedBag* seeds = nullptr;
    if (const auto found = std::ranges::find(kSeedBags, AssetIdOf(call.trigger), &SeedBag::id);
        found != std::end(kSeedBags)) {
        seeds = &*found;
    }
    if (seeds && !seeds->point) {
        bag->SetIsPlayingOwn(true);
        log::Error("{}", seeds->name);
        return Next::kEndCall;
    }
    const std::int64_t seedlingId = AssetIdIn(Fields(bag->GetCaseType(Case::kSeedBag)).front(), Case::kSeedBag);
    bag->SetIsPlayingOwn(true);
    if (seeds) log::Error("{}", seeds->name);
    const Vec3 point = SowingPoint(seeds, call.beTrigger);
    const Callback<> sown{*bag, [seedlingId, point, planter = call.beFun] { ComeUp(seedlingId, point, planter); }};
    const Callback<> done{*bag, [bag = Ref(*bag)] { bag->SetIsPlayingOwn(false); }};
    ActionCase::Inst->SetAwake(call.trigger, sown, done, kSowDegrees, bag->RotateAngle(), kSowPauseSeconds,
                               ActionCase::kWithPause);
    return Next::kSecondCase;
}

Next Brown(const PairCall& call) {
    if (!call.IsDragEnd()) return Next::kSecondCase;
    log::Debug("17");
    const Ref<PlatformComponent> surface = PlatformUnder(call.beTrigger);
    if (surface && call.beFun) BrownLater(*call.beFun, call.trigger, surface);
    return Next::kSecondCase;
}

void Grow(const PairCall& call) {
    FunctionCompent* plant = call.beFun.Get();
    if (!plant) return;
    log::Debug("方案:58 Name:{}IsPlayingOwn:{}", call.beTrigger.Name(), ToText(plant->IsPlayingOwn()));
    if (plant->IsPlayingOwn() || !plant->ChangeGame) return;
    const std::optional<plants::Growth> growth = plants::GrowthInto(AssetIdOf(*plant->ChangeGame));
    if (!growth) return;
    plant->SetIsPlayingOwn(true);
    plant->SetEffectPlayGrow(false, false, growth->seconds, kGrowthTimeScale, growth->animation, [grown = Ref(*plant)] {
        if (grown) TakeNextStage(*grown);
    });
}

}  // namespace rt::pair
