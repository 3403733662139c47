#include <gmock/gmock.h>

#include "functions/helpers/DragPhysics.h"
#include "functions/interpreters/OwnCaseTest.h"
#include "interaction/drag/ObjectMoveFunctionDetection.h"

namespace rt {
namespace {

constexpr std::int64_t kBin = 1500, kPebble = 1501, kNoticeBoard = 1502, kStamp = 1503, kRack = 1504;
constexpr float kRackPoints[] = {-1, 0, 1};  ///< Where the rack stands what is laid on it, 0.3 up.

/// A bin that takes in what is let go in it, with its opening marked, a pebble without cases, a board that shows a
/// stamp held over it, and a rack with three stay points.
class DragCasesTest : public OwnCaseTest {
protected:
    DragCasesTest() {
        Object& bin = Template(kBin);
        AddSurface(bin, "inside", {{-0.6f, 0}, {0.6f, 0.8f}});
        Object::Create("opening", bin).AddComponent<DragPhysics>().Entity().SetLocalPosition({0, 0.8f, 0});
        Template(kPebble);
        Template(kStamp);
        Presentation(Template(kNoticeBoard)).AllState = {CreateAsset<Sprite>("blank"), CreateAsset<Sprite>("stamped")};
        Object& rack = Template(kRack, 0, {3, 0.4f});
        AddSurface(rack, "top", {{-1.5f, 0}, {1.5f, 0.5f}});
        const FunctionSprite& points = Presentation(rack, 3);
        for (int i = 0; i < 3; ++i) points.AllChildGame[i]->SetLocalPosition({kRackPoints[i], 0.3f, 0});
        Start({Row(kBin, "4013", "0", "0"), Row(kNoticeBoard, "4094", "0", "0"), Row(kStamp, "5095", "0", "0"),
               Row(kRack, "4098", "0", "0")});
    }

    /// Picks up the unit at `from` and carries it to `to` over a few frames.
    void Carry(Vec2 from, Vec2 to) {
        Press(from);
        Slide(from + Vec2(0.3f, 0));
        for (int frame = 0; frame < 10; ++frame) Slide(to);
    }

    bool IsLive(const Unit& unit) const { return static_cast<bool>(manager->Get(unit.Entity().EngineId())); }
};

TEST_F(DragCasesTest, APebbleLetGoInTheBinIsTakenInAndOneLetGoBesideItStays) {
    PlaceWithCases(kBin, {0, 0, 0});
    for (const auto& [x, takenIn] : {std::pair{0.0f, true}, std::pair{4.0f, false}}) {
        SCOPED_TRACE(x);
        Unit& pebble = Place(kPebble, {2, 0, 0});
        Carry({2, 0.2f}, {x, 0.5f});
        Lift();
        RunSeconds(0.8f);
        EXPECT_EQ(!IsLive(pebble), takenIn);
    }
}

TEST_F(DragCasesTest, AStampCarriedOverTheBoardShowsOnItWhileTheFingerIsStillDown) {
    Object& board = PlaceWithCases(kNoticeBoard, {0, 0, 0}).Entity();
    PlaceWithCases(kStamp, {3, 0, 0});
    const Ref<SpriteRenderer> picture = Part(board, "sprite").GetComponent<SpriteRenderer>();
    const std::vector<Ref<Sprite>> states = board.GetComponent<FunctionSprite>()->AllState;
    Carry({3, 0.2f}, {2.5f, 0.2f});
    EXPECT_NE(picture->sprite, states[1]) << "not yet over the board";
    for (int frame = 0; frame < 10; ++frame) Slide({0, 0.2f});
    EXPECT_EQ(picture->sprite, states[1]);
    Lift();
}

TEST_F(DragCasesTest, TheSceneLevelHoverPlaysThePairUnderAHeldStampOnlyWhileItIsDragged) {
    Object& board = PlaceWithCases(kNoticeBoard, {0, 0, 0}).Entity();
    Unit& stamp = *PlaceWithCases(kStamp, {0, 0.1f, 0}).GetComponent<Unit>();
    const ObjectMoveFunctionDetection& hover = Game::Scene().AddComponent<ObjectMoveFunctionDetection>();
    const Ref<SpriteRenderer> picture = Part(board, "sprite").GetComponent<SpriteRenderer>();
    const Ref<Sprite> stamped = board.GetComponent<FunctionSprite>()->AllState[1];
    for (const InputState state : {InputState::kDragBegin, InputState::kDragEnd, InputState::kUp}) {
        EXPECT_FALSE(ObjectMoveFunctionDetection::Inst->OnExecute(stamp, state));
    }
    EXPECT_NE(picture->sprite, stamped);
    EXPECT_FALSE(ObjectMoveFunctionDetection::Inst->OnExecute(stamp, InputState::kDrag)) << "the stamp is laid down";
    EXPECT_EQ(picture->sprite, stamped);
    EXPECT_EQ(hover.Dunit, Ref(stamp));
}

TEST_F(DragCasesTest, ARackStandsThreeThingsAtItsPointsAndAFourthWhereItLandsHoldingNoPoint) {
    Unit& rack = *PlaceWithCases(kRack, {0, 0, 0}).GetComponent<Unit>();
    PlatformComponent& top = *rack.GetComponent<UnitPlatformComponent>()->GetAll().at(0);
    const FunctionCompent& points = *rack.GetComponent<FunctionCompent>();
    std::vector<Ref<Unit>> pebbles;
    for (int i = 0; i < 4; ++i) {
        Unit& pebble = Place(kPebble, {1.4f, 0.2f, 0});
        pebble.Entity().SetParent(top.Entity());
        top.Add(pebble);
        pebbles.emplace_back(pebble);
    }
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Near(Vec2(pebbles[i]->Position()), {kRackPoints[i], 0.3f})) << i;
    const Unit& fourth = *pebbles[3];
    EXPECT_TRUE(Near(Vec2(fourth.Position()), {1.4f, 0.2f})) << "it stays where it landed";
    EXPECT_FALSE(fourth.GetComponent<FunctionCompent>()->IsStay);

