/*
 * Drives one grown-up's face, hands, mouth and seat through simulated touches and checks what is
 * worn, shown and dropped. Each test places a thing away from the character, drags it over a body
 * part found by its collider's tag, lets go and runs frames before it looks at the result.
 * `DropAt` does the whole gesture and then waits; tests that need the moment in between use
 * `PickUp`, `Slide` and `Lift` themselves. The fixture loads the dress table before it places the
 * character, so each test starts with the adult dressed and standing.
 */
#include <gmock/gmock.h>

#include "DressTest.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/helpers/ActionCase.h"
#include "functions/synthesis/SynthesisAction.h"

namespace rt {
namespace {

using namespace dress;

/// The room of the dress tests, with its dress table and a grown-up standing at x 2.
class BodyPartTest : public DressTest {
protected:
    static constexpr float kAt = 2;

    // The comma expression fixes the order: the table is in the scene before the character is
    // placed, and the reference is bound to the result of `Stand`.
    BodyPartTest() : adult((LoadDressTable(), Stand(cast::kAdult, kAt))) {}

    /// Where something let go over a body part is let go: its foot a little below the part's middle.
    Vec2 OnPart(std::string_view tag) { return PartAt(adult, tag) - Vec2(0, 0.1f); }
    // Dereferences the lookup at once, so a test asserts `IsLive` first wherever the unit may be
    // gone.
    Unit& Live(std::int64_t id) { return *manager->GetUnitByAsset(id); }

