/*
 * Counts the targets laid in all cups and switches the magic bed when the shared count reaches
 * MaxCount. A cup reacts only to units of its own targetId, in OnAdd and OnRemove alike, so other
 * units leave the count untouched.
 */
#include "behaviours/props/SlmCup.h"

#include "behaviours/props/MagicBed.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/fx/EffectsManager.h"
#include "framework/fx/FxNames.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {
namespace {

struct CupCount {
    int value = 0;
};

}  // namespace

int& SlmCup::AllCount() { return Service<CupCount>().value; }

void SlmCup::OnCreate() {
    if (!platformComponent) return;
    platformComponent->AddCallBack.Subscribe(this, &SlmCup::OnAdd);
    platformComponent->RemoveCallBack.Subscribe(this, &SlmCup::OnRemove);
}

void SlmCup::OnAdd(Unit& laid, PlatformComponent&) {
    if (laid.assetId != targetId) return;
    AllCount() += 1;
    log::Debug("OnAdd=====>{}", targetId);
    // Compared for equality, so the bed changes and sparkles on the addition that brings the count
    // to exactly two.
    if (AllCount() != MaxCount) return;
    log::Debug("MaxCount == AllCount");
    if (!MagicBed::Inst) return;
    MagicBed::Inst->ShowMagicBed();
    if (EffectsManager::Inst) EffectsManager::Inst->Play(Effect::kSparkle, MagicBed::Inst->Entity().Position());
}

void SlmCup::OnRemove(Unit& taken, PlatformComponent&) {
    if (taken.assetId != targetId) return;
    log::Debug("OnRemove=====>{}", targetId);
    AllCount() -= 1;
    // Taking out any target asks for the normal bed, even when the count had not reached two.
    if (MagicBed::Inst) MagicBed::Inst->ShowNormalBed();
}

}  // namespace rt
