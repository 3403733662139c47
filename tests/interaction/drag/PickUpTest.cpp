/*
 * Follows units from the touch to the landing: growth, follow motion, room scrolling near a side,
 * taps, default drops and hover feedback. The tests move the simulated finger and run a known
 * number of frames, so many expected values are worked out frame by frame. Several of them depend
 * on a press without a slide being a tap and a slide starting the drag.
 */
#include <gmock/gmock.h>

#include "DragTest.h"
#include "engine/render/SortingGroup.h"
#include "framework/rooms/WolrdMoveComponent.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/devices/GifeBoxFunction.h"
#include "interaction/drag/ObjectLayDownComponent.h"
#include "interaction/touch/ObjectStateComponent.h"

namespace rt {
namespace {

using namespace fixture;

constexpr float kFrame = 1.0f / 60;
// The share of the remaining way that a held unit covers in one frame.
constexpr float kFollow = 0.4f;

using PickUpTest = DragTest;

TEST_F(PickUpTest, AThingLeavesItsSurfaceGrowsAndFollowsWithItsHandleUnderTheFinger) {
    Unit& shelf = Place(kShelf, {-3, kFloorTop, 0});
    Unit& cup = PlaceOn(kCup, shelf);
    PlatformComponent& board = SurfaceOf(shelf);
    RunFrames();
    // Off the handle by (0.1, 0.05), so the jump of the handle to the finger shows up in the
    // numbers.
    const Vec2 hold = HoldOf(cup) + Vec2(0.1f, 0.05f);  // a little off the handle
    const Vec3 before = cup.Position();
    Press(hold);
    const Vec2 finger = hold + Vec2(1, 0);
    Slide(finger);

    // The handle jumps under the finger, four tenths of the way in each frame.
    const Vec2 target = finger - kCupHandle;
    // The cup has (1.1, 0.05) to go: the finger's slide of 1 plus the offset. The first frame
    // covers (0.44, 0.02) of it.
    const Vec2 first = Lerp(Vec2(before), target, kFollow);
    EXPECT_TRUE(Near(cup.Position(), {first, -480}));
    const auto& drag = *cup.GetComponent<ObjectDragRealComponent>();
    // Speed is the way still left after the step divided by the frame time: (0.66, 0.03) times 60
    // gives about (39.6, 1.8). The tolerance is wider because the division enlarges rounding
    // errors.
    EXPECT_TRUE(Near(drag.speed, (target - first) / kFrame, 1e-2f));
    EXPECT_EQ(HolderOf(cup), "hanging");
    EXPECT_EQ(board.Count(), 0);
    EXPECT_TRUE(cup.GetComponent<SortingGroup>()) << "it draws as one block while it hangs";
    EXPECT_EQ(OperationUnitComponent::Inst->unit, Ref(cup));
    EXPECT_EQ(ClipName(), Sound::kPickUp);

    RunSeconds(0.5f);
    EXPECT_TRUE(Near(cup.Position(), {target, -480}));
    const float grown = cup.LocalScale().x;
    EXPECT_GT(grown, 1.3f) << "one step more than the growth's 0.3";
    EXPECT_LT(grown, 1.34f);
    EXPECT_EQ(cup.LocalScale().y, grown);

    Lift();
    EXPECT_EQ(ClipName(), Sound::kPutDown);
    EXPECT_FALSE(OperationUnitComponent::Inst->unit);
    RunSeconds(0.3f);
    EXPECT_EQ(cup.LocalScale(), Vec3(1)) << "the shrink ends at exactly its own size";
    EXPECT_FALSE(cup.GetComponent<SortingGroup>());
    EXPECT_EQ(HolderOf(cup), board.Entity().Name());
    // The target is still above the board, so the cup keeps the finger's x and takes only its
    // height from the line.
    EXPECT_TRUE(Near(cup.Position(), {target.x, LineOf(board), board.Entity().Position().z - 1}));
}

TEST_F(PickUpTest, HeldNearASideTheRoomScrollsATenthOfAUnitAFrameAsFarAsItGoes) {
    WolrdMoveComponent& panning = Game::Scene().AddComponent<WolrdMoveComponent>();
    panning.minX = -20;
    panning.maxX = -3;
    panning.SetPos({-5, 0, 0});
    Unit& cup = Place(kCup, {0, kFloorTop, 0});
    RunFrames();
    const auto roomX = [] { return GameObjectRoot::RootScene().Position().x; };
    // Works in pixels because scrolling depends on the distance from the screen's side. The screen
    // is 1334 wide, and 375 is half its height. One call also runs a frame.
    const auto fingerAt = [&](float pixelsFromLeft) {
        input::feed::FingerMove(0, {pixelsFromLeft, 375});
        RunFrames();
    };

    Press(HoldOf(cup));
    EXPECT_FALSE(panning.IsRun()) << "a finger on a unit does not pan the room";
    fingerAt(50);
    EXPECT_NEAR(roomX(), -4.9f, 1e-4f) << "the room comes in from the left";
    RunFrames(9);
    EXPECT_NEAR(roomX(), -4, 1e-3f);
    // Twenty steps of 0.1 from -4 would reach -2; maxX stops the room at -3.
    RunFrames(20);
    EXPECT_EQ(roomX(), -3);
    fingerAt(1334 - 50);
    // With the frame inside fingerAt this makes five steps, from -3 to -3.5.
    RunFrames(4);
    EXPECT_NEAR(roomX(), -3.5f, 1e-3f);
    fingerAt(1334 - 150);
    RunFrames(4);
    EXPECT_NEAR(roomX(), -3.5f, 1e-3f) << "not beyond 100 pixels from the side";
    Lift();
    EXPECT_TRUE(panning.IsRun());
}

TEST_F(PickUpTest, AShrinkCutShortByTheNextPickUpStillEndsAtItsOwnSize) {
    Unit& cup = Place(kCup, {-2, kFloorTop, 0});
    Unit& bowl = Place(kBowl, {2, kFloorTop, 0});
    RunFrames();
    PickUp(cup);
    RunSeconds(0.3f);
    Lift();
    // Few enough frames for the shrink to be under way, which the assertion confirms before the
    // next pick-up interrupts it.
    RunFrames(3);
    ASSERT_GT(cup.LocalScale().x, 1.1f) << "still shrinking";
    PickUp(bowl);
    // Checked with no further frame: the interrupted shrink must jump to its end at once, or the
    // cup would stay too large.
    EXPECT_EQ(cup.LocalScale(), Vec3(1));
    RunSeconds(0.3f);
    Lift();
    RunSeconds(0.3f);
    EXPECT_EQ(bowl.LocalScale(), Vec3(1));
    EXPECT_EQ(cup.LocalScale(), Vec3(1));
}

TEST_F(PickUpTest, AMirroredCarrierIsPickedUpAtItsOwnSizeAndWhatLiesOnItStillFacesTheWorldsWay) {
    Unit& tray = Place(kTray, {0, kFloorTop, 0});
    tray.SetLocalScale({-1, 1, 1});  // Placed facing the other way, as a room may place it.
    Unit& cup = PlaceOn(kCup, tray);
    cup.SetLocalScale({-1, 1, 1});  // Laid down facing the world's way, as a drop leaves it.
    RunFrames();
    // The two mirrorings cancel out: -1 times -1 is 1. When the tray loses its own, the cup must
    // lose its as well, or it would show mirrored.
    ASSERT_EQ(cup.Entity().WorldScale(), Vec3(1));

    DropAt(tray, {2, kFloorTop});
    EXPECT_EQ(tray.LocalScale(), Vec3(1));
    EXPECT_EQ(HolderOf(cup), SurfaceOf(tray).Entity().Name());
    EXPECT_EQ(cup.Entity().WorldScale(), Vec3(1)) << "not mirrored";
    EXPECT_NEAR(cup.Position().x, HoldOf(tray).x, 0.5f) << "still on the tray";
}

TEST_F(PickUpTest, AThingOnTheFloorLeavesItAndComesBackToIt) {
    Unit& cup = Place(kCup, {-2, kFloorTop, 0});
    RunFrames();
    DropAt(cup, {1, -2.5f});
    // One removal and one laying for the whole drag; placing the cup at the start is not counted.
    EXPECT_EQ(walls->taken, 1);
    EXPECT_EQ(walls->laid, 1);
    EXPECT_EQ(HolderOf(cup), "room");
    EXPECT_TRUE(Near(cup.Position(), {1, -2.51f, 0})) << "where the cast point lies, inside the floor";
}

TEST_F(PickUpTest, ATapOpensAGiftBoxLetsOutWhatAWrappedFormHoldsAndLeavesAThingAlone) {
    constexpr std::int64_t kGiftBox = 3285;
    UnitsAll::Inst->AllGame.emplace(kGiftBox, MakeTemplate(kGiftBox, 0, {0.6f, 0.6f}));
    Unit& gift = Place(kGiftBox, {2, kFloorTop, 0});
    Unit& cup = Place(kCup, {-2, kFloorTop, 0});
    Unit& wrapped = Place(kTray, {0, kFloorTop, 0});
    Unit& inside = Place(kBowl, {4, kFloorTop, 0});
    // Hidden until the tap, and placed at x 4 so that its later appearance at x 0 shows it took
    // the wrapped form's place.
    inside.Entity().SetActive(false);
    wrapped.Entity().AddComponent<GifeBoxFunction>().TargetGame = inside.Entity();
    wrapped.Entity().AddComponent<FunctionCompent>();
    RunFrames();
    for (Unit* tapped : {&gift, &cup, &wrapped}) {
        // No slide comes between press and lift, so these are taps.
        Press(HoldOf(*tapped));
        Lift();
    }
    RunFrames();
    EXPECT_FALSE(gift.Entity().IsActiveInHierarchy()) << "back in its pool";
    EXPECT_THAT(manager->GetAll(), testing::Not(testing::Contains(Ref(gift))));
    EXPECT_EQ(HolderOf(cup), "room");
    EXPECT_TRUE(Near(cup.Position(), {-2, kFloorTop, 0}));
    EXPECT_FALSE(wrapped.Entity().IsActiveInHierarchy());
    EXPECT_TRUE(inside.Entity().IsActiveInHierarchy());
    EXPECT_TRUE(Near(inside.Position(), {0, kFloorTop, 0}));
}

TEST_F(PickUpTest, SetUpGivesTheDefaultDropOnlyToDraggableUnitsWithoutADropOfTheirOwn) {
    Unit& cup = Place(kCup);
    EXPECT_TRUE(cup.GetComponent<ObjectLayDownComponent>());
    cup.Init(true);
    // The query is for the base type, so a second default drop from the repeated Init would be
    // counted too.
    EXPECT_EQ(cup.Entity().GetComponents<ObjectDragRealComponent>().size(), 1U) << "once";

    // Created directly, so that the test's own Init(false) is the call that decides about the
    // drop.
    const Ref<Unit> fixed = manager->Create(kBowl);
    fixed->Init(false);
    EXPECT_FALSE(fixed->GetComponent<ObjectDragRealComponent>());

    // Changed on the template, since set-up reads the flag when Place makes the unit.
    TemplateOf(kShelf).GetComponent<ItemStateComponent>()->isNotTouch = true;
    EXPECT_FALSE(Place(kShelf).GetComponent<ObjectDragRealComponent>());

    TemplateOf(kTray).AddComponent<ObjectDragRealComponent>();
    const Unit& tray = Place(kTray);
    EXPECT_FALSE(tray.GetComponent<ObjectLayDownComponent>());
    EXPECT_TRUE(tray.GetComponent<ObjectDragRealComponent>());
}

TEST_F(PickUpTest, HoverFeedbackIsUndoneWhereNothingAnswersAndKeptOverARefusingSurface) {
    Unit& shelf = Place(kShelf, {-3, kFloorTop, 0});
    SurfaceOf(shelf).deTypes = {ItemType::kDrink};
    Unit& cup = Place(kCup, {2, kFloorTop, 0});
    RunFrames();
    auto& drag = *cup.GetComponent<ObjectDragRealComponent>();
    int undone = 0;
    // Plants feedback by hand and counts how often it is undone.
    const auto react = [&] { drag.Act = {Ref<Instance>(camera), [&] { ++undone; }}; };

    PickUp(cup);
    // Puts the cup's foot at about y -1, on the line of the shelf that refuses it.
    CarryTo({-3, -0.8f});
    react();
    RunFrames(5);
    EXPECT_EQ(undone, 0) << "over the shelf that refuses it";
    CarryTo({0, 1});
    // Undone once although many frames pass over nothing, because Act is emptied with it.
    EXPECT_EQ(undone, 1);
    EXPECT_FALSE(drag.Act);

    react();
    // Removed while still held, with feedback planted anew.
    manager->Remove(cup);
    EXPECT_EQ(undone, 2) << "a unit that goes back to its pool undoes its feedback";
}

}  // namespace
}  // namespace rt
