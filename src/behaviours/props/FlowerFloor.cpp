/*
 * Counts matching flowers twice, per bed in `count` and for all beds in a shared tally, and gives
 * the reward when the tally reaches three. Both numbers must change together, because a bed that
 * is destroyed subtracts its own `count` from the tally.
 */
#include "behaviours/props/FlowerFloor.h"

#include "engine/core/Engine.h"
#include "framework/fx/EffectsManager.h"
#include "framework/fx/FxNames.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/Unit.h"
#include "framework/units/UnitManager.h"
#include "interaction/surfaces/PlatformHelper.h"

namespace rt {
namespace {

/// Where the reward appears in the room: in front of the beds.
constexpr Vec3 kRewardAt{19.27f, -2.88f, 0};

struct FlowerCount {
    int flowers = 0;
};

}  // namespace

int& FlowerFloor::Count() { return Service<FlowerCount>().flowers; }

void FlowerFloor::OnCreate() {
    if (!platformComponent) return;
    platformComponent->AddCallBack.Subscribe(this, &FlowerFloor::OnAdd);
    platformComponent->RemoveCallBack.Subscribe(this, &FlowerFloor::OnRemove);
}

void FlowerFloor::OnEnable() { Settle(); }

Routine FlowerFloor::Settle() {
    co_await Seconds(kSettleSeconds);
    settled_ = true;
}

// Takes back only this bed's share: with three flowers in all and one of them here, the tally
// falls to two.
void FlowerFloor::OnDestroy() { Count() -= count; }

void FlowerFloor::OnAdd(Unit& laid, PlatformComponent&) {
    if (laid.assetId != targetId) return;
    if (ske) ske->Entity().SetActive(true);
    ++count;
    // The tally rises even before the bed has settled; only the reward is held back. The test is
    // for equality, so a fourth flower brings nothing, but going from three to two and back to
    // three brings another reward.
    if (++Count() == MaxCount && settled_) GiveReward();
}

void FlowerFloor::OnRemove(Unit& taken, PlatformComponent&) {
    if (taken.assetId != targetId) return;
    if (ske) ske->Entity().SetActive(false);
    --count;
    --Count();
}

void FlowerFloor::GiveReward() {
    const Ref<Unit> reward = UnitManager::Inst->Create(kReward);
    if (!reward) return;
    reward->Init(true);
    reward->Entity().SetParent(GameObjectRoot::RootScene());
    // The place is local to the root scene, so the parent has to be set first.
    reward->SetLocalPosition(kRewardAt);
    if (EffectsManager::Inst) EffectsManager::Inst->Play(Effect::kSparkle, reward->Position());
    PlatformHelper::SortChild(*reward);
}

}  // namespace rt
