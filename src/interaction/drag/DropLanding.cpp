// The base drop of a dragged unit and its three landings.
#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "framework/rooms/BackgroundComponent.h"
#include "framework/units/GameObjectPool.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitHelper.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/drag/LayDownType.h"
#include "interaction/drag/ObjectDragRealComponent.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/PlatformHelper.h"
#include "interaction/surfaces/UnitParts.h"

namespace rt {
namespace {

/// The floor's type of surface, which no unit has an angle for: a unit on the floor stands upright.
constexpr int kFloorType = -1;

std::string Text(Vec3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }

/// The unit's outline height as it would be at its own size.
float UnscaledHeight(const Unit& unit) {
    const Ref<Collider2D> outline = unit_parts::DragCollider(unit.Entity());
    return outline ? unit_parts::Unscaled(outline->WorldBounds().Size().y, unit.LocalScale().y) : 0;
}

/// The object directly in the room that holds `object`, or `object` itself; none outside the room.
Ref<Object> StandingIn(Object& room, Object& object) {
    for (Ref<Object> step = object; step; step = step->Parent()) {
        if (step->Parent() == Ref(room)) return step;
    }
    return nullptr;
}

/// Where a unit let go at `from` stands on the floor that it meets at `floor`. A floor is met at its far edge by
/// whatever comes down from above it, so a unit let go over furniture that stands on the floor, and that it did not
/// stay on, would land behind that furniture, out of sight and out of reach. It comes down before the foot of the
/// front-most such piece instead, as a unit put on the floor in front of it stands, and is drawn in front of it.
Vec2 FloorPointBefore(Unit& unit, Vec2 from, const RaycastHit& floor) {
    Object& room = GameObjectRoot::RootScene();
    const Ref<Object> floorOwner = StandingIn(room, floor.collider->Entity());
    std::optional<float> front;
    const float drop = std::max(0.0f, from.y - floor.point.y);
    for (const RaycastHit& hit : physics::RaycastAll(from, physics::kDown, drop, Layer("Platform"))) {
        Object& surface = hit.collider->Entity();
        if (surface.IsWithin(unit.Entity())) continue;
        const Ref<Object> furniture = StandingIn(room, surface);
        if (!furniture || furniture == floorOwner || !furniture->GetComponent<ItemStateComponent>()) continue;
        const float foot = furniture->Position().y;
        if (!front || foot < *front) front = foot;
    }
    if (!front || *front >= floor.point.y) return floor.point;
    const Vec2 before(floor.point.x, *front - unit_parts::FootHeight(unit.Entity()));
    return floor.collider->OverlapPoint(before) ? before : floor.point;
}

}  // namespace

Vec2 ObjectDragRealComponent::GetCastPos() const {
    const Vec3 position = Entity().Position();
    return {position.x, position.y - kCastDepth};
}

void ObjectDragRealComponent::LayDown() {
    if (DropOnBody()) return;
    const Callback<> undo = std::exchange(Act, nullptr);
    undo();
    Unit& unit = OwnUnit();
    if (const std::optional<LayDownHit> surface = PlatformHelper::CheckPointCast(GetCastPos(), unit)) {
        LayDownPlatform(surface->hit);
        return;
    }
    const LayDownHit below = PlatformHelper::CheckRayCast(GetCastPos(), unit);
    switch (below.type) {
        case LayDownType::kLimit: LayDownLimit(); break;
        case LayDownType::kFloor: LayDownFloor(below.hit); break;
        case LayDownType::kPlatform: LayDownPlatform(below.hit); break;
    }
}

void ObjectDragRealComponent::LayDownPlatform(const RaycastHit& hit) {
    Unit& unit = OwnUnit();
    PlatformComponent& surface = *hit.collider->GetComponent<PlatformComponent>();
    Vec3 target = PlaceOn(surface, unit, Vec3(hit.point, 0));
    if (target.z == 0) target.z = surface.Entity().Position().z;
    LandAt(target, [this, platform = Ref(surface)] {
        Unit& landed = OwnUnit();
        landed.Entity().SetParent(platform->Entity(), Keep::kWorldPose);
        PlatformHelper::SortChild(landed);
        platform->Add(landed);
        layDownPlatformAction(*platform);
    });
}

Vec3 ObjectDragRealComponent::PlaceOn(PlatformComponent& surface, Unit& unit, Vec3 hit) {
    if (const Ref<PlayerComponent> character = unit.GetComponent<PlayerComponent>()) {
        // A character sits on the seat of its size; the anchors of things are not for it.
        const Ref<Object>& seat = character->IsAdult ? surface.SitPos : surface.ChildSitPos;
        if (seat) return seat->Position();
    } else if (surface.TopPlacePos) {
        // The top anchor wins over the other.
        const Vec3 top = surface.TopPlacePos->Position();
        return {top.x, top.y - UnscaledHeight(unit), top.z};
    } else if (surface.PlacePos) {
        return surface.PlacePos->Position();
    }
    return OnLine(surface, unit, hit);
}

Vec3 ObjectDragRealComponent::OnLine(PlatformComponent& surface, Unit& unit, Vec3 hit) {
    Vec3 target = hit;
    const Ref<Collider2D> collider = surface.collid ? surface.collid : surface.GetComponent<Collider2D>();
    const Bounds area = collider ? collider->WorldBounds() : Bounds::Around(Vec2(target), Vec2(0));
    const float depth = surface.Entity().Position().z;
    if (surface.isLine) {
        target = {target.x + surface.CountWidthLimitOffset(unit), area.min.y + surface.linePos, depth};
    }
    if (surface.isTopLine) {
        target = {target.x + surface.CountWidthLimitOffset(unit),
                  area.max.y - surface.lineTopPos - UnscaledHeight(unit), depth};
    }
    return target;
}

void ObjectDragRealComponent::LayDownFloor(const RaycastHit& hit) {
    log::Debug("{}{}", hit.collider->Entity().Name(), Text(Vec3(hit.point, 0)));
    Unit& unit = OwnUnit();
    const Vec3 target(FloorPointBefore(unit, GetCastPos(), hit), 0);
    UnitHelper::Rotation(unit, kFloorType);
    unit.Entity().SetParent(GameObjectRoot::RootScene(), Keep::kWorldPose);
    LandAt(target, [this] {
        Unit& landed = OwnUnit();
        PlatformHelper::SortChild(landed);
        if (BackgroundComponent::Inst) BackgroundComponent::Inst->AddToFloor(landed);
        layDownFloorAction();
    });
}

void ObjectDragRealComponent::LayDownLimit() {
    // With no floor at all the unit goes to the room's origin.
    constexpr float kFarthest = 9999;
    const Vec2 from = GetCastPos();
    Vec2 nearest(0);
    float shortest = kFarthest;
    if (BackgroundComponent::Inst) {
        for (const Ref<Collider2D>& floor : BackgroundComponent::Inst->colidFloors) {
            if (!floor) continue;
            const Vec2 point = floor->ClosestPoint(from);
            if (const float distance = glm::distance(from, point); distance < shortest) {
                shortest = distance;
                nearest = point;
            }
        }
    }
    // It hangs where it is during the glide, and joins the room on arrival.
    LandAt(Vec3(nearest, 0), [this] {
        Unit& landed = OwnUnit();
        PlaceUnder(landed, GameObjectRoot::RootScene());
        if (BackgroundComponent::Inst) BackgroundComponent::Inst->AddToFloor(landed);
        layDownLimitAction();
    });
}

void ObjectDragRealComponent::LandAt(Vec3 to, std::function<void()> arrive, MoveMode mode) {
    moveComponent->StartTo(Entity().Position(), to, mode);
    landingTo_ = to;
    moveComponent->onMoveEnd({this, [this, arrive = std::move(arrive)] {
                                  landingTo_.reset();
                                  arrive();
                              }});
}

void ObjectDragRealComponent::FinishLanding() {
    if (!landingTo_ || !moveComponent->currentTween.IsActive()) return;
    Entity().SetPosition(*landingTo_);
    // Killing the glide runs its arrival where the unit now stands.
    moveComponent->currentTween.Kill();
}

void ObjectDragRealComponent::StayWhereReleased() {
    Unit& unit = OwnUnit();
    if (unit.Entity().Parent() == Ref(GameObjectPool::Parent())) PlaceUnder(unit, GameObjectRoot::RootScene());
}

void ObjectDragRealComponent::PlaceUnder(Unit& unit, Object& parent) {
    unit.Entity().SetParent(parent, Keep::kWorldPose);
    PlatformHelper::SortChild(unit);
}

}  // namespace rt
