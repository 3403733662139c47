/*
 * Decides what a unit does to the units around it when a drag ends. OnExecute tries its steps in a
 * fixed order and leaves at the first one that settles the drop; the drag cases are played on the
 * way and settle nothing. The steps find their partners through one box cast, shaped by the unit's
 * drag collider and sent either along its forward axis or downwards. They go through the hits one
 * by one, and the first that gives an answer ends the search.
 */
#include "functions/synthesis/SynthesisAction.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "framework/fx/EffectsManager.h"
#include "framework/fx/FxNames.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionManager.h"
#include "functions/cases/FunctionRule.h"
#include "functions/devices/FunctionSprite.h"
#include "functions/helpers/ActionCase.h"
#include "functions/synthesis/SynthesisManager.h"
#include "interaction/characters/MonsterComponent.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/drag/ObjectDragRealComponent.h"
#include "interaction/surfaces/UnitParts.h"

namespace rt {
namespace {

/// How far below the unit the special drop rules and the pair cases look.
constexpr float kSpecialReach = 100;
constexpr float kPairReach = 5;

/// A character's grabbing hands are in the way of every cast.
bool IsGrabbingHand(const Object& object) {
    return object.Tag() == "LeftHandTakeGame" || object.Tag() == "RightHandTakeGame";
}

// Null when there is no unit manager or the collider's object belongs to no unit, so callers test
// the result before using it.
Ref<Unit> UnitOf(const RaycastHit& hit) {
    return UnitManager::Inst ? UnitManager::Inst->Get(hit.collider->Entity().EngineId()) : nullptr;
}

bool IsCharacterOrMonster(const Unit& unit) {
    return unit_parts::IsCharacter(unit) || unit.GetComponent<MonsterComponent>();
}

void PlayCombine(Vec3 at) {
    if (EffectsManager::Inst) EffectsManager::Inst->Play(Effect::kCombine, at);
}

}  // namespace

bool SynthesisAction::OnExecute(Unit& unit, InputState inputState) {
    if (inputState != InputState::kDragEnd) return true;
    if (ActionCase::Inst) ActionCase::Inst->OverDrag();
    // The casts further down read this component without testing it, so a unit that lacks it has
    // to leave here.
    if (!unit.GetComponent<ObjectDragRealComponent>()) return true;
    // This runs ahead of the rules because Combine can remove the unit, and then its drag could no
    // longer be ended. A disabled PlayerComponent gets no DragEnd, and the monster branch is not
    // tried for it either.
    if (const Ref<PlayerComponent> character = unit.GetComponent<PlayerComponent>()) {
        if (character->IsEnabled()) character->DragEnd();
    } else if (const Ref<MonsterComponent> monster = unit.GetComponent<MonsterComponent>()) {
        monster->DragEnd();
    }
    if (PutGemInBox(unit)) return true;
    if (PlaySpecialRule(unit)) return true;
    if (Combine(unit)) return true;
    PlayDragCases(unit);
    // A pair that was found ends the drop even when its answer is false; only an empty optional
    // lets the method go on.
    if (const std::optional<bool> kept = PlayPairBelow(unit)) return *kept;
    // The answer is false either way; returning here only spares characters and monsters the
    // logging cast.
    if (IsCharacterOrMonster(unit)) return false;
    LogAround(unit);
    return false;
}

std::vector<RaycastHit> SynthesisAction::Cast(Unit& unit, Vec2 direction, float distance) {
    const Ref<Collider2D> drag = unit.GetComponent<ObjectDragRealComponent>()->collider2D;
    if (!drag) return {};
    const Vec2 center = Vec2(drag->Entity().Position()) + drag->Offset();
    std::vector<RaycastHit> kept;
    // The box has the size of the world bounds and an angle of 0, so a tilted collider is cast as
    // the upright box around it.
    for (const RaycastHit& hit : physics::BoxCastAll(center, drag->WorldBounds().Size(), 0, direction, distance)) {
        // Only the unit's own drag collider is dropped here. Other colliders inside the unit can
        // still come through, which is why Combine and PlayPairBelow also test IsWithin.
        if (hit.collider == drag || IsGrabbingHand(hit.collider->Entity())) continue;
        kept.push_back(hit);
    }
    return kept;
}

// The forward axis loses its z when it becomes a Vec2. A unit turned only about z has forward (0,
// 0, 1), which gives direction (0, 0), so the box stays in place and finds what it overlaps,
// despite the unlimited distance.
std::vector<RaycastHit> SynthesisAction::CastAround(Unit& unit) {
    const Ref<Collider2D> drag = unit.GetComponent<ObjectDragRealComponent>()->collider2D;
    const Vec3 forward = drag ? drag->Entity().Rotation() * Vec3(0, 0, 1) : Vec3(0);
    return Cast(unit, Vec2(forward), physics::kNoLimit);
}

std::vector<RaycastHit> SynthesisAction::CastBelow(Unit& unit, float distance) {
    return Cast(unit, physics::kDown, distance);
}

// A hit for which SpecialRule has no answer passes the turn to the next hit. A definite false
// stops this search, but OnExecute then still goes on to Combine.
bool SynthesisAction::PlaySpecialRule(Unit& unit) {
    const std::int64_t id = unit_parts::TemplateIdOf(unit);
    if (!FunctionRule::IsSpecialCase(id)) return false;
    for (const RaycastHit& hit : CastBelow(unit, kSpecialReach)) {
        const Ref<Unit> below = UnitOf(hit);
        if (!below) continue;
        const std::optional<bool> consumed =
            FunctionRule::SpecialRule(id, unit.Entity(), unit_parts::TemplateIdOf(*below), Ref(below->Entity()));
        if (consumed) return *consumed;
    }
    return false;
}

bool SynthesisAction::Combine(Unit& unit) {
    if (!SynthesisManager::Inst || !SynthesisManager::Inst->IsSynthesis(unit_parts::TemplateIdOf(unit))) return false;
    for (const RaycastHit& hit : CastAround(unit)) {
        // Caught for each hit separately, so a failure with one partner is logged and the next
        // partner is still tried.
        try {
            const Ref<Unit> below = UnitOf(hit);
            // The unit's own parts and what it carries are no partner for it.
            if (!below || below->Entity().IsWithin(unit.Entity())) continue;
            if (CombineWith(unit, *below)) return true;
        } catch (const std::exception& failure) {
            log::Error("synthesis with {} failed: {}", hit.collider->Entity().Name(), failure.what());
        }
    }
    return false;
}

bool SynthesisAction::CombineWith(Unit& unit, Unit& below) {
    std::int64_t result = 0;
    switch (
        SynthesisManager::Inst->Synthesis(unit_parts::TemplateIdOf(unit), unit_parts::TemplateIdOf(below), result)) {
        case SynthesisState::kNone: return false;
        // Both units stay: the dropped one becomes a sibling of the lower one and takes its
        // position.
        case SynthesisState::kOverlap: {
            PlayCombine(below.Position());
            unit.Entity().SetParent(below.Entity().Parent());
            unit.SetPosition(below.Position());
            return true;
        }
        case SynthesisState::kCreate: {
            // Read before the removals, because the effect and the new unit need the spot once the
            // lower unit is gone.
            const Vec3 at = below.Position();
            // The ingredients stay when the dish they would make has no template.
            const Ref<Unit> made = UnitManager::Inst->Create(result);
            if (!made) return false;
            UnitManager::Inst->Remove(unit);
            UnitManager::Inst->Remove(below);
            PlayCombine(at);
            made->Init(true);
            made->Entity().SetParent(GameObjectRoot::RootScene());
            made->SetPosition(at);
            return true;
        }
    }
    return false;
}

// Gives no answer to OnExecute, so the unit's own cases play and the pair below is still looked
// for.
void SynthesisAction::PlayDragCases(Unit& unit) {
    if (!FunctionManager::Inst) return;
    const std::vector<int> cases = FunctionManager::Inst->OwnPlay(unit.Entity(), CaseKind::kDrag);
    FunctionManager::Inst->PlayOwn(unit.Entity(), cases, TriggerType::kDragEnd);
}

std::optional<bool> SynthesisAction::PlayPairBelow(Unit& unit) {
    const Ref<FunctionManager> functions = FunctionManager::Inst;
    const std::int64_t id = unit_parts::TemplateIdOf(unit);
    if (!functions || !functions->IsColliderGame(id)) return std::nullopt;
    const std::vector<RaycastHit> hits = CastBelow(unit, kPairReach);
    if (!hits.empty()) log::Debug("{}", id);
    for (const RaycastHit& hit : hits) {
        // Only a collider on an object named "drag" counts, so a unit's other colliders cannot set
        // off its pair case.
        if (hit.collider->Entity().Name() != "drag") continue;
        const Ref<Unit> below = UnitOf(hit);
        if (!below || below->Entity().IsWithin(unit.Entity())) continue;
        const std::optional<FunctionManager::CasePair> pair =
            functions->IsTargetID(id, unit_parts::TemplateIdOf(*below));
        if (!pair) continue;
        log::Debug("{}", id);
        functions->Play(unit.Entity(), pair->CaseClick, below->Entity(), pair->TargetCase, TriggerType::kDragEnd);
        // Only the first linked pair plays. Its clicked case alone decides the answer, whatever
        // the target case is.
        return FunctionRule::LayDownState(pair->CaseClick);
    }
    return std::nullopt;
}

void SynthesisAction::LogAround(Unit& unit) {
    for (const RaycastHit& hit : CastAround(unit)) {
        log::Debug("{}", hit.collider->Entity().Tag());
        if (!UnitOf(hit)) log::Error("{} belongs to no unit", hit.collider->Entity().Name());
    }
}

// ScaleTime is both the speed and the seconds until the effect is hidden, so the stretch of
// animation shown grows with its square: at 2, a looping effect runs through 4 seconds of
// animation in 2 seconds.
void SynthesisAction::EatEffectPlay(Unit& unit, float ScaleTime, bool loop) {
    const Ref<FunctionSprite> sprites = unit.GetComponent<FunctionSprite>();
    const Ref<Object> effect = sprites ? sprites->Effect : nullptr;
    const Ref<SkeletonAnimation> skeleton = effect ? effect->GetComponent<SkeletonAnimation>() : nullptr;
    // While the skeleton is active, the HideEffect of the earlier call may still be waiting, and
    // it would cut a restarted effect short.
    if (!skeleton || skeleton->IsActiveAndEnabled()) return;
    effect->SetActive(true);
    skeleton->timeScale = ScaleTime;
    skeleton->ClearTrack(0);
    skeleton->SetAnimation(0, skeleton->FirstAnimationName(), loop);
    HideEffect(sprites, ScaleTime);
}

// The reference is taken by value so that the routine keeps its own copy across the wait. The
// component may be gone by then, so it is tested again before use.
Routine SynthesisAction::HideEffect(Ref<FunctionSprite> sprites, float seconds) {
    co_await Seconds(seconds);
    if (!sprites) {
        log::Error("functionSprite\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
        co_return;
    }
    if (sprites->Effect) sprites->Effect->SetActive(false);
}

}  // namespace rt
