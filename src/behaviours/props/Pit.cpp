/*
 * Takes a plant from seed to harvest by replacing one unit with the next. `Cultivate` sets a
 * seedling and stores the id of its successor; the first `Grow` swaps that in, and growth effects
 * then lead through `Grown` to later stages. Fruit-bearing stages get pick handlers, and taking
 * the last fruit runs `Harvested`, which empties the pit. `state` decides whether the shovel may
 * move the shade, and `IsPlayingOwn` keeps growth effects from overlapping. Effects end by timer,
 * so their callbacks check again that the pit and plant still exist.
 */
#include "behaviours/props/Pit.h"

#include <optional>
#include <utility>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/physics/Physics.h"
#include "framework/assets/NamedReferences.h"
#include "framework/units/Unit.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/cases/FunctionComponent.h"
#include "functions/cases/FunctionManager.h"
#include "functions/cases/FunctionRule.h"
#include "functions/devices/FunctionSprite.h"
#include "functions/devices/MustonComponent.h"
#include "functions/interpreters/PlantStages.h"
#include "interaction/surfaces/PlatformHelper.h"

namespace rt {
namespace {

constexpr const char* kVanish = "xiaoshi";
/// How far below a picked-bare plant the planter it stood in is looked for.
constexpr float kPlanterReach = 100;

/// How long a plant picked bare takes to vanish from its pit.
float HarvestSeconds(std::int64_t assetId) {
    switch (assetId) {
        case 1136:
        case 1115: return 0.3f;
        case 1502: return 1.0f;
        default: return 0.1f;
    }
}

Ref<Object> PictureOf(const Unit& unit) {
    const Ref<NamedReferences> parts = unit.GetComponent<NamedReferences>();
    return parts ? parts->Get<Object>("sprite") : nullptr;
}

/// The first "&" field of the unit's first case as a number; 0 without cases.
std::optional<std::int64_t> FirstCaseNumber(const Unit& unit) {
    const Ref<FunctionCompent> state = unit.GetComponent<FunctionCompent>();
    if (!state || state->AllCase.empty()) return 0;
    // A case type of "500&3" gives 500; a first field that is no number gives nullopt, which
    // `Grow` takes as no further growth.
    return ParseInt64(Split(state->AllCase.front().CaseType, '&').front());
}

/// A unit made in the pit gets the cases of its template, unless a pooled instance still has them. The pit makes
/// each next stage itself when it is due, so the hidden stages that a growing plant's cases make ready beside it,
/// each with its own next one, go again at once rather than piling up in the pit.
void GiveCases(Unit& unit) {
    Ref<FunctionCompent> state = unit.GetComponent<FunctionCompent>();
    if (!state || state->AllCase.empty()) FunctionManager::Inst->InstanGame(unit);
    // Fetched again because the unit may have had no such component before `InstanGame` ran.
    state = unit.GetComponent<FunctionCompent>();
    if (!state) return;
    Ref<Object> form = std::exchange(state->ChangeGame, nullptr);
    // The walk follows the chain of hidden forms and ends at the first active one, which is left
    // in place.
    while (form && !form->IsActiveSelf()) {
        const Ref<Unit> ready = form->GetComponent<Unit>();
        const Ref<FunctionCompent> next = form->GetComponent<FunctionCompent>();
        // The link to the next form is taken out before this one is removed, so a unit handed back
        // does not keep pointing at a stage that goes too.
        form = next ? std::exchange(next->ChangeGame, nullptr) : nullptr;
        if (ready) UnitManager::Inst->Remove(*ready);
    }
}

/// The fruit cases of a ripe stage: each "fruit&count".
void ArmFruitCases(Pit& pit, Unit& plant) {
    const Ref<FunctionCompent> state = plant.GetComponent<FunctionCompent>();
    const Ref<FunctionSprite> sprites = plant.GetComponent<FunctionSprite>();
    if (!state || !sprites) return;
    for (const ColliderData& data : state->AllCase) {
        if (data.OwnNode != Case::kFruitMounts) continue;
        const std::vector<std::string> fields = Split(data.CaseType, '&');
        const std::optional<std::int64_t> fruit = ParseInt64(fields.front());
        const int count = fields.size() > 1 ? ParseInt(fields[1]).value_or(0) : 0;
        if (!fruit) continue;
        // With "500&3" and two child objects, two mounts are armed for fruit 500. A missing or
        // unreadable count is 0 and arms none.
        for (int i = 0; i < count && i < static_cast<int>(sprites->AllChildGame.size()); ++i) {
            if (sprites->AllChildGame[i]) pit.AddMountGame(plant, *sprites->AllChildGame[i], *fruit);
        }
    }
}

}  // namespace

void Pit::OnCreate() {
    if (!platformComponent) platformComponent = GetComponent<PlatformComponent>();
}

std::vector<Ref<Unit>> Pit::Planted() const {
    std::vector<Ref<Unit>> planted;
    if (!platformComponent) return planted;
    for (const Ref<Object>& child : platformComponent->Entity().Children()) {
        // Hidden children do not count as planted, so they neither block a new seed nor get chosen
        // for growth.
        if (!child->IsActiveSelf()) continue;
        if (const Ref<Unit> unit = child->GetComponent<Unit>()) planted.push_back(unit);
    }
    return planted;
}

void Pit::Cultivate(std::int64_t id, int cid) {
    // A pit holds one plant at a time; a second seed is refused while an active unit stands on the
    // platform.
    if (!platformComponent || !Planted().empty()) return;
    const Ref<Unit> seedling = UnitManager::Inst->Create(id);
    if (!seedling) return;
    // Stored only once the seedling exists, so a failed creation leaves the pit as it was. `Grow`
    // reads a nonzero value as a seedling still waiting for its first watering.
    cultivateId = cid;
    seedling->Entity().SetParent(platformComponent->Entity());
    seedling->Init(true);
    GiveCases(*seedling);
    state = PlantState::Seed;
    seedling->SetPosition(Entity().Position());
    PlatformHelper::SortChild(*seedling);
}

void Pit::Grow() {
    if (cultivateId != 0 && platformComponent) {
        // This list is taken before the new plant joins the platform, so its front is the seedling
        // to replace and not the newcomer.
        const std::vector<Ref<Unit>> planted = Planted();
        const Ref<Unit> plant = UnitManager::Inst->Create(cultivateId);
        if (plant) {
            plant->Entity().SetParent(platformComponent->Entity());
            Vec3 at = Entity().Position();
            if (!planted.empty()) {
                // The place is read before the seedling is removed, and the plant then stands
                // `kPlantRise` above it.
                at = planted.front()->Position();
                UnitManager::Inst->Remove(*planted.front());
            }
            plant->Init(false);
            GiveCases(*plant);
            at.y += kPlantRise;
            plant->SetPosition(at);
            PlatformHelper::SortChild(*plant);
        }
        cultivateId = 0;
        // The shade has to come back before `state` becomes `Show`, because `Bury` does nothing in
        // that state.
        Bury();
        state = PlantState::Show;
    }
    // Read afresh, since the swap above has changed what stands on the platform. The first
    // watering can thus go straight on to start a growth effect.
    const std::vector<Ref<Unit>> planted = Planted();
    // Watering calls this on every frame of a drag, so calls during a running effect must be
    // dropped or the stage would be replaced several times.
    if (planted.empty() || IsPlayingOwn) return;
    const Ref<Unit> plant = planted.front();
    const std::optional<std::int64_t> next = FirstCaseNumber(*plant);
    const std::optional<plants::Growth> growth = next ? plants::GrowthInto(*next) : std::nullopt;
    const Ref<FunctionSprite> sprites = plant->GetComponent<FunctionSprite>();
    // `SetEffectPlay` returns without running its action when there is no skeleton. Checking for
    // one here keeps `IsPlayingOwn` from being set with nothing left to clear it.
    if (!growth || !sprites || !sprites->Effect || !sprites->Effect->GetComponent<SkeletonAnimation>()) return;
    IsPlayingOwn = true;
    SetEffectPlay(*plant, false, false, growth->seconds, 1, growth->animation,
                  [self = Ref(*this), plant, stage = growth->next] {
                      if (self) self->Grown(plant, stage);
                  });
}

void Pit::Grown(Ref<Unit> old, std::int64_t next) {
    // Cleared ahead of the early returns, so a stage that cannot be created does not block later
    // watering.
    IsPlayingOwn = false;
    if (!platformComponent) return;
    const Ref<Unit> stage = UnitManager::Inst->Create(next);
    if (!stage) return;
    stage->Entity().SetParent(platformComponent->Entity());
    stage->Init(false);
    GiveCases(*stage);
    if (const Ref<Object> picture = PictureOf(*stage)) picture->SetActive(true);
    if (old) {
        stage->SetPosition(old->Position());
        // The new stage takes over the old one's place among the siblings as well as its position,
        // both read before the old one is removed.
        stage->Entity().SetSiblingIndex(old->Entity().SiblingIndex());
        UnitManager::Inst->Remove(*old);
    }
    PlatformHelper::SortChild(*stage);
    if (plants::BearsFruit(next)) ArmFruitCases(*this, *stage);
}

void Pit::SetEffectPlay(Unit& unit, bool IsActive, bool loop, float AudioTime, float ScaleTime,
                        const std::string& AnimatorName, std::function<void()> action) {
    const Ref<FunctionSprite> sprites = unit.GetComponent<FunctionSprite>();
    const Ref<Object> effect = sprites ? sprites->Effect : nullptr;
    const Ref<SkeletonAnimation> skeleton = effect ? effect->GetComponent<SkeletonAnimation>() : nullptr;
    // Without a skeleton the action is dropped. With one it runs after `AudioTime`, even if the
    // named animation is missing and only an error is logged.
    if (!skeleton) return;
    effect->SetActive(true);
    if (const Ref<Object> picture = PictureOf(unit)) picture->SetActive(IsActive);
    if (!skeleton->skeleton || skeleton->skeleton->Animations().empty()) {
        log::Error("没有拿到动画");
    } else if (!skeleton->HasAnimation(AnimatorName)) {
        log::Error("调用的动画名字不对！！！");
    } else {
        skeleton->timeScale = ScaleTime;
        skeleton->ClearTrack(0);
        skeleton->SetAnimation(0, AnimatorName, loop);
    }
    PlayThen(effect, AudioTime, std::move(action));
}

Routine Pit::PlayThen(Ref<Object> effect, float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    co_await NextFrame();
    // The action runs before the effect is hidden, so a replacement stage is already in place when
    // the old effect goes.
    if (action) action();
    if (effect) effect->SetActive(false);
}

void Pit::Shovel() {
    if (isLock) return;
    // Locked before the routine starts, so further strokes are ignored until `kShovelLockSeconds`
    // have passed.
    isLock = true;
    Unlock();
    // The flag flips even when a plant in `Show` or `Ripe` keeps the shade from moving.
    isPit = !isPit;
    if (isPit) {
        Excavate();
    } else {
        Bury();
    }
}

Routine Pit::Unlock() {
    co_await Seconds(kShovelLockSeconds);
    isLock = false;
}

void Pit::Excavate() {
    if (shade && state != PlantState::Show && state != PlantState::Ripe) shade->SetActive(false);
}

void Pit::Bury() {
    if (shade && state != PlantState::Show && state != PlantState::Ripe) shade->SetActive(true);
}

void Pit::AddMountGame(Unit& unit, Object& mount, std::int64_t target) {
    // A mount armed earlier loses its old handler at once, so that one pick does not create two
    // fruits.
    if (const Ref<MustonComponent> armed = mount.GetComponent<MustonComponent>()) DestroyNow(Ref<Instance>(armed));
    mount.AddComponent<MustonComponent>().SetAwake([self = Ref(*this), plant = Ref(unit), target](Object& picked) {
        if (self) self->Pick(plant, picked, target);
    });
    if (const Ref<FunctionComponent> fruit = unit.GetComponent<FunctionComponent>()) {
        // Each mount is listed once; `Pick` takes an empty list to mean that the plant is bare.
        if (std::ranges::find(fruit->MountGame, Ref(mount)) == fruit->MountGame.end()) {
            fruit->MountGame.emplace_back(mount);
        }
    }
    mount.SetActive(true);
}

void Pit::Pick(Ref<Unit> plant, Object& mount, std::int64_t target) {
    // The fruit is created first, so it appears even if the plant itself has gone.
    FunctionRule::Creative(mount.Position(), target, false);
    if (!plant) return;
    const Ref<FunctionComponent> fruit = plant->GetComponent<FunctionComponent>();
    if (fruit) {
        std::erase(fruit->MountGame, Ref(mount));
        // With three mounts the first two picks stop here, and the third goes on to the harvest. A
        // plant without a `FunctionComponent` is harvested at its first pick.
        if (!fruit->MountGame.empty()) return;
    }
    Harvested(plant);
    // The planter that the plant stood on may take a seed again.
    const Ref<Unit> picked = UnitManager::Inst->Get(Ref(mount));
    for (const RaycastHit& hit : physics::RaycastAll(Vec2(plant->Position()), physics::kDown, kPlanterReach)) {
        const Ref<Unit> owner = hit.collider->Entity().GetComponentInParent<Unit>();
        // The ray can also meet the plant itself and the picked object, neither of which is the
        // planter being looked for.
        if (!owner || owner == picked || owner == plant) continue;
        const Ref<FunctionCompent> planter = owner->GetComponent<FunctionCompent>();
        if (planter && planter->HadCase(Case::kPlanter)) {
            planter->IsFull = false;
            // Only the first planter among the hits is freed; others further along the ray stay
            // full.
            break;
        }
    }
    if (fruit) fruit->MountGame.clear();
}

void Pit::Harvested(Ref<Unit> plant) {
    // The plant must exist here; `Pick` checks this before calling.
    const Ref<FunctionCompent> busy = plant->GetComponent<FunctionCompent>();
    if (busy) busy->SetIsPlayingOwnQuietly(true);
    // The pit's state resets at once, but `Cultivate` still refuses a seed until `ClearAfter` has
    // taken the vanishing plant off the platform.
    IsPlayingOwn = false;
    cultivateId = 0;
    state = PlantState::Null;
    const float seconds = HarvestSeconds(plant->assetId);
    SetEffectPlay(*plant, false, false, seconds, 1, kVanish, [self = Ref(*this), plant, busy] {
        if (busy) busy->SetIsPlayingOwnQuietly(false);
        if (!plant) return;
        if (const Ref<Object> picture = PictureOf(*plant)) picture->SetActive(true);
        // A pooled instance comes back whole, with its fruit on.
        if (self && plants::BearsFruit(plant->assetId)) ArmFruitCases(*self, *plant);
    });
    // `PlayThen` waits the same time plus one frame, so the plant is handed back first and its
    // picture and fruit are restored afterwards, out of sight of the pit.
    ClearAfter(seconds);
}

Routine Pit::ClearAfter(float seconds) {
    co_await Seconds(seconds);
    if (!platformComponent) co_return;
    for (const Ref<Object>& child : platformComponent->Entity().Children()) {
        // Unlike `Planted`, this also removes hidden units, so no leftover stage stays on the
        // platform.
        if (const Ref<Unit> unit = child->GetComponent<Unit>()) UnitManager::Inst->Remove(*unit);
    }
}

}  // namespace rt
