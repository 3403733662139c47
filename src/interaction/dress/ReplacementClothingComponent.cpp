/*
 * Dresses a character by changing the sprites of renderers that `OnCreate` gathers from the
 * template's named parts. A change of outfit goes through `UpdateTo`, which stores the sleeve and
 * leg pictures so that later pose calls can switch shapes without asking the dress table again.
 * `RendererOf` and `IdOf` lead from a face slot to its renderer and its id, so that one `Wear`,
 * `DropOff` and `Clear` serve all the slots. To replace an item, the Put call has to come before
 * the Set call, which overwrites the id that the drop reads. Presses come back through the relay
 * that `MakeRemovable` sets up.
 */
#include "interaction/dress/ReplacementClothingComponent.h"

#include <array>
#include <string_view>

#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/physics/PolygonCollider2D.h"
#include "framework/assets/NamedReferences.h"
#include "framework/core/Game.h"
#include "framework/units/UnitManager.h"
#include "framework/units/UnitsAll.h"
#include "interaction/characters/IndexComponent.h"
#include "interaction/surfaces/UnitParts.h"
#include "interaction/touch/MouseEvent.h"
#include "interaction/touch/ObjectStateRealComponent.h"

namespace rt {
namespace {

/// What the outfit and the slots need of a character's template.
constexpr std::array<std::string_view, 11> kParts = {"_body",      "_leftHand", "_rightHand",  "_leftFoot",
                                                     "_rightFoot", "_hat",      "faceMask",    "blinder",
                                                     "front",      "later",     "bodyCollider"};

/// The outfit's place in the dress table, from its row's id.
constexpr std::int64_t kPlacesPerThousand = 1000;

// Gives the first absent key in the order of `kParts`; an empty view means that they are all
// there.
std::string_view MissingPart(const NamedReferences& parts) {
    for (const std::string_view key : kParts) {
        if (!parts.ContainsKey(key)) return key;
    }
    return {};
}

/// What a unit shows on its part "sprite".
Ref<Sprite> PictureOf(const Unit& unit) {
    const Ref<SpriteRenderer> shown = unit_parts::Sprite(unit.Entity());
    return shown ? shown->sprite : nullptr;
}

}  // namespace

// On a missing part this returns before `body` is set, which leaves `IsSetUp` false. The pose
// methods test that first and do nothing, so they do not reach the null renderers.
void ReplacementClothingComponent::OnCreate() {
    const NamedReferences& parts = *GetComponent<NamedReferences>();
    if (const std::string_view missing = MissingPart(parts); !missing.empty()) {
        log::Error("{} has no part \"{}\" and cannot change its clothes", Entity().Name(), missing);
        SetEnabled(false);
        return;
    }
    body = parts.Get<SpriteRenderer>("_body");
    leftHand = parts.Get<SpriteRenderer>("_leftHand");
    rightHand = parts.Get<SpriteRenderer>("_rightHand");
    leftFoot = parts.Get<SpriteRenderer>("_leftFoot");
    rightFoot = parts.Get<SpriteRenderer>("_rightFoot");
    headgear = parts.Get<SpriteRenderer>("_hat");
    faceMask = parts.Get<SpriteRenderer>("faceMask");
    blinder = parts.Get<SpriteRenderer>("blinder");
    hairFront = parts.Get<SpriteRenderer>("front");
    hairLater = parts.Get<SpriteRenderer>("later");
    bodyCollider = parts.Get<Collider2D>("bodyCollider");
    if (const Ref<IndexComponent> start = body->GetComponent<IndexComponent>()) dressIndex = start->index;

    // What the template wears on its face is an item of the catalogue, and comes off as one.
    for (const Slot slot : {Slot::kHeadgear, Slot::kFaceMask, Slot::kBlinder}) {
        std::int64_t worn = 0;
        // The id is taken over only when `HadGame` returns true. Otherwise the slot stays at the
        // own look, id 0, and gets no collider or relay here, so that look cannot be pressed off.
        if (UnitsAll::Inst && UnitsAll::Inst->HadGame(RendererOf(slot).sprite, worn)) {
            IdOf(slot) = worn;
            MakeRemovable(slot);
        }
    }

    // The legs and sleeves keep the template's own pictures in every pose when no table knows the outfit.
    hand = curveHand = leftHand->sprite;
    foot = curveFoot = leftFoot->sprite;
    const Ref<DressConfigComponent> table = Game::Manager<DressConfigComponent>();
    if (!table) return;
    if (dressIndex < 0 || dressIndex >= static_cast<int>(table->dressConfigs.size())) {
        log::Error("{} starts in outfit {}, which the dress table lacks", Entity().Name(), dressIndex);
        return;
    }
    // The row is found by its hanging id, not by its place: where rows share that id, the first
    // one to name it wins, and `UpdateTo` then moves `dressIndex` to that row's place. A hanging
    // id of 0 is not entered in the table's map, so such an outfit keeps the template's pictures.
    if (const DressConfig* row = table->HitchToConfig((*table)[dressIndex].hitch)) {
        UpdateTo(row->Id, table->GetTextures(*row));
    }
}

Vec3 ReplacementClothingComponent::Point() const {
    return {bodyCollider->WorldBounds().Center(), bodyCollider->Entity().Position().z - 1};
}

void ReplacementClothingComponent::UpdateTo(std::int64_t id, const OutfitPictures& pictures) {
    // An id of 3012 gives place 12.
    dressIndex = static_cast<int>(id % kPlacesPerThousand);
    body->sprite = pictures.body;
    hand = pictures.hand;
    foot = pictures.foot;
    curveHand = pictures.curveHand;
    curveFoot = pictures.curveFoot;
    // The new pictures have to be stored before this, as `ShowLegs` reads `foot` and `curveFoot`.
    // The curve flags are left alone, so a seated character stays seated in the new outfit.
    ShowLegs();
    ShowSleeve(*leftHand, leftHandCurve, hand, curveHand);
    ShowSleeve(*rightHand, rightHandCurve, hand, curveHand);
}

void ReplacementClothingComponent::Stand() {
    if (!IsSetUp()) return;
    footHandCurve = false;
    ShowLegs();
}

void ReplacementClothingComponent::Sit() {
    if (!IsSetUp()) return;
    footHandCurve = true;
    ShowLegs();
}

void ReplacementClothingComponent::ShowLegs() {
    const Ref<Sprite>& shown = footHandCurve ? curveFoot : foot;
    leftFoot->sprite = shown;
    rightFoot->sprite = shown;
}

void ReplacementClothingComponent::ShowSleeve(SpriteRenderer& sleeve, bool curved, const Ref<Sprite>& straight,
                                              const Ref<Sprite>& bent) {
    sleeve.sprite = curved ? bent : straight;
}

void ReplacementClothingComponent::ChangeLeftHandCurve(int SType) {
    // Other values are turned away before the flag is written; the comparison below would
    // otherwise take them for straight.
    if (!IsSetUp() || (SType != kStraight && SType != kCurved)) return;
    leftHandCurve = SType == kCurved;
    ShowSleeve(*leftHand, leftHandCurve, hand, curveHand);
}

void ReplacementClothingComponent::ChangeRightHandCurve(int SType) {
    if (!IsSetUp() || (SType != kStraight && SType != kCurved)) return;
    rightHandCurve = SType == kCurved;
    ShowSleeve(*rightHand, rightHandCurve, hand, curveHand);
}

SpriteRenderer& ReplacementClothingComponent::RendererOf(Slot slot) const {
    switch (slot) {
        case Slot::kHeadgear: return *headgear;
        case Slot::kFaceMask: return *faceMask;
        // The blinder leaves the switch for the return below it, which gives every path a result.
        case Slot::kBlinder: break;
    }
    return *blinder;
}

std::int64_t& ReplacementClothingComponent::IdOf(Slot slot) {
    switch (slot) {
        case Slot::kHeadgear: return headgearID;
        case Slot::kFaceMask: return faceMaskID;
        case Slot::kBlinder: break;
    }
    return blinderID;
}

void ReplacementClothingComponent::SetHeadgear(Unit& unit) { Wear(Slot::kHeadgear, unit); }

void ReplacementClothingComponent::SetFaceMask(Unit& unit) {
    // A mask covers the whole head, hair and all.
    if (hairLater->Entity().IsActiveSelf()) ShowHair(false);
    Wear(Slot::kFaceMask, unit);
}

void ReplacementClothingComponent::SetBlinder(Unit& unit) { Wear(Slot::kBlinder, unit); }

void ReplacementClothingComponent::Wear(Slot slot, Unit& unit) {
    IdOf(slot) = unit_parts::TemplateIdOf(unit);
    // The picture has to be in place before `MakeRemovable`, which may build the collider from it.
    RendererOf(slot).sprite = PictureOf(unit);
    MakeRemovable(slot);
}

void ReplacementClothingComponent::MakeRemovable(Slot slot) {
    Object& worn = RendererOf(slot).Entity();
    // The outline is the picture's when the collider is made, so glasses that come off take theirs with them.
    if (!worn.GetComponent<PolygonCollider2D>()) worn.AddComponent<PolygonCollider2D>();
    // An existing relay is reused and its handler assigned anew, so putting on one item after
    // another does not pile up relays.
    MouseEvent& relay = worn.GetOrAddComponent<MouseEvent>();
    switch (slot) {
        case Slot::kHeadgear: relay.onDownEvent = {this, &ReplacementClothingComponent::DragOverHeadgear}; break;
        case Slot::kFaceMask: relay.onDownEvent = {this, &ReplacementClothingComponent::DragOverFaceMask}; break;
        case Slot::kBlinder: relay.onDownEvent = {this, &ReplacementClothingComponent::DragOverBlinder}; break;
    }
}

// Removal is immediate, so that a `MakeRemovable` right after it finds neither component and
// builds both afresh. With the old collider still there, it would keep the outline of the former
// picture.
void ReplacementClothingComponent::MakeFixed(Slot slot) {
    Object& worn = RendererOf(slot).Entity();
    if (const Ref<PolygonCollider2D> outline = worn.GetComponent<PolygonCollider2D>()) DestroyNow(outline);
    if (const Ref<MouseEvent> relay = worn.GetComponent<MouseEvent>()) DestroyNow(relay);
}

void ReplacementClothingComponent::PutHeadgear() {
    DropOff(Slot::kHeadgear, headgear->Entity().Position() + kDropOffAbove);
}

// Hair stays hidden here, since another mask is about to follow; `TakeOff` is what shows it again.
void ReplacementClothingComponent::PutFaceMask() {
    DropOff(Slot::kFaceMask, faceMask->Entity().Position() + kDropOffAbove);
}

// The glasses drop from the character's own position, not from above their slot. Their outline
// goes too, so that the next `SetBlinder` makes one that fits the new picture.
void ReplacementClothingComponent::PutBlinder() {
    DropOff(Slot::kBlinder, Entity().Position());
    MakeFixed(Slot::kBlinder);
}

// Makes a new unit from the slot's id. The slot itself keeps its id and picture until `Wear` or
// `Clear` changes them, so a second call before that would drop a second item.
void ReplacementClothingComponent::DropOff(Slot slot, Vec3 at) {
    // The own look and an emptied slot leave nothing to drop.
    const std::int64_t worn = IdOf(slot);
    // Ids 0 and -1 both end here, as does any other below 1000.
    if (worn < kFirstDroppable || !UnitManager::Inst) return;
    const Ref<Unit> item = UnitManager::Inst->Create(worn);
    if (!item) return;
    item->Init(true);
    item->Entity().SetParent(Parent());
    item->SetPosition(at);
    if (const Ref<ObjectStateRealComponent> touch = item->GetComponent<ObjectStateRealComponent>()) {
        tween::After(kFallDelay, {touch, [touch] { touch->Fall(); }});
    }
}

// The slot is settled by which handler the relay was given, so the pressed object is not needed.
void ReplacementClothingComponent::DragOverHeadgear(Object&) { TakeOff(Slot::kHeadgear); }
void ReplacementClothingComponent::DragOverFaceMask(Object&) { TakeOff(Slot::kFaceMask); }
void ReplacementClothingComponent::DragOverBlinder(Object&) { TakeOff(Slot::kBlinder); }

void ReplacementClothingComponent::ClearHeadgear() { Clear(Slot::kHeadgear); }
void ReplacementClothingComponent::ClearFaceMask() { Clear(Slot::kFaceMask); }
void ReplacementClothingComponent::ClearBlinder() { Clear(Slot::kBlinder); }

// The id becomes -1 rather than 0, which tells an emptied slot from the template's own look. Both
// lie below `kFirstDroppable`, so a Put call that follows drops nothing.
void ReplacementClothingComponent::Clear(Slot slot) {
    IdOf(slot) = kEmptied;
    RendererOf(slot).sprite = nullptr;
}

// Front and back hair are switched together, which lets the callers test `hairLater` alone.
void ReplacementClothingComponent::ShowHair(bool shown) {
    hairLater->Entity().SetActive(shown);
    hairFront->Entity().SetActive(shown);
}

}  // namespace rt
