// Pair cases that put the dragged unit somewhere: on a head, on a seat or an empty surface, over a manhole, into
// storage; that snap it to a point, change its look, or hand it a random item.
#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/Case.h"
#include "functions/devices/FunctionSprite.h"
#include "functions/interpreters/PairCases.h"
#include "functions/interpreters/PairParts.h"

namespace rt::pair {
namespace {

/// A seat owner has three seat slots: a fourth unit is not seated.
constexpr int kMostSeated = 2;

/// A random item lies this high on the receiving unit's surface.
constexpr Vec3 kReceivedAt{0, 0.325f, 0};

/// Storage takes a thing in by shrinking it into its picture.
constexpr float kStoreSeconds = 0.2f;
constexpr float kStoredScale = 0.1f;
/// Storage plays its two-state effect the way that switches it on.
constexpr int kSwitchOnEffect = 2;

Ref<Object> HeadPoint(const Object& unit) {
    const Ref<FunctionSprite> sprites = unit.GetComponent<FunctionSprite>();
    return sprites ? sprites->HeadPosition : nullptr;
}

/// The dragged unit laid on the target's first surface, when that holds no more than `most` units.
void AddToFirstPlatform(const PairCall& call, int most) {
    const Ref<PlatformComponent> surface = FirstPlatform(call.beTrigger);
    const Ref<Unit> unit = call.trigger.GetComponent<Unit>();
    if (surface && unit && surface->Count() <= most) surface->Add(unit);
}

}  // namespace

Next PutOnHead(const PairCall& call) {
    const Ref<Object> head = HeadPoint(call.beTrigger);
    if (call.IsDragEnd() && call.triFun && head) call.triFun->ToTargetPos(head->Position());
    return Next::kSecondCase;
}

Next ReceiveRandomItem(const PairCall& call) {
    if (!call.IsDrag()) return Next::kEndCall;
    const Ref<Object> platforms = Part(call.trigger, "Platform");
    if (!platforms || platforms->ChildCount() == 0 || !call.beFun) return Next::kSecondCase;
    Object& holder = platforms->Child(0);
    if (holder.ChildCount() > 0) return Next::kSecondCase;
    const std::vector<std::string> choices = Fields(call.beFun->GetCaseType(Case::kRandomItemGiver));
    const std::int64_t itemId = AssetIdIn(random::Pick(choices), Case::kRandomItemGiver);
    const Ref<Unit> item = NewUnit(itemId, true);
    if (!item) return Next::kSecondCase;
    if (const Ref<Object> picture = Part(item->Entity(), "sprite")) picture->SetLocalRotation(kNoRotation);
    item->Entity().SetParent(holder);
    item->SetLocalScale(Vec3(1));
    item->Entity().SetLocalRotation(kNoRotation);
    item->SetLocalPosition(kReceivedAt);
    return Next::kSecondCase;
}

Next CoverManhole(const PairCall& call) {
    log::Debug("井盖");
    if (call.IsDrag()) {
        if (const Ref<Object> opening = Part(call.beTrigger, "Platform")) opening->SetLocalScale(Vec3(1));
        return Next::kEndCall;
    }
    if (!call.IsDragEnd()) return Next::kEndCall;
    call.trigger.SetParent(call.beTrigger.Parent());
    if (const Ref<Object> rim = HeadPoint(call.beTrigger); rim && call.triFun) {
        const Vec3 at = rim->Position();
        call.triFun->ToTargetPos({at.x, at.y, 0});
    }
    call.trigger.SetSiblingIndex(call.beTrigger.SiblingIndex() + 1);
    return Next::kSecondCase;
}

void Manhole(const PairCall& call) {
    log::Debug("井");
    if (!call.IsDragEnd()) return;
    if (const Ref<Object> opening = Part(call.beTrigger, "Platform")) opening->SetLocalScale(Vec3(0));
}

Next Snap(const PairCall& call) {
    const Ref<FunctionSprite> sprites = call.beTrigger.GetComponent<FunctionSprite>();
    if (sprites && !sprites->AllChildGame.empty() && sprites->AllChildGame.front()) {
        call.trigger.SetPosition(sprites->GetChildPosition(0));
    }
    return Next::kSecondCase;
}

Next SitOnSeat(const PairCall& call) {
    if (!call.IsDragEnd()) return Next::kEndCall;
    AddToFirstPlatform(call, kMostSeated);
    return Next::kSecondCase;
}

Next PutOnEmpty(const PairCall& call) {
    if (!call.IsDragEnd()) return Next::kEndCall;
    AddToFirstPlatform(call, 0);
    return Next::kSecondCase;
}

Next ChangeLook(const PairCall& call) {
    if (!call.IsDragEnd() || !call.triFun) return Next::kSecondCase;
    const std::vector<std::string> fields = Fields(call.triFun->GetCaseType(Case::kChangeLook));
    const std::int64_t lookId = AssetIdIn(fields.front(), Case::kChangeLook);
    if (const Ref<SpriteRenderer> picture = call.trigger.GetComponentInChildren<SpriteRenderer>()) {
        picture->sprite = UnitManager::Inst->GetUnitSprit(lookId);
    }
    return Next::kSecondCase;
}

Next PutAway(const PairCall& call) {
    if (!call.IsDragEnd()) return Next::kEndCall;
    log::Debug("126~~~-");
    if (call.beFun) {
        call.beFun->PlayMusicTimed(call.case2, false);
        call.beFun->SetEffectPlayCase(kSwitchOnEffect);
    }
    const Ref<Object> thing = call.trigger;
    const Ref<Object> picture = Part(call.beTrigger, "sprite");
    const Vec3 into = picture ? picture->Position() : call.beTrigger.Position();
    tween::NewSequence(thing)
        .Append(tween::Move(thing, into, kStoreSeconds))
        .Join(tween::Scale(thing, Vec3(kStoredScale), kStoreSeconds))
        .AppendCallback(std::function<void()>([thing] {
            if (const Ref<Unit> unit = thing ? thing->GetComponent<Unit>() : nullptr) UnitManager::Inst->Remove(*unit);
        }));
    return Next::kSecondCase;
}

}  // namespace rt::pair
