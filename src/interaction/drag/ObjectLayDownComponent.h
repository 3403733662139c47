#pragma once

#include "framework/units/Item.h"
#include "interaction/drag/ObjectDragRealComponent.h"

namespace rt {

/// The drop of ordinary things: `Unit::Init` gives it to every draggable unit that brings no drop of its own. A thing
/// let go over a surface that takes it is laid there, turned to the angle it has for that kind of surface; over
/// anything else it falls to the floor below, or to the floor's nearest point.
class ObjectLayDownComponent final : public ObjectDragRealComponent {
public:
    Ref<Unit> unit;
    Ref<ItemStateComponent> stateComponent;
    bool HadStart = false;  ///< The two above have been taken.

    void LayDown() override;
    /// Where the unit goes, given the hit that the drop's queries found: a surface, the floor, or none.
    void DragEnd(const RaycastHit& hit);
    /// Down onto the floor below the unit, or the floor's nearest point when none lies below.
    void MoveToFloor();
    /// Whether a scene-wide drop handler has dealt with the unit, so that it is not laid down.
    bool ConsumedBySceneHandlers();

private:
    void OnStart() override { TakeUnit(); }
    void TakeUnit();
    /// The character drawer holds what it is given at its own depth.
    void LandInDrawer(PlatformComponent& drawer, Vec3 point);
    /// A clothes hanger: the hanger's own handler has hung what it takes before the drop gets here.
    static bool IsClothesHanger(const Unit& target);
    /// Plays the target's receptacle case when the unit is let go inside `hit`; true when that case has placed it.
    bool PlayReceptacle(Unit& target, const Collider2D& hit);
    /// On a gift-wrapping table: a thing is wrapped, in its own kind of box or one of any colour, and a box that
    /// is a thing's own opens again.
    void WrapOnTable();
};

}  // namespace rt
