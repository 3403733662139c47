/*
 * Answers whether a unit may be laid on this surface and how far it must shift to fit, and keeps
 * the list of units laid here. The checks leave that list alone; Add, Remove and ForgetDeparted
 * change it and report the new count. List and child objects are separate records: Add updates
 * both, while Remove only unlists and leaves the unit a child until its caller moves it.
 */
#include "interaction/surfaces/PlatformComponent.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "interaction/surfaces/UnitParts.h"
#include "interaction/surfaces/UnitPlacePlatformComponent.h"

namespace rt {

namespace {

bool Lists(const auto& list, auto value) { return std::ranges::find(list, value) != list.end(); }

}  // namespace

void PlatformComponent::Fields(FieldVisitor& field) {
    field("isLine", isLine);
    field("linePos", linePos);
    field("isTopLine", isTopLine);
    field("lineTopPos", lineTopPos);
    field("saveVolume", saveVolume);
    field("isCustomSize", isCustomSize);
    field("saveSize", saveSize);
    field("types", types);
    field("idArr", idArr);
    field("deTypes", deTypes);
    field("deIdArr", deIdArr);
    field("defaultAll", defaultAll);
    field("defaulCount", defaulCount);
    field("type", type);
    field("SitPos", SitPos);
    field("ChildSitPos", ChildSitPos);
    field("TopPlacePos", TopPlacePos);
    field("PlacePos", PlacePos);
}

void PlatformComponent::OnCreate() {
    // Room files name a surface by its object's name.
    Entity().SetName(std::to_string(Entity().EngineId()));
    collid = GetComponent<Collider2D>();
}

Collider2D& PlatformComponent::Collider() {
    // A unit may be measured against a surface that has not been switched on yet.
    if (!collid) collid = GetComponent<Collider2D>();
    return *collid;
}

void PlatformComponent::InitUnit() {
    unit = Entity().GetComponentInParent<Unit>();
    log::Debug("{}", unit ? unit->Entity().Name() : std::string("no unit"));
}

int PlatformComponent::CountLaidChildren() const {
    int laid = 0;
    for (const Ref<Object>& child : Entity().Children()) {
        // Direct children without a Unit, such as marker objects, and children switched off take
        // up no room in the count.
        if (child->IsActiveSelf() && child->GetComponent<Unit>()) ++laid;
    }
    return laid;
}

bool PlatformComponent::CheckUnit(Unit& candidate) const {
    // The children are counted, not the list: the unit being dragged has already left them.
    if (defaulCount > 0 && CountLaidChildren() >= defaulCount) return false;
    // The first rule that decides wins, so acceptance beats refusal: with 3 in types and 70 in
    // deIdArr, a unit of type 3 and template 70 is accepted. Only a full surface, tested above,
    // overrules this.
    if (CheckType(candidate) || CheckId(candidate)) return true;
    if (CheckDeType(candidate) || CheckDeId(candidate)) return false;
    // A false answer here does not refuse the unit; it passes the decision on to defaultAll.
    if (CheckFunc && CheckFunc.check(candidate)) return true;
    return defaultAll;
}

bool PlatformComponent::CheckType(const Unit& candidate) const { return Lists(types, unit_parts::TypeOf(candidate)); }
bool PlatformComponent::CheckId(const Unit& candidate) const {
    return Lists(idArr, unit_parts::TemplateIdOf(candidate));
}
bool PlatformComponent::CheckDeType(const Unit& candidate) const {
    return Lists(deTypes, unit_parts::TypeOf(candidate));
}
bool PlatformComponent::CheckDeId(const Unit& candidate) const {
    return Lists(deIdArr, unit_parts::TemplateIdOf(candidate));
}

bool PlatformComponent::CheckWidthLimit(Unit& candidate) {
    // A character goes to the seat point, so its width does not matter where there is one.
    if (unit_parts::IsCharacter(candidate) && SitPos) return true;
    if (!isLine && !isTopLine) return true;
    const Ref<Collider2D> outline = unit_parts::DragCollider(candidate.Entity());
    if (!outline) return true;
    // The world width is divided by the unit's scale, so a unit grown on pick-up is judged at its
    // resting size: 2.4 wide at scale 1.2 counts as 2.
    const float width = unit_parts::Unscaled(outline->WorldBounds().Size().x, candidate.LocalScale().x);
    return width <= MaxX() - MinX();
}

float PlatformComponent::CountWidthLimitOffset(Unit& candidate) {
    const Ref<Collider2D> outline = unit_parts::DragCollider(candidate.Entity());
    if (!outline) return 0;
    const Bounds bounds = outline->WorldBounds();
    const float halfWidth = unit_parts::Unscaled(bounds.Size().x, candidate.LocalScale().x) / 2;
    const float centre = bounds.Center().x;
    // With the surface from 0 to 10, a centre at 9.5 and a half width of 1, the right edge is at
    // 10.5 and the result is -0.5. No shift fits a unit wider than the surface; the right edge is
    // tested first and decides.
    if (centre + halfWidth > MaxX()) return MaxX() - (centre + halfWidth);
    if (centre - halfWidth < MinX()) return MinX() - (centre - halfWidth);
    return 0;
}

float PlatformComponent::MinX() { return Collider().WorldBounds().min.x; }
float PlatformComponent::MaxX() { return Collider().WorldBounds().max.x; }

void PlatformComponent::Add(Ref<Unit> laid) {
    // A unit without item state is ignored entirely: it is not listed, not moved, and no listener
    // hears of it.
    if (!laid || !laid->GetComponent<ItemStateComponent>()) return;
    units.push_back(laid);
    Object& laidObject = laid->Entity();
    laidObject.SetParent(Entity(), Keep::kWorldPose);
    const Vec3 local = laidObject.LocalPosition();
    // Set after the parenting, because the depth is relative to this surface; x and y stay where
    // the unit was dropped.
    laidObject.SetLocalPosition({local.x, local.y, kLaidZ});
    if (const Ref<UnitPlacePlatformComponent> place = laid->GetComponent<UnitPlacePlatformComponent>()) {
        // This link lets the unit's own Reset find the surface and call Remove on it.
        place->parent = this;
    }
    onCountChanged(Count());
    // Before the callback, so that listeners find the unit at its final place. It changes only x
    // and y, so the depth set above holds.
    TakeStayPoint(*laid);
    AddCallBack(*laid, *this);
}

void PlatformComponent::Remove(Ref<Unit> taken) {
    if (!taken) return;
    // Done before the list is searched, so an unlisted unit also gives its point back.
    GiveBackStayPoint(*taken);
    if (const auto listed = std::ranges::find(units, taken); listed != units.end()) {
        units.erase(listed);
        onCountChanged(Count());
    }
    RemoveCallBack(*taken, *this);
}

void PlatformComponent::ForgetDeparted() {
    // Empty references go too, and must be tested first, since the second test reads through them.
    const auto departed = [this](const Ref<Unit>& listed) { return !listed || !listed->Entity().IsWithin(Entity()); };
    if (std::erase_if(units, departed) > 0) onCountChanged(Count());
}

}  // namespace rt
