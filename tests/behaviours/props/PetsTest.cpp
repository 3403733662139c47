/*
 * Checks how faces blink, how a pet eats food dropped on it, and how it sleeps in a bed. The
 * fixture's pet template carries a head, which swaps the eye and mouth pictures, and a mouth,
 * which pulls food in and shows hearts. Both picture lists share one open and one shut sprite, so
 * a test reads a face's state by comparing references. Drags drive eating and sleeping, while
 * blinking needs only time to pass.
 */
#include <gmock/gmock.h>

#include "behaviours/props/MonsterHead.h"
#include "behaviours/props/PetHead.h"
#include "behaviours/props/PetMouth.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionCompent.h"
#include "interaction/drag/DragTest.h"

namespace rt {
namespace {

constexpr std::int64_t kPet = 1300, kBed = 1301;
constexpr Vec2 kPetAt{0, -2.5f}, kBedAt{-4, -2.5f};

// Casting to int drops the fraction, so 3.0 survives the round trip and 3.5 comes back as 3 and
// differs.
bool IsWhole(float seconds) { return seconds == static_cast<float>(static_cast<int>(seconds)); }

/// A pet 1 by 1 whose mouth is 0.8 above its foot, with its z's and its hearts, and a bed 3 wide. The pet is of no
/// particular kind: its face is what counts.
class PetsTest : public DragTest {
protected:
    PetsTest() : open(CreateAsset<Sprite>("open")), shut(CreateAsset<Sprite>("shut")) {
        Object& pet = MakeTemplate(kPet, 0, {1, 1});
        PetHead& head = pet.AddComponent<PetHead>();
        // The renderers get no sprite, which is why the eyes read as null until the first blink
        // assigns one.
        head.eye = Object::Create("eye", pet).AddComponent<SpriteRenderer>();
        head.mouth = Object::Create("mouth", pet).AddComponent<SpriteRenderer>();
        // Index 0 is the open picture and index 1 the shut one, for eyes and mouth alike.
        head.eyes = head.mouthes = {open, shut};
        head.effect = Object::Create("z", pet);
        PetMouth& mouth = pet.AddComponent<PetMouth>();
        mouth.mouth = Object::Create("mouthPoint", pet);
        // The point food flies to, separate from the mouth picture that `head` swaps.
        mouth.mouth->SetLocalPosition({0, 0.8f, 0});
        mouth.effct = Object::Create("hearts", pet);
        UnitsAll::Inst->AllGame.emplace(kPet, pet);

        Object& bed = MakeTemplate(kBed, 0, {3, 0.4f});
        AddSurface(bed, "mattress", {{-1.5f, 0.2f}, {1.5f, 0.8f}});
        UnitsAll::Inst->AllGame.emplace(kBed, bed);
    }

    /// A bed, whose function state has the bed's case as case set-up gives it.
    Unit& PlaceBed(Vec2 at) {
        // The case goes on the placed bed and not on its template, so a bed made with Place alone
        // has none.
        Unit& bed = Place(kBed, {at, 0});
        ColliderData sleepsIn;
        sleepsIn.OwnNode = Case::kBed;
        bed.Entity().AddComponent<FunctionCompent>().AllCase.push_back(sleepsIn);
        return bed;
    }

    static PetHead& HeadOf(Unit& pet) { return *pet.GetComponent<PetHead>(); }
    Ref<Sprite> EyesOf(Unit& pet) { return HeadOf(pet).eye->sprite; }
    Ref<Sprite> MouthOf(Unit& pet) { return HeadOf(pet).mouth->sprite; }
    // The picture inside the unit, whose scale shrinks during a meal and must be back at 1 when
    // the unit is pooled.
    static Object& SpriteOf(Unit& unit) { return unit_parts::Sprite(unit.Entity())->Entity(); }

