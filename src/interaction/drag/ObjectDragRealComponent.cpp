#include "interaction/drag/ObjectDragRealComponent.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "framework/assets/NamedReferences.h"
#include "framework/fx/EffectsManager.h"
#include "framework/fx/FxNames.h"
#include "framework/fx/GameObjectAudio.h"
#include "framework/rooms/BackgroundComponent.h"
#include "framework/rooms/WolrdMoveComponent.h"
#include "framework/units/GameObjectPool.h"
#include "framework/units/UnitHelper.h"
#include "framework/units/UnitManager.h"
#include "interaction/characters/FacialComponent.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/drag/OperationUnitComponent.h"
#include "interaction/drag/TimerFunction.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/touch/InputHelper.h"
#include "interaction/touch/ObjectStateComponent.h"
#include "interaction/touch/TouchEvent.h"

namespace rt {
namespace {

/// The gift boxes, which a tap opens.
constexpr std::array<std::int64_t, 3> kGiftBoxes = {3285, 3286, 3287};

/// A tap switches it on or off.
constexpr std::int64_t kTelevision = 2059;

/// The one gift belt that a tap does not lay on itself.
constexpr std::int64_t kBeltWithoutTapLaying = 2333;

bool IsGiftBox(std::int64_t assetId) { return std::ranges::find(kGiftBoxes, assetId) != kGiftBoxes.end(); }

/// The state machine on the unit's drag part; nothing for a unit that has none.
Ref<ObjectStateComponent> MachineOf(const Unit& unit) {
    const Ref<NamedReferences> parts = unit.GetComponent<NamedReferences>();
    return parts && parts->ContainsKey("drag") ? parts->Get<ObjectStateComponent>("drag") : nullptr;
}

/// A mirrored unit is carried at its own size, facing its drawing's way. What lies on its surfaces was laid there
/// facing the world's way, mirrored against it; this mirrors it back, so that it keeps facing the world's way as the
/// carrier turns. `scale` is the carrier's scale before it turns. The surfaces' children are what lies there: a
/// surface's list may lack what came to lie there otherwise.
void KeepLaidFacing(const Unit& carrier, Vec3 scale) {
    const bool acrossX = scale.x < 0, acrossY = scale.y < 0;
    if (!acrossX && !acrossY) return;
    for (const Ref<PlatformComponent>& surface : carrier.Entity().GetComponentsInChildren<PlatformComponent>()) {
        // A carried unit's own surfaces turn with it.
        if (surface->Entity().GetComponentInParent<Unit>() != Ref(carrier)) continue;
        for (const Ref<Object>& child : surface->Entity().Children()) {
            if (!child->GetComponent<Unit>()) continue;
            const Vec3 own = child->LocalScale();
            child->SetLocalScale({acrossX ? -own.x : own.x, acrossY ? -own.y : own.y, own.z});
        }
    }
}

}  // namespace

void ObjectDragRealComponent::OnCreate() {
    log::Debug("{}", Entity().Name());
    const NamedReferences& parts = *GetComponent<NamedReferences>();
    if (parts.ContainsKey("mousePos")) mousePosTransform = parts.GetObject("mousePos").As<Object>();
    left = kEdgeScrollMargin;
    right = static_cast<float>(screen::Width()) - kEdgeScrollMargin;
    moveComponent = Entity().GetOrAddComponent<MoveComponent>();

    const Ref<ObjectStateComponent> touch =
        parts.ContainsKey("drag") ? parts.Get<ObjectStateComponent>("drag") : nullptr;
    if (!touch) {
        log::Error("{} has no touch on its part \"drag\" and cannot be dragged", Entity().Name());
        return;
    }
    collider2D = touch->GetComponent<Collider2D>();
    ObjectStateComponent& machine = *touch;
    machine.None.Subscribe(this, &ObjectDragRealComponent::StateChangeNone);
    machine.Down.Subscribe(this, &ObjectDragRealComponent::StateChangeDown);
    machine.Up.Subscribe(this, &ObjectDragRealComponent::StateChangeUp);
    machine.DragBegin.Subscribe(this, &ObjectDragRealComponent::StateChangeDragBegin);
    machine.Drag.Subscribe(this, &ObjectDragRealComponent::StateChangeDrag);
    machine.DragEnd.Subscribe(this, &ObjectDragRealComponent::StateChangeDragEnd);
    // The drop of the class that this unit actually has.
    machine.DragEnd.Subscribe(this, [this] { LayDown(); });
    machine.UpdateDrag.Subscribe(this, &ObjectDragRealComponent::UpdateDrag);
}

Unit& ObjectDragRealComponent::OwnUnit() const { return *GetComponent<Unit>(); }

Vec3 ObjectDragRealComponent::GetOffsetPos() const {
    if (offsetPos) return offsetPos();
    return mousePosTransform ? mousePosTransform->Position() : Entity().Position();
}

void ObjectDragRealComponent::StateChangeNone() {
    if (WolrdMoveComponent::Inst) WolrdMoveComponent::Inst->SetIsRun(true);
}

// The room holds still while a finger rests on a unit.
void ObjectDragRealComponent::StateChangeDown() {
    if (WolrdMoveComponent::Inst) WolrdMoveComponent::Inst->SetIsRun(false);
}

void ObjectDragRealComponent::StateChangeUp() {
    const Ref<Item> item = GetComponent<Item>();
    if (!item) return;
    if (item->assetId != kBeltWithoutTapLaying) LayOnOwnBelt();
    if (item->assetId == kTelevision) {
        SwitchTelevision();
    } else if (IsGiftBox(item->assetId)) {
        Unit& unit = OwnUnit();
        if (EffectsManager::Inst)
            EffectsManager::Inst->Play(Effect::kGiftOpens, unit.Position(), Vec3(kGiftBurstScale));
        OpenGiftBox();
        if (UnitManager::Inst) UnitManager::Inst->Remove(unit);
    } else {
        OpenWrappedForm();
    }
}

void ObjectDragRealComponent::StateChangeDragBegin() {
    GameObjectAudio::PlayEffect(Sound::kPickUp);
    Unit& unit = OwnUnit();
    // A character taken out of a bed is upright at once.
    if (GetComponent<PlayerComponent>()) unit.Entity().SetLocalEulerAngles(Vec3(0));
    // Taken from its stay point, it lands by the drop's rules wherever it is let go.
    ClearStayMark();
    UnitHelper::DragUnit(unit);
    // The grab handle comes under the finger, or the grab point stays where the finger took hold.
    const Vec3 pointer = InputHelper::GetWorldPoint();
    mousePos = pointer + (unit.Position() - GetOffsetPos());
    mouseOldPos = pointer;

    const Ref<Object> holder = unit.Entity().Parent();
    if (const Ref<PlatformComponent> surface = holder ? holder->GetComponent<PlatformComponent>() : nullptr) {
        surface->Remove(unit);
    } else if (BackgroundComponent::Inst) {
        BackgroundComponent::Inst->RemoveByFloor(unit);
    }
    unit.Entity().SetParent(GameObjectPool::Parent(), Keep::kWorldPose);
    // Drawn as one block while it hangs in front of the room, with whatever it carries.
    unit.Entity().GetOrAddComponent<SortingGroup>();

    KeepLaidFacing(unit, unit.LocalScale());
    unit.SetLocalScale(Vec3(1));
    if (TimerFunction::Inst)
        TimerFunction::Inst->AwakeTo({this, &ObjectDragRealComponent::Grow}, kScaleSeconds, kScaleChange);
    if (OperationUnitComponent::Inst) OperationUnitComponent::Inst->unit = unit;
    UnfoldInTheFinger();
}

void ObjectDragRealComponent::UpdateDrag() {
    if (!Camera::Main()) {
        log::Error("摄像机已移除");
        return;
    }
    Unit& unit = OwnUnit();
    const Vec2 target = Vec2(InputHelper::GetWorldPoint() - mouseOldPos + mousePos);
    const Vec2 followed = Lerp(Vec2(unit.Position()), target, std::clamp(t, 0.0f, 1.0f));
    unit.SetPosition({followed, kDragZ});
    ScrollAtEdge(InputHelper::GetScreenPoint().x);
    speed = (target - followed) / time::Delta();
    CheckPlayer();
    PlayOwnDragCases();
}

void ObjectDragRealComponent::ScrollAtEdge(float fingerX) {
    const Ref<WolrdMoveComponent> panning = WolrdMoveComponent::Inst;
    if (!panning) return;
    // Near the left side the room comes in from the left, and so moves right; near the right side, left.
    const Vec3 room = panning->Pos();
    if (fingerX < left) {
        panning->SetPos(Lerp(room, room + Vec3(kEdgeScrollStep, 0, 0), kEdgeScrollShare));
    } else if (fingerX > right) {
        panning->SetPos(Lerp(room, room - Vec3(kEdgeScrollStep, 0, 0), kEdgeScrollShare));
    }
}

void ObjectDragRealComponent::StateChangeDragEnd() {
    if (OperationUnitComponent::Inst) OperationUnitComponent::Inst->unit = nullptr;
    if (Entity().IsActiveInHierarchy()) DropSortingGroupLater();
    if (TimerFunction::Inst) {
        TimerFunction::Inst->AwakeTo({this, &ObjectDragRealComponent::Shrink}, kScaleSeconds, kScaleChange);
    }
    GameObjectAudio::PlayEffect(Sound::kPutDown);
}

Routine ObjectDragRealComponent::DropSortingGroupLater() {
    co_await Seconds(kScaleSeconds);
    if (const Ref<SortingGroup> group = GetComponent<SortingGroup>()) Destroy(group);
}

void ObjectDragRealComponent::Grow(float step, bool) { SetWorldSize(WorldSize() + step); }

void ObjectDragRealComponent::Shrink(float step, bool last) { SetWorldSize(last ? Vec2(1) : WorldSize() - step); }

Vec2 ObjectDragRealComponent::WorldSize() const { return Vec2(Entity().WorldScale()); }

void ObjectDragRealComponent::SetWorldSize(Vec2 size) {
    const Ref<Object> holder = Entity().Parent();
    const Vec3 around = holder ? holder->WorldScale() : Vec3(1);
    const Vec3 local = Entity().LocalScale();
    // Below a holder shrunk to nothing no size shows, and the unit keeps its own.
    const auto within = [](float wanted, float outer, float kept) { return outer != 0 ? wanted / outer : kept; };
    Entity().SetLocalScale({within(size.x, around.x, local.x), within(size.y, around.y, local.y), local.z});
}

void ObjectDragRealComponent::LandAllInFlight() {
    if (!UnitManager::Inst) return;
    const std::vector<Ref<Unit>> units = UnitManager::Inst->GetAll();
    for (const Ref<Unit>& unit : units) {
        const Ref<ObjectDragRealComponent> drag = unit ? unit->GetComponent<ObjectDragRealComponent>() : nullptr;
        const Ref<ObjectStateComponent> touch = drag ? MachineOf(*unit) : nullptr;
        if (!touch) continue;
        ObjectStateComponent& machine = *touch;
        const InputState state = machine.Nowstate();
        if (state != InputState::kDrag && state != InputState::kDragBegin) continue;
        // The finger that holds it no longer counts: its release is not to tap what the unit has become.
        if (TouchEvent::Inst && TouchEvent::Inst->NowTouch == Ref(machine.Entity())) {
            TouchEvent::Inst->NowTouch = nullptr;
            TouchEvent::Inst->unit = nullptr;
        }
        machine.OnUp(machine.Entity());
    }
    // The shrink of the last drop, and any growth it replaced, end at once.
    if (TimerFunction::Inst) TimerFunction::Inst->Finish();
    for (const Ref<Unit>& unit : units) {
        if (const Ref<ObjectDragRealComponent> drag = unit ? unit->GetComponent<ObjectDragRealComponent>() : nullptr) {
            drag->FinishLanding();
        }
        // Food on its way into a mouth goes down now, or it would be saved half eaten where it hangs.
        if (const Ref<FacialComponent> face = unit ? unit->GetComponent<FacialComponent>() : nullptr) {
            face->FinishEating();
        }
        if (unit) SwallowNow(*unit);
    }
}

}  // namespace rt
