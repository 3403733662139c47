#pragma once

#include <optional>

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

    /// The furniture case of a unit, by which characters sit or lie on it: the first of the furniture cases, in
    /// their own order, that its function state owns.
    static std::optional<int> FurnitureCaseOf(Unit& furniture);
    /// A character that a room file has put back on a piece of furniture takes up its pose there again: asleep in
    /// a bed, seated on a chair. The pose is not in the file; the furniture tells it. So does a pet in a bed.
    static void ResumePose(Unit& character, PlatformComponent& platform);

private:
    /// Drop targets with rules of their own, by the template of the unit that offers the surface.
    static constexpr std::int64_t kCharacterDrawer = 20;
    static constexpr std::int64_t kCharactersOnly = 3329;  ///< Takes characters and nothing else.
    static constexpr std::int64_t kBehindMasks = 1054;     ///< Holds a character at its middle, outside every mask.
    static constexpr std::int64_t kLikeAnySurface = 5009;  ///< Takes a character as any surface takes a thing.

    /// Where a character lands: a piece of furniture, its surface, and the point on it.
    struct Seat {
        Unit& furniture;
        PlatformComponent& platform;
        Vec3 point;
    };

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
    /// What lands on a gift belt's surface rides on the belt.
    void RideOnBelt(Unit& owner);
    /// Food or drink let go over a pet's mouth is eaten; true when a pet took it, so that it lands nowhere.
    bool FeedPet();
    /// A pet let go over a bed lies down in it and sleeps, unless a character lies there; true when the bed
    /// answered, either way.
    bool PutPetToBed(Unit& bed, PlatformComponent& platform);
    /// A pet that a room file has put back in a bed sleeps there again; true when the unit is a pet.
    static bool ResumePetSleep(Unit& pet, Unit& furniture);

    /// Whether a character lands on this target's surface at all.
    static bool TakesCharacter(Unit& target);
    /// Where a character comes to rest on a surface: its seat for a grown-up or a child, else on its line.
    Vec3 CharacterPoint(PlatformComponent& surface, Vec3 hit);
    /// A character let go over furniture sits or lies on it by its furniture case; over a target with rules of its
    /// own it is placed by those.
    void LayCharacter(Unit& target, PlatformComponent& platform, Vec3 point, const RaycastHit& hit);
    /// Glides to `point`, and joins the surface there.
    void JoinOnArrival(const Seat& seat, MoveMode mode, std::function<void()> then = nullptr);
    // The furniture cases, one each.
    void SitOnMusicSeat(const Seat& seat);
    void LieInEmptyBed(const Seat& seat);
    void SitOnChair(const Seat& seat);
    void StandInPlace(const Seat& seat);
    void LieOnFoldingBed(const Seat& seat);
    void LieWithHeadRight(const Seat& seat);
    void LieInChildrensBed(const Seat& seat);
    /// Lies down on the seat's surface, turned so that the head points left (90) or right (-90), when nobody lies
    /// or sits there yet.
    void LieDown(const Seat& seat, float headTurn);
    /// The furniture refuses the character: down to the floor below.
    void Refuse();
};

}  // namespace rt