    Ref<Sprite> open, shut;
};

TEST_F(PetsTest, FacesFirstBlinkAfterAWholeNumberOfSecondsThenEveryThreeToTenButNotInTheirSleep) {
    std::vector<Ref<Unit>> pets;
    for (int i = 0; i < 12; ++i) pets.push_back(Place(kPet, {kPetAt.x + i * 0.5f, kPetAt.y, 0}));
    Object& monsterFace = Object::Create("monster face");
    MonsterHead& monster = monsterFace.AddComponent<MonsterHead>();
    monster.eye = monsterFace.AddComponent<SpriteRenderer>();
    monster.eyes = {open, shut};
    // With the monster and twelve pets this samples thirteen first waits, as a single draw could
    // be whole by chance.
    std::vector<float> firsts{monster.time};
    for (const Ref<Unit>& pet : pets) firsts.push_back(HeadOf(*pet).time);
    for (const float first : firsts) {
        EXPECT_TRUE(IsWhole(first)) << first;
        EXPECT_GE(first, 3);
        EXPECT_LE(first, 9);
    }

    Unit& pet = *pets[0];
    Unit& sleeper = *pets[1];
    HeadOf(sleeper).BeginSleep();
    // `time` counts down, so the wait has to be read before any time runs.
    const float wait = HeadOf(pet).time;
    RunSeconds(wait - 0.1f);
    EXPECT_EQ(EyesOf(pet), nullptr) << "the template's own eyes, until the first blink";
    // Ends 0.05 s after the blink is due, well inside the 0.3 s for which the eyes stay shut.
    RunSeconds(0.15f);
    EXPECT_EQ(EyesOf(pet), shut);
    const float next = HeadOf(pet).time;
    // The new wait is at least 3, but part of the last 0.15 s may already have been counted off
    // it.
    EXPECT_GE(next, 3 - 0.15f);
    EXPECT_LE(next, 10);
    RunSeconds(0.3f);
    EXPECT_EQ(EyesOf(pet), open) << "open again after 0.3 s";

    // What is left of the monster's wait plus 0.02 s lands just after its blink; the lower bound
    // keeps the span from being negative.
    RunSeconds(std::max(0.0f, monster.time + 0.02f));
    EXPECT_EQ(monster.eye->sprite, shut) << "a monster blinks by the same clock";
    RunSeconds(0.3f);
    EXPECT_EQ(monster.eye->sprite, open);

    // Longer than the longest wait of 10 s, so a waking face would blink at least once in this
    // span.
    RunSeconds(12);
    EXPECT_EQ(EyesOf(sleeper), shut) << "a sleeper keeps its eyes shut";
    EXPECT_EQ(MouthOf(sleeper), shut);
}

TEST_F(PetsTest, FoodHeldOverAPetOpensItsMouthAndLetGoIsEatenInHalfASecondThenItsPictureIsAtItsOwnSizeAgain) {
    Unit& pet = Place(kPet, {kPetAt, 0});
    Unit& bowl = Place(fixture::kBowl, {3, -2.5f, 0});
    Object& hearts = *pet.GetComponent<PetMouth>()->effct;
    RunFrames();
    EXPECT_FALSE(hearts.IsActiveSelf());

    // The pointer holds the bowl away from its origin; adding this offset to a target brings the
    // bowl's own position there.
    const Vec2 grip = HoldOf(bowl) - Vec2(bowl.Position());
    PickUp(bowl);
    CarryTo(kPetAt + Vec2(0, 0.6f) + grip);
    EXPECT_EQ(MouthOf(pet), open) << "food over the pet";
    CarryTo(Vec2(3, 0) + grip);
    EXPECT_EQ(MouthOf(pet), shut) << "the food has gone away";
    CarryTo(kPetAt + Vec2(0, 0.6f) + grip);
    // Both ends of the flight are noted before the lift, because the bowl starts moving once it is
    // let go.
    const Vec3 from = bowl.Position();
    const Vec3 mouth = pet.GetComponent<PetMouth>()->mouth->Position();
    Lift();
    // Half of the half-second meal: the bowl is midway to the mouth, and its picture, shrinking
    // from 1 towards 0.5, is at 0.75.
    RunSeconds(0.25f);
    EXPECT_TRUE(hearts.IsActiveSelf()) << "glad of it";
    EXPECT_NEAR(glm::distance(Vec2(bowl.Position()), Vec2((from + mouth) / 2.0f)), 0, 0.05f) << "half way";
    EXPECT_NEAR(SpriteOf(bowl).LocalScale().x, 0.75f, 0.03f);
    EXPECT_EQ(MouthOf(pet), open);
    RunSeconds(0.3f);
    EXPECT_FALSE(bowl.Entity().IsActiveInHierarchy()) << "eaten: back in its pool";
    EXPECT_EQ(manager->Get(bowl.Entity()), nullptr);
    EXPECT_EQ(SpriteOf(bowl).LocalScale(), Vec3(1));
    EXPECT_EQ(MouthOf(pet), shut);
    RunSeconds(0.5f);
    EXPECT_FALSE(hearts.IsActiveSelf());

    // Left half eaten as the room is left, it goes down at once, at its own size.
    Unit& more = Place(fixture::kBowl, {3, -2.5f, 0});
    pet.GetComponent<PetMouth>()->Eat(more.Entity());
    RunSeconds(0.2f);
    ObjectDragRealComponent::LandAllInFlight();
    EXPECT_FALSE(more.Entity().IsActiveInHierarchy());
    EXPECT_EQ(SpriteOf(more).LocalScale(), Vec3(1));
    // Outlasts the 0.3 s that were left of the meal, so a shrink still running would show.
    RunSeconds(0.5f);
    EXPECT_EQ(SpriteOf(more).LocalScale(), Vec3(1)) << "nothing shrinks it later";
}

TEST_F(PetsTest, APetLaidInAFreeBedSleepsThereUntilItIsPickedUpAndOneLaidBesideACharacterGoesToTheFloor) {
    Unit& pet = Place(kPet, {kPetAt, 0});
    Unit& bed = PlaceBed(kBedAt);
    PlatformComponent& mattress = SurfaceOf(bed);
    Object& z = *HeadOf(pet).effect;
    RunFrames();
    EXPECT_FALSE(z.IsActiveSelf());

    // Aims at the height of the mattress line, over the middle of the bed.
    DropAt(pet, {kBedAt.x, LineOf(mattress)});
    EXPECT_EQ(HolderOf(pet), mattress.Entity().Name());
    EXPECT_EQ(mattress.GetAll(), std::vector{Ref(pet)});
    EXPECT_TRUE(HeadOf(pet).Sleep());
    EXPECT_EQ(EyesOf(pet), shut);
    EXPECT_EQ(MouthOf(pet), shut);
    EXPECT_TRUE(z.IsActiveSelf());

    PickUp(pet);
    EXPECT_FALSE(HeadOf(pet).Sleep()) << "woken by the drag";
    EXPECT_EQ(EyesOf(pet), open);
    EXPECT_EQ(MouthOf(pet), open);
    EXPECT_FALSE(z.IsActiveSelf());
    // Takes the pet off the bed and lets it settle, so that the child is the bed's only occupant
    // next.
    CarryTo(Vec2(3, -1.5f));
    Lift();
    RunSeconds(0.3f);

    PlaceOn(fixture::kChild, bed);
    // One unit right of the middle is still over the mattress, which reaches 1.5 to each side, so
    // it is the child's presence that sends the pet to the floor.
    DropAt(pet, {kBedAt.x + 1, LineOf(mattress)});
    EXPECT_EQ(HolderOf(pet), "room") << "on the floor below";
    EXPECT_FALSE(HeadOf(pet).Sleep());
}

}  // namespace
}  // namespace rt
