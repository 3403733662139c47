#pragma once

#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Routine.h"
#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"
#include "interaction/surfaces/MoveComponent.h"

namespace rt {

class PlatformComponent;
class PlayerComponent;

/// A unit's drag: it follows the finger from pick-up to put-down and then drops where it is let go, onto a surface,
/// the floor, or the floor's nearest point. Drop behaviours derive from it and override `LayDown` or the hooks that
/// each landing runs on arrival.
///
/// At pick-up the unit leaves its surface, hangs below "GameObjectPool" in front of the room and grows a little;
/// while it is dragged the room scrolls when the finger nears a side of the screen.
class ObjectDragRealComponent : public BaseBehaviour {
public:
    /// The cast point lies this far below the unit's foot, so that a unit let go on a surface's line finds it.
    static constexpr float kCastDepth = 0.01f;

    Ref<Object> mousePosTransform;  ///< The grab handle, the unit's part "mousePos".
    Vec3 mouseOldPos{0};            ///< The pointer at pick-up.
    Vec3 mousePos{0};               ///< The pointer at pick-up, moved by the offset from the grab point to the unit.
    float t = 0.4f;                 ///< The share of the way to the finger that the unit goes each frame.
    Ref<MoveComponent> moveComponent;
    float left = 0, right = 0;  ///< Screen x within which the room does not scroll, in pixels.
    /// Where the unit is held, if not at its grab handle; characters keep the point at which they were grabbed.
    std::function<Vec3()> offsetPos;
    Vec2 speed{0};  ///< The drag's velocity in the last dragged frame, in world units a second; a throw's speed.
    Ref<Collider2D> collider2D;  ///< The unit's part "drag".
    Callback<> Act;              ///< Undoes the hover feedback that was given last.

    /// The grab point in the world.
    Vec3 GetOffsetPos() const;
    /// One pass of hover feedback over whatever the dragged unit touches.
    void CheckPlayer();
    /// Plays the pair case between the dragged unit and `other`, if they have one; true when it did.
    bool PlayPairCase(Unit& dragged, Unit& other);
    /// Plays the unit's own cases of a drag going on.
    void PlayOwnDragCases();
    /// The point below the unit's foot from which every landing query starts.
    Vec2 GetCastPos() const;

    /// The drop, when the finger lets go: on the front-most surface at the cast point, else on the floor or surface
    /// straight below, else at the floor's nearest point.
    virtual void LayDown();
    /// Run on arrival at a surface, on the floor, and at the floor's nearest point.
    virtual void layDownPlatformAction(PlatformComponent&) {}
    virtual void layDownFloorAction() {}
    virtual void layDownLimitAction() {}

    /// The drop onto a character's body part: worn, eaten, held or put on as an outfit. False when that has finished
    /// the drop, true when the unit is to land as usual.
    bool LayDownPlayer(PlayerComponent& player, const RaycastHit& hit);
    /// Glides onto the surface of the hit, at its anchor or on its line, and is laid on it.
    void LayDownPlatform(const RaycastHit& hit);
    /// Glides to the point of the hit on the floor.
    void LayDownFloor(const RaycastHit& hit);
    /// Glides to the nearest point of the room's floor.
    void LayDownLimit();

    /// Before a room is saved: drops every unit that is being dragged, ends every landing at its end point and has
    /// every character swallow what it is eating, so that nothing is left hanging below "GameObjectPool".
    static void LandAllInFlight();

protected:
    /// The unit on this component's object.
    Unit& OwnUnit() const;
    /// Starts the unit's glide to `to`; `arrive` runs when it gets there, or at once when the room is left first.
    void LandAt(Vec3 to, std::function<void()> arrive, MoveMode mode = MoveMode::Lerp);
    /// Where a thing comes to rest on a surface, let go at `hit`: at the surface's anchor, hanging from its top
    /// anchor, on its line or below its top line, or at the hit itself. A z of 0 means the surface's own.
    static Vec3 PlaceOn(PlatformComponent& surface, Unit& unit, Vec3 hit);
    /// On the surface's line or below its top line, kept within its ends; at the hit on a surface with neither.
    static Vec3 OnLine(PlatformComponent& surface, Unit& unit, Vec3 hit);
    /// Gives the unit to the character's body part under it, if one takes it; true when that has finished the drop.
    bool DropOnBody();
    /// The unit stays where it was let go. One that hangs in front of the room joins the room there; one that a rule
    /// lets fall where it lies stays on what holds it.
    void StayWhereReleased();
    /// Clears the unit's mark of sitting at a stay point of what holds it; true when it was marked.
    bool ClearStayMark();
    /// Moves the unit below `parent`, keeping its place in the world, and puts it in its siblings' draw order.
    static void PlaceUnder(Unit& unit, Object& parent);

    void OnCreate() override;
    /// A pending undo is carried out when the unit goes back to its pool.
    void OnDisable() override { CheckPlayer(); }

private:
    static constexpr float kDragZ = -480;            ///< In front of the room, behind the effects.
    static constexpr float kEdgeScrollMargin = 100;  ///< Pixels from either side of the screen.
    static constexpr float kEdgeScrollStep = 1;      ///< The room goes a tenth of this each frame.
    static constexpr float kEdgeScrollShare = 0.1f;
    static constexpr float kScaleSeconds = 0.2f;  ///< How long the growth at pick-up, and the shrink, take.
    static constexpr float kScaleChange = 0.3f;
    static constexpr float kGiftBurstScale = 2;

    void StateChangeNone();
    void StateChangeDown();
    void StateChangeUp();
    void StateChangeDragBegin();
    /// Once a drag is under way: a character that is carried wakes up and stands.
    void StateChangeDrag();
    void StateChangeDragEnd();
    void UpdateDrag();
    /// One pass of feedback over what the unit touches; true when the feedback given before is to stay as it is.
    bool KeepsFeedback(Unit& dragged);
    /// The feedback of a character whose body part the dragged unit touches; true when it gave some.
    bool AnswerCharacter(PlayerComponent& character, const Collider2D& part, const Unit& dragged);
    /// The feedback of a pet under the dragged unit: food opens its mouth and tips over, a drink is poured in;
    /// true when it gave some.
    bool AnswerPet(Unit& pet, Unit& dragged);
    /// A pet that is carried wakes up.
    void WakePet();
    /// A pet that is eating swallows at once.
    static void SwallowNow(Unit& unit);
    /// A garment picked up folded goes on in the finger as its hanging form.
    void UnfoldInTheFinger();
    /// Scrolls the room a little when the finger is near a side of the screen.
    void ScrollAtEdge(float fingerX);

    void Grow(float step, bool last);
    void Shrink(float step, bool last);
    /// The unit's size as the world shows it. The growth and the shrink are measured so: the unit may land on a
    /// mirrored or scaled surface before the shrink ends.
    Vec2 WorldSize() const;
    void SetWorldSize(Vec2 size);
    /// A tapped wrapped form lets out what it holds.
    void OpenWrappedForm();
    /// A tapped television goes on or off.
    void SwitchTelevision();
    /// A tapped gift belt lays the unit on itself, where it keeps its place along the belt.
    void LayOnOwnBelt();
    /// A tapped gift box lets its gift out, onto the belt that carries it or beside it.
    void OpenGiftBox();
    Routine DropSortingGroupLater();
    /// Ends the glide at its end point, and runs what it does there.
    void FinishLanding();

    std::optional<Vec3> landingTo_;  ///< Where the running glide ends.
};

}  // namespace rt