    // Taken off, the fourth frees nobody's point, and neither does the second when it is taken off twice.
    top.Remove(pebbles[3]);
    EXPECT_THAT(points.StayState, testing::ElementsAre(true, true, true));
    top.Remove(pebbles[1]);
    top.Remove(pebbles[1]);
    EXPECT_THAT(points.StayState, testing::ElementsAre(true, false, true));

    // Picked up by the finger, the first gives its point back too; the next one laid there takes the free ones.
    RunFrames();
    Carry(Vec2(kRackPoints[0], 0.5f), {4, 1});
    Lift();
    RunSeconds(0.5f);
    EXPECT_THAT(points.StayState, testing::ElementsAre(false, false, true));
    top.Add(pebbles[3]);
    EXPECT_TRUE(Near(Vec2(pebbles[3]->Position()), {kRackPoints[0], 0.3f}));
}

TEST_F(DragCasesTest, AThingRemovedFromTheRackByACaseLeavesItsCountAndItsPoint) {
    Unit& rack = *PlaceWithCases(kRack, {0, 0, 0}).GetComponent<Unit>();
    PlatformComponent& top = *rack.GetComponent<UnitPlatformComponent>()->GetAll().at(0);
    const FunctionCompent& points = *rack.GetComponent<FunctionCompent>();
    std::vector<int> counts;
    top.onCountChanged = {&rack, [&counts](int count) { counts.push_back(count); }};
    std::vector<Ref<Unit>> pebbles;
    for (int i = 0; i < 2; ++i) {
        Unit& pebble = Place(kPebble, {0, 0.2f, 0});
        pebble.Entity().SetParent(top.Entity());
        top.Add(pebble);
        pebbles.emplace_back(pebble);
    }
    // Eaten, combined or thrown away where it lies: it goes back to its pool without being picked up.
    manager->Remove(*pebbles[0]);
    EXPECT_EQ(top.Count(), 1);
    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 1)) << "a grill that is emptied so goes quiet";
    EXPECT_THAT(points.StayState, testing::ElementsAre(false, true, false));
    Unit& next = Place(kPebble, {1.4f, 0.2f, 0});
    next.Entity().SetParent(top.Entity());
    top.Add(next);
    EXPECT_TRUE(Near(Vec2(next.Position()), {kRackPoints[0], 0.3f})) << "the freed point is taken again";
}

}  // namespace
}  // namespace rt
