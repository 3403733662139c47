#pragma once

#include <cstdint>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"
#include "interaction/dress/DressConfigComponent.h"

namespace rt {

/// What a character wears: an outfit of the dress table, whose sleeves and trouser legs follow the poses of its arms
/// and legs, and three slots on the face, for headgear, a face mask and a blinder such as glasses. `PlayerComponent`
/// adds it to every character.
///
/// A slot holds the template's own look (id 0), nothing (-1), or the template id of the item that is worn. An item
/// put on replaces the one worn, which drops off; a press on a worn item takes it off into the finger.
class ReplacementClothingComponent final : public BaseBehaviour {
public:
    static constexpr std::int64_t kOwnLook = 0, kEmptied = -1;

    bool leftHandCurve = false, rightHandCurve = false;  ///< That sleeve shows the curved picture.
    bool footHandCurve = false;                          ///< The trouser legs show the seated picture.
    int dressIndex = 0;                                  ///< The worn outfit's place in the dress table.
    Ref<SpriteRenderer> body, leftHand, rightHand, leftFoot, rightFoot;
    Ref<SpriteRenderer> hairFront, hairLater;  ///< Hidden while a face mask is worn.
    Ref<SpriteRenderer> headgear, faceMask, blinder;
    std::int64_t headgearID = kOwnLook, faceMaskID = kOwnLook, blinderID = kOwnLook;
    Ref<Collider2D> bodyCollider;
    Ref<Sprite> hand, foot, curveHand, curveFoot;  ///< The worn outfit's sleeves and legs.

    /// Where the effect of a change of outfit plays: the middle of the body, one nearer the camera.
    Vec3 Point() const;

    /// Wears the outfit of that row id, with its pictures; the sleeves and legs keep their shapes.
    void UpdateTo(std::int64_t id, const OutfitPictures& pictures);
    void Stand();
    void Sit();
    /// 1 curves that sleeve, for a holding hand; 0 straightens it; another value changes nothing.
    void ChangeLeftHandCurve(int SType);
    void ChangeRightHandCurve(int SType);

    /// Wear that unit's picture in a slot. The caller removes the unit.
    void SetHeadgear(Unit& unit);
    void SetFaceMask(Unit& unit);
    void SetBlinder(Unit& unit);
    /// Before another is put on: the item worn in the slot, if it is a unit's, drops off.
    void PutHeadgear();
    void PutFaceMask();
    void PutBlinder();
    /// A press on the worn item takes it off into the finger.
    void DragOverHeadgear(Object& pressed);
    void DragOverFaceMask(Object& pressed);
    void DragOverBlinder(Object& pressed);
    /// Empty the slot, as a restored room says; colliders, relays and hair stay as they are.
    void ClearHeadgear();
    void ClearFaceMask();
    void ClearBlinder();

private:
    enum class Slot { kHeadgear, kFaceMask, kBlinder };

    /// Only from this id on is what a slot holds a unit that can drop off; below it are the own look and nothing.
    static constexpr std::int64_t kFirstDroppable = 1000;
    /// A hat or mask drops off from this far above its slot.
    static constexpr Vec3 kDropOffAbove{0, 0.5f, 0};
    /// An item that drops off falls this long after it was put there.
    static constexpr float kFallDelay = 0.01f;
    static constexpr int kStraight = 0, kCurved = 1;

    void OnCreate() override;
    /// A template without the parts of the clothes keeps its own look in every pose.
    bool IsSetUp() const { return static_cast<bool>(body); }
    SpriteRenderer& RendererOf(Slot slot) const;
    std::int64_t& IdOf(Slot slot);
    void Wear(Slot slot, Unit& unit);
    void DropOff(Slot slot, Vec3 at);
    /// Lets the worn item take a press, which takes it off.
    void MakeRemovable(Slot slot);
    void MakeFixed(Slot slot);
    void TakeOff(Slot slot);
    void Clear(Slot slot);
    void ShowHair(bool shown);
    /// Both legs, straight or seated.
    void ShowLegs();
    static void ShowSleeve(SpriteRenderer& sleeve, bool curved, const Ref<Sprite>& straight, const Ref<Sprite>& bent);
};

}  // namespace rt
