/*
 * Keeps each unit laid in the pool bobbing and lets a separate button switch the steam.
 * `AddToPool` and `RemoveFromPool` hold `unitSeqs` and `restY_` in step, both keyed by the unit's
 * engine id, and the rest heights are handed to `PutAtRest` when the room unloads. The button
 * shares no reference with the spring: it finds it through `UnitManager` by template.
 */
#include "behaviours/props/BoHotSpring.h"

#include "behaviours/props/SkeletonClone.h"
#include "framework/rooms/UnLoadScene.h"
#include "framework/units/UnitManager.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/touch/ObjectStateComponent.h"

namespace rt {

void BoHotSpring::Fields(FieldVisitor& field) {
    field("platformComponent", platformComponent);
    field("ske", ske);
    field("transPos", transPos);
    field("hotGas", hotGas);
}

void BoHotSpring::OnCreate() {
    if (!platformComponent) return;
    platformComponent->AddCallBack.Subscribe(this, &BoHotSpring::AddToPool);
    platformComponent->RemoveCallBack.Subscribe(this, &BoHotSpring::RemoveFromPool);
    UnLoadScene::Inst().CallBack.Subscribe(this, [this] { PutAtRest(restY_); });
}

void BoHotSpring::AddToPool(Unit& laid, PlatformComponent& pool) {
    const int key = laid.Entity().EngineId();
    // A unit laid again while it still bobs keeps its first sequence and rest height, but makes a
    // new splash.
    if (!unitSeqs.contains(key)) {
        // Read before the sequence starts, while the unit is still at the height it was laid at.
        restY_[key] = {laid.Entity(), laid.Entity().LocalPosition().y};
        unitSeqs[key] =
            tween::NewSequence(this)
                .Append(tween::BlendableLocalMoveBy(laid.Entity(), {0, kBob, 0}, kBobSeconds).SetEase(Ease::kLinear))
                .Append(tween::BlendableLocalMoveBy(laid.Entity(), {0, -kBob, 0}, kBobSeconds).SetEase(Ease::kLinear));
        // From a local y of 0.5 a round rises to 0.6 and sinks back to 0.5 in two seconds. Both
        // steps are relative, so the rounds do not drift.
        unitSeqs[key].SetLoops(kEndless);
    }
    const Vec3 at = laid.Position();
    // Splashes at the unit's x and z but at the water line's height, or at the unit's own height
    // when `transPos` is not set.
    CloneSkeleton(ske, pool.Entity(), {at.x, transPos ? transPos->Position().y : at.y, at.z}, kSplash);
}

void BoHotSpring::RemoveFromPool(Unit& taken, PlatformComponent&) {
    const auto found = unitSeqs.find(taken.Entity().EngineId());
    if (found == unitSeqs.end()) return;
    found->second.Kill();
    unitSeqs.erase(found);
    // Dropped along with the sequence, or the unloading room would put a unit that has left the
    // pool back to its old pool height.
    restY_.erase(taken.Entity().EngineId());
}

void BoHotSpring::SetSteam(bool shown) {
    if (hotGas) hotGas->Entity().SetActive(shown);
}

void BoHotSpringBtn::Fields(FieldVisitor& field) {
    field("targetId", targetId);
    field("isOpen", isOpen);
    field("goTouch", goTouch);
}

void BoHotSpringBtn::OnCreate() {
    const Ref<ObjectStateComponent> touch = goTouch ? goTouch->GetComponent<ObjectStateComponent>() : nullptr;
    if (!touch) return;
    touch->Up.Subscribe(this, [this] {
        isOpen = !isOpen;
        Play();
    });
}

void BoHotSpringBtn::Play() {
    const Ref<Unit> spring = UnitManager::Inst ? UnitManager::Inst->GetUnitByAsset(targetId) : nullptr;
    const Ref<BoHotSpring> steam = spring ? spring->GetComponent<BoHotSpring>() : nullptr;
    // With no such spring in the room the tap has still flipped `isOpen`, so the next tap asks for
    // the opposite.
    if (!steam) return;
    if (isOpen) {
        steam->ShowHotGas();
    } else {
        steam->HideHotGas();
    }
}

}  // namespace rt
