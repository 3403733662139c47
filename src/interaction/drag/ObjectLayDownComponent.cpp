/*
 * Decides where a released unit comes to rest. LayDown offers the drop to a pet, a body and the
 * scene-wide handlers in turn, and passes a hit on to DragEnd only when none of them takes it.
 * DragEnd then narrows the case down by layer, target unit, template id and whether the unit is a
 * character. Landings made through LandAt parent and list the unit in a callback, so that work
 * belongs there and not after the call.
 */
#include "interaction/drag/ObjectLayDownComponent.h"

#include "engine/core/Log.h"
#include "framework/rooms/AddPlayerViewComponent.h"
#include "framework/units/UnitHelper.h"
#include "framework/units/UnitManager.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/drag/LayDownType.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/PlatformHelper.h"
#include "interaction/surfaces/UnitParts.h"
#include "interaction/surfaces/UnitPlatformComponent.h"
#include "interaction/touch/ObjectStateRealComponent.h"

namespace rt {
namespace {

/// A floor below the unit is looked for this far down.
constexpr float kFloorReach = 100;

/// Surfaces with these tags are a character's palms, which take only what the character is given by hand.
bool IsPalm(const Object& surface) {
    return surface.Tag() == "rightHandCollider" || surface.Tag() == "leftHandCollider";
}

/// A gift-wrapping table.
bool IsWrappingTable(const Object& surface) { return surface.Tag() == "PackageTable"; }

}  // namespace

void ObjectLayDownComponent::TakeUnit() {
    // Both OnStart and DragEnd come here, so whichever is first takes the components and the other
    // changes nothing.
    if (HadStart) return;
    unit = GetComponent<Unit>();
    stateComponent = GetComponent<ItemStateComponent>();
    HadStart = true;
}

void ObjectLayDownComponent::LayDown() {
    log::Debug("LayDown============>>>");
    if (FeedPet() || DropOnBody()) return;
    // Act is emptied before the undo runs, so the same undo cannot be run a second time from here.
    const Callback<> undo = std::exchange(Act, nullptr);
    undo();
    Unit& dropped = OwnUnit();
    const Vec2 cast = GetCastPos();
    // The hit is found before the handlers are asked, so it describes the scene as it was at
    // release. The ray is cast only when the point cast finds no surface.
    const std::optional<LayDownHit> surface = PlatformHelper::CheckPointCast(cast, dropped);
    const RaycastHit landing = surface ? surface->hit : PlatformHelper::CheckRayCast(cast, dropped).hit;
    if (ConsumedBySceneHandlers()) return;
    DragEnd(landing);
}

void ObjectLayDownComponent::DragEnd(const RaycastHit& hit) {
    TakeUnit();
    // A unit that is not driven by touch has no drop, and one that sits at a stay point keeps it.
    if (!GetComponent<ObjectStateRealComponent>() || ClearStayMark()) {
        StayWhereReleased();
        return;
    }
    if (!hit.collider) {
        LayDownLimit();
        return;
    }
    Object& hitSurface = hit.collider->Entity();
    if (hitSurface.GetLayer() == Layer("Floor")) {
        LayDownFloor(hit);
        return;
    }
    const Ref<Unit> target = hitSurface.GetComponentInParent<Unit>();
    log::Debug("{}{}", target ? target->Entity().Name() : std::string(), hitSurface.Name());
    if (target && IsClothesHanger(*target)) {
        MoveToFloor();
        return;
    }
    if (target && PlayReceptacle(*target, *hit.collider)) return;
    // -1 stands for a surface without a unit and matches none of the special template ids.
    const std::int64_t targetId = target ? unit_parts::TemplateIdOf(*target) : -1;

    // Whether the unit lands on this surface at all, and where.
    const bool character = unit_parts::IsCharacter(*unit);
    // A character needs a target that accepts it, so a surface without a unit sends it to the
    // floor. A thing is turned away only by template 3329; with -1 it goes on.
    if (character ? !(target && TakesCharacter(*target)) : targetId == kCharactersOnly) {
        MoveToFloor();
        return;
    }
    Vec3 point(hit.point, 0);
    if (const Ref<PlatformComponent> anchors = hitSurface.GetComponent<PlatformComponent>()) {
        point = character ? CharacterPoint(*anchors, point) : PlaceOn(*anchors, *unit, point);
    }
    // A depth of exactly 0 counts as not chosen: a hit at (3, 2) on an anchorless surface at depth
    // 5 becomes (3, 2, 5).
    if (point.z == 0) point.z = hitSurface.Position().z;

    const Ref<Unit> owner = UnitManager::Inst ? UnitManager::Inst->Get(hitSurface) : nullptr;
    const Ref<UnitPlatformComponent> surfaces = owner ? owner->GetComponent<UnitPlatformComponent>() : nullptr;
    const Ref<PlatformComponent> platform = surfaces ? surfaces->Get(hitSurface.EngineId()) : nullptr;
    // A platform can only come from an owner, so past this check the owner is set too and may be
    // dereferenced.
    if (!platform) {
        StayWhereReleased();
        return;
    }
    if (target && PutPetToBed(*target, *platform)) return;
    if (targetId == kCharacterDrawer) {
        LandInDrawer(*platform, point);
        return;
    }
    // LayCharacter calls AddToPlatform itself, so characters must leave before the call further
    // down.
    if (unit->GetComponent<PlayerComponent>()) {
        LayCharacter(*owner, *platform, point, hit);
        return;
    }
    if (IsPalm(hitSurface)) {
        log::Debug("~~~");
        MoveToFloor();
        return;
    }
    UnitHelper::AddToPlatform(*unit, *platform);
    LandAt(point, [this, owner, platform] {
        PlaceUnder(*unit, platform->Entity());
        platform->Add(unit);
        // In a character drawer what comes last is drawn over the rest.
        if (owner && owner->GetComponent<AddPlayerViewComponent>()) unit->Entity().SetAsLastSibling();
        if (owner) RideOnBelt(*owner);
        if (!IsWrappingTable(platform->Entity())) return;
        WrapOnTable();
        // What lands on a wrapping table stays on it without being listed there.
        platform->Remove(unit);
    });
}

bool ObjectLayDownComponent::TakesCharacter(Unit& target) {
    const std::int64_t id = unit_parts::TemplateIdOf(target);
    // Only the kind of target counts here. An occupied bed passes, and the rule that LayCharacter
    // picks refuses it later.
    if (id == kCharactersOnly || id == kBehindMasks || id == kLikeAnySurface || FurnitureCaseOf(target)) return true;
    // A character stays in the drawer only while it is pulled out.
    const Ref<AddPlayerViewComponent> drawer = target.GetComponent<AddPlayerViewComponent>();
    return id == kCharacterDrawer && drawer && drawer->isOpen;
}

Vec3 ObjectLayDownComponent::CharacterPoint(PlatformComponent& surface, Vec3 hit) {
    const Ref<PlayerComponent> player = unit->GetComponent<PlayerComponent>();
    // A child on a surface without a child's seat does not fall back to the grown-up's; it goes on
    // the line.
    const Ref<Object> seat = player && !player->IsAdult ? surface.ChildSitPos : surface.SitPos;
    return seat ? seat->Position() : OnLine(surface, *unit, hit);
}

void ObjectLayDownComponent::LandInDrawer(PlatformComponent& drawer, Vec3 point) {
    LandAt(point, [this, platform = Ref(drawer)] {
        log::Debug("添加到平台>>>>{}", platform->Entity().Name());
        PlaceUnder(*unit, platform->Entity());
        platform->Add(unit);
        // Read after parenting, because the local depth set to 0 has to be relative to the drawer.
        const Vec3 local = unit->LocalPosition();
        unit->SetLocalPosition({local.x, local.y, 0});
    });
}

void ObjectLayDownComponent::MoveToFloor() {
    // The ray sees the floor layer alone, so the surface that has just refused the unit cannot
    // stop it.
    if (const RaycastHit floor = physics::Raycast(GetCastPos(), physics::kDown, kFloorReach, Layer("Floor"))) {
        LayDownFloor(floor);
    } else {
        LayDownLimit();
    }
}

}  // namespace rt