    Unit& adult;
};

/// One of the three things worn on the face.
struct Slot {
    const char* name;
    std::int64_t first, second;
    // `tag` finds the collider to aim at, through `PartAt`; `key` finds the object whose picture
    // changes, through `PartOf` and `ShownBy`.
    std::string_view tag, key;
    // A pointer to member lets one test body read a different id field for each slot.
    std::int64_t ReplacementClothingComponent::*id;
    bool fromAboveTheSlot;  ///< Else the one taken off drops from where the character stands.
};

// GoogleTest finds this by argument-dependent lookup and prints the slot's name instead of its raw
// bytes when a case fails.
void PrintTo(const Slot& slot, std::ostream* out) { *out << slot.name; }

class SlotTest : public BodyPartTest, public testing::WithParamInterface<Slot> {};

// The first thing goes on with `DropAt`, the second step by step, because the one it replaces has
// to be seen before it falls.
TEST_P(SlotTest, AThingPutOnIsWornAndTheOneItReplacesDropsOff) {
    const Slot& slot = GetParam();
    ReplacementClothingComponent& clothes = ClothesOf(adult);
    Object& worn = PartOf(adult, slot.key);
    // Counted before the first thing is placed: placing adds one unit and wearing removes it, so
    // the number must come out the same.
    const std::size_t before = manager->GetAll().size();

    DropAt(Place(slot.first, {-3, kFloorTop, 0}), OnPart(slot.tag));
    EXPECT_EQ(clothes.*slot.id, slot.first);
    EXPECT_EQ(ShownBy(adult, slot.key), "thing-" + std::to_string(slot.first));
    EXPECT_EQ(manager->GetAll().size(), before) << "the own look left nothing behind, and the thing is worn";
    EXPECT_EQ(worn.GetComponents<PolygonCollider2D>().size(), 1);
    EXPECT_EQ(worn.GetComponents<MouseEvent>().size(), 1) << "a press on it takes it off";

    // Worked out before the exchange, as the place is compared with that of the dropped thing
    // afterwards.
    const Vec3 dropsFrom = slot.fromAboveTheSlot ? worn.Position() + Vec3(0, 0.5f, 0) : adult.Position();
    Unit& second = Place(slot.second, {-3, kFloorTop, 0});
    // `DropAt` would wait 0.3 seconds after lifting, and the old thing would already be on the
    // floor. The finger goes 0.25 above the aimed foot, which is 0.15 above the part's middle.
    PickUp(second);
    Slide(OnPart(slot.tag) + Vec2(0, 0.25f));
    RunFrames(30);
    Lift();
    EXPECT_EQ(clothes.*slot.id, slot.second);
    EXPECT_EQ(ShownBy(adult, slot.key), "thing-" + std::to_string(slot.second));
    ASSERT_TRUE(IsLive(slot.first));
    Unit& dropped = Live(slot.first);
    EXPECT_TRUE(Near(dropped.Position(), dropsFrom)) << "before it falls";
    RunSeconds(0.3f);
    EXPECT_TRUE(Near(dropped.Position(), {kAt, kFloorTop, 0}, 0.02f)) << "on the floor below";
    EXPECT_FALSE(IsLive(slot.second));
    // One collider and not two: the outline of the first thing must go when the second is put on.
    EXPECT_EQ(worn.GetComponents<PolygonCollider2D>().size(), 1) << "a fresh outline for the new one";
    EXPECT_EQ(worn.GetComponents<MouseEvent>().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Face, SlotTest,
                         testing::Values(Slot{"Headgear", kHat, kOtherHat, BodyPart::kHat, "_hat",
                                              &ReplacementClothingComponent::headgearID, true},
                                         Slot{"FaceMask", kMask, kOtherMask, BodyPart::kFaceMask, "faceMask",
                                              &ReplacementClothingComponent::faceMaskID, true},
                                         Slot{"Blinder", kGlasses, kOtherGlasses, BodyPart::kBlinder, "blinder",
                                              &ReplacementClothingComponent::blinderID, false}),
                         [](const testing::TestParamInfo<Slot>& info) { return std::string(info.param.name); });

// The hair is hidden by the mask but does not follow the slot's state: `ClearFaceMask` empties id
// and picture and leaves both hair parts inactive.
TEST_F(BodyPartTest, AMaskHidesTheHairWhichOnlyItsTakingOffShowsAgain) {
    ReplacementClothingComponent& clothes = ClothesOf(adult);
    DropAt(Place(kMask, {-3, kFloorTop, 0}), OnPart(BodyPart::kFaceMask));
    EXPECT_FALSE(PartOf(adult, "front").IsActiveSelf());
    EXPECT_FALSE(PartOf(adult, "later").IsActiveSelf());

    // A room that is put back empties the slot and leaves the hair as it is.
    clothes.ClearFaceMask();
    EXPECT_EQ(clothes.faceMaskID, ReplacementClothingComponent::kEmptied);
    EXPECT_EQ(ShownBy(adult, "faceMask"), "");
    EXPECT_FALSE(PartOf(adult, "front").IsActiveSelf());
    // With the slot already emptied, this must not bring the mask back as a unit; the wait gives
    // one time to appear.
    clothes.PutFaceMask();
    RunSeconds(0.3f);
    EXPECT_FALSE(IsLive(kMask)) << "an emptied slot has nothing to drop";
}

// The press alone takes the mask off, with no slide needed, and the same touch goes on to carry
// it.
TEST_F(BodyPartTest, APressOnAWornMaskTakesItOffIntoTheFingerAndShowsTheHairAgain) {
    ReplacementClothingComponent& clothes = ClothesOf(adult);
    DropAt(Place(kMask, {-3, kFloorTop, 0}), OnPart(BodyPart::kFaceMask));
    Object& worn = PartOf(adult, "faceMask");
    Press(Vec2(worn.Position()));
    EXPECT_EQ(clothes.faceMaskID, ReplacementClothingComponent::kEmptied);
    EXPECT_EQ(ShownBy(adult, "faceMask"), "");
    EXPECT_TRUE(PartOf(adult, "front").IsActiveSelf() && PartOf(adult, "later").IsActiveSelf());
    EXPECT_FALSE(worn.GetComponent<MouseEvent>()) << "nothing there to press any more";
    ASSERT_TRUE(IsLive(kMask));
    EXPECT_EQ(OperationUnitComponent::Inst->unit, Ref(Live(kMask))) << "the finger carries it";

    // Let go 1 above the floor's top at -2, so the mask has to fall to end at the expected place.
    Slide({-3, -1});
    RunFrames(30);
    Lift();
    RunSeconds(0.3f);
    EXPECT_TRUE(Near(Live(kMask).Position(), {-3, kFloorTop, 0}, 0.05f));
}

TEST_F(BodyPartTest, AThingPutInAHandIsHeldUnlessTheCharacterSleeps) {
    const Ref<Unit> apple = Place(cast::kApple, {-3, kFloorTop, 0});
    // The foot ends 0.15 below the middle of the hand, 0.1 from `OnPart` and 0.05 from here.
    DropAt(*apple, OnPart(BodyPart::kLeftHand) - Vec2(0, 0.05f));
    EXPECT_EQ(apple->Entity().Parent(), Ref(PartOf(adult, "leftPalm")));
    EXPECT_TRUE(HandsOf(adult).HadLeftTake());
    EXPECT_EQ(ShownBy(adult, "leftHand"), "成人-左手拿");
    EXPECT_EQ(ShownBy(adult, "_leftHand"), "curved sleeve-0");

    // Only the flag is set; the body is not turned, so the right hand is still beside an upright
    // character.
    PlayerOf(adult).isSleep = true;
    const Ref<Unit> cup = Place(cast::kCup, {-3, kFloorTop, 0});
    DropAt(*cup, OnPart(BodyPart::kRightHand) - Vec2(0, 0.05f));
    EXPECT_FALSE(HandsOf(adult).HadRightTake());
    EXPECT_EQ(cup->Entity().Parent(), Ref(GameObjectRoot::RootScene())) << "it falls to the floor";
    EXPECT_NEAR(cup->Position().y, kFloorTop, 1e-3f);
}

TEST_F(BodyPartTest, FoodLetGoOnTheMouthIsEaten) {
    const Ref<Unit> apple = Place(cast::kApple, {-3, kFloorTop, 0});
    DropAt(*apple, OnPart(BodyPart::kMouth));
    // `DropAt` has already waited 0.3 seconds after the release, so this makes 0.6 and passes the
    // half second.
    RunSeconds(0.3f);
    EXPECT_FALSE(IsLive(cast::kApple)) << "eaten half a second after it was let go";
    EXPECT_EQ(ShownBy(adult, "mouth"), "smile");
}

TEST_F(BodyPartTest, AThingCarriedOverAHandCurlsItAndItsSleeveUntilItMovesOn) {
    Unit& cup = Place(cast::kCup, {-3, kFloorTop, 0});
    PickUp(cup);
    // The distance from the cup's foot to the middle of its touch area, where the finger holds it.
    // Adding it to the target brings the foot, not the finger, to the hand.
    const Vec2 grip = unit_parts::DragCollider(cup.Entity())->WorldBounds().Center() - Vec2(cup.Position());
    Slide(OnPart(BodyPart::kRightHand) + grip);
    RunFrames(30);
    EXPECT_EQ(ShownBy(adult, "rightHand"), "成人-左手拿");
    EXPECT_EQ(ShownBy(adult, "_rightHand"), "curved sleeve-0");
    // The finger is still down, so it is moving away and not letting go that straightens the hand
    // and sleeve.
    Slide({-3, 0});
    RunFrames(30);
    EXPECT_EQ(ShownBy(adult, "rightHand"), "arm");
    EXPECT_EQ(ShownBy(adult, "_rightHand"), "sleeve-0");
    Lift();
}

TEST_F(BodyPartTest, ACharacterPickedUpFromItsSeatStandsUpAndTouchesNothing) {
    PlayerComponent& player = PlayerOf(adult);
    player.SetSit();
    Unit& other = Stand(cast::kChild, -2);
    PickUp(adult);
    EXPECT_EQ(player.NowState, PlayerComponent::kStanding);
    // The standing picture; a seated leg would show "seated leg-0".
    EXPECT_EQ(ShownBy(adult, "_leftFoot"), "leg-0");
    // Carried over another character's hand, it gives no feedback.
    Slide(PartAt(other, BodyPart::kRightHand));
    RunFrames(30);
    // The child's uncurled sleeve; feedback would show "curved sleeve-1".
    EXPECT_EQ(ShownBy(other, "_rightHand"), "sleeve-1");
    Lift();
}

TEST_F(BodyPartTest, ACharacterLetGoOnASeatSitsWhereItsSizeSitsOrElseOnTheLine) {
    // A place for characters 2 wide whose line is 0.4 up, with a spot for a grown-up 0.5 right of its middle and none
    // for a child.
    constexpr std::int64_t kSeat = 7200;
    Object& seat = MakeUnit(kSeat, 0, {2, 0.6f});
    Object& board = Object::Create("board", Part(seat, "Platform", seat));
    board.SetLayer(Layer("Platform"));
    board.AddComponent<BoxCollider2D>().SetSize({2, 0.4f});
    // The box reaches from 0.3 to 0.7, and `linePos` counts from its lower edge: 0.3 + 0.1 gives
    // the line at 0.4.
    board.GetComponent<BoxCollider2D>()->SetOffset({0, 0.5f});
    PlatformComponent& surface = board.AddComponent<PlatformComponent>();
    surface.isLine = true;
    surface.linePos = 0.1f;
    surface.SitPos = Object::Create("grown-up's place", board);
    surface.SitPos->SetLocalPosition({0.5f, 0.2f, 0});
    seat.AddComponent<UnitPlatformComponent>();
    UnitsAll::Inst->AllGame.emplace(kSeat, seat);

    // The adult takes the spot: -4 + 0.5 = -3.5 and 0.2 above the floor. The child keeps the
    // seat's middle, 0, and sits on the line at 0.4.
    const struct {
        std::int64_t character;
        float seatX;
        Vec2 sitsAt;
    } sitters[] = {{cast::kAdult, -4, {-3.5f, kFloorTop + 0.2f}}, {cast::kChild, 0, {0, kFloorTop + 0.4f}}};
    for (const auto& [id, seatX, sitsAt] : sitters) {
        Unit& place = Place(kSeat, {seatX, kFloorTop, 0});
        const Ref<FunctionCompent> cases = place.GetComponent<FunctionCompent>();
        (cases ? *cases : place.Entity().AddComponent<FunctionCompent>()).AllCase = {{.OwnNode = Case::kPlace}};
        // The surface of the placed seat, whereas `surface` above belongs to the template in the
        // catalogue.
        const Ref<PlatformComponent> onIt = place.Entity().GetComponentInChildren<PlatformComponent>();
        Unit& character = id == cast::kAdult ? adult : Stand(id, 4);
        // Both are let go over the middle of their seat at the same height, so the difference in
        // where they sit comes from the spot.
        DropAt(character, {seatX, kFloorTop + 0.5f});
        EXPECT_EQ(character.Entity().Parent(), Ref(onIt->Entity())) << id;
        EXPECT_TRUE(Near(Vec2(character.Position()), sitsAt, 0.02f))
            << id << ": " << character.Position().x << ' ' << character.Position().y;
    }
}

TEST_F(BodyPartTest, ACharacterTakenFromABedIsUprightAtOnceAndWobblesItsLimbsWhenLetGo) {
    Game::Scene().AddComponent<ActionCase>();
    Game::Scene().AddComponent<SynthesisAction>();
    // Lying down takes both the turn and the flag, which are set separately here.
    adult.Entity().SetLocalEulerAngles({0, 0, 90});
    PlayerOf(adult).isSleep = true;
    PickUp(adult);
    EXPECT_NEAR(adult.Entity().EulerAngles().z, 0, 1e-3f);

    Slide({-2, kFloorTop + 1});
    RunFrames(30);
    Lift();
    Object& leg = PartOf(adult, "rightFootRoot");
    RunSeconds(0.2f);
    // At sixty degrees a second, 0.2 seconds give about 12 degrees; the bounds of 5 and 15 leave
    // room for the frames that `Lift` runs.
    const float swung = leg.LocalEulerAngles().z;
    EXPECT_GT(swung, 5) << "sixty degrees a second, one way";
    EXPECT_LT(swung, 15);
    RunSeconds(0.5f);
    EXPECT_NEAR(leg.LocalEulerAngles().z, 0, 1e-3f) << "and straight again";
    EXPECT_NEAR(PartOf(adult, "leftHandRoot").LocalEulerAngles().z, 0, 1e-3f);
}

}  // namespace
}  // namespace rt
