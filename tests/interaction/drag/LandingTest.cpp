/*
 * Checks the end of a drag: which landing hook runs, how a unit turns for a surface, and what
 * happens when landings are forced early. A recording drop put on the template logs the hooks,
 * while the other tests read the units' state after simulated touches. The forced landing is tried
 * with one unit in the finger's hold and another falling by itself, and the finger is lifted only
 * afterwards.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "DragTest.h"
#include "interaction/touch/ObjectStateRealComponent.h"

namespace rt {
namespace {

using namespace fixture;

constexpr Vec3 kShelfAt{-3, -2, 0};  ///< Its board: x -4.5 to -1.5, y -1.24 to -0.6; its line at -1.
constexpr Vec2 kOverShelf{-2.5f, -0.95f};
constexpr int kShelfType = 3;

/// A drop of the base kind, which tells which landing it ended in.
class RecordingDrop final : public ObjectDragRealComponent {
public:
    std::vector<std::string> landings;

    // None of the hooks calls the base, so a landing leaves just its name, in order of arrival.
    void layDownPlatformAction(PlatformComponent&) override { landings.emplace_back("platform"); }
    void layDownFloorAction() override { landings.emplace_back("floor"); }
    void layDownLimitAction() override { landings.emplace_back("limit"); }
};

using LandingTest = DragTest;

/// The units below "GameObjectPool" itself: those that hang in mid-air.
std::vector<Ref<Unit>> Hanging() {
    std::vector<Ref<Unit>> hanging;
    for (const Ref<Object>& child : GameObjectPool::Parent().Children()) {
        // Children without a Unit are passed over.
        if (const Ref<Unit> unit = child->GetComponent<Unit>()) hanging.push_back(unit);
    }
    return hanging;
}

TEST_F(LandingTest, TheBaseDropRunsTheHookOfEachLandingOnArrival) {
    // Added before Place, so that the cup is set up with this drop already on it.
    TemplateOf(kCup).AddComponent<RecordingDrop>();
    Place(kShelf, kShelfAt);
    Unit& cup = Place(kCup, {0, kFloorTop, 0});
    RunFrames();
    const auto& drop = *cup.GetComponent<RecordingDrop>();
    DropAt(cup, kOverShelf);
    DropAt(cup, {1, -1});
    // x 6.5 is past the floor's edge at 6, which makes this the limit landing; the drop before it
    // was within the floor.
    DropAt(cup, {6.5f, 1});
    EXPECT_THAT(drop.landings, testing::ElementsAre("platform", "floor", "limit"));
    EXPECT_EQ(HolderOf(cup), "room");
}

TEST_F(LandingTest, AThingTurnsToItsAngleForASurfaceAndUprightWhenPickedUp) {
    // The key "3" is the surface type set on the shelf below, so the cup turns to 90 there.
    LoadUnitTable({{{"Id", kCup}, {"type", ItemType::kDrink}, {"platformAngle", R"([{"3": 90}])"}}});
    SurfaceOf(Place(kShelf, kShelfAt)).type = kShelfType;
    Unit& cup = Place(kCup, {0, kFloorTop, 0});
    RunFrames();
    DropAt(cup, kOverShelf);
    RunSeconds(1);
    EXPECT_NEAR(cup.Entity().EulerAngles().z, 90, 0.01f);
    PickUp(cup);
    RunSeconds(1);
    EXPECT_NEAR(cup.Entity().EulerAngles().z, 0, 0.01f);
    Lift();
}

TEST_F(LandingTest, LeavingTheRoomLandsWhatIsCarriedAndWhatIsStillOnItsWay) {
    Unit& shelf = Place(kShelf, kShelfAt);
    Unit& bowl = Place(kBowl, {3, kFloorTop, 0});
    Unit& cup = Place(kCup, {0, kFloorTop, 0});
    RunFrames();
    PickUp(cup);
    CarryTo(Vec2(1, -2.5f) + kCupHandle);
    // Something that a rule lets fall is on its way to the shelf meanwhile.
    bowl.SetPosition({kOverShelf, 0});
    bowl.GetComponent<ObjectStateRealComponent>()->Fall();
    // Long enough for the fall to begin and too short for it to arrive.
    RunFrames(2);
    PlatformComponent& board = SurfaceOf(shelf);
    ASSERT_EQ(board.Count(), 0) << "the bowl is still on its way";
    ASSERT_THAT(Hanging(), testing::ElementsAre(Ref(cup)));

    ObjectDragRealComponent::LandAllInFlight();
    EXPECT_THAT(Hanging(), testing::IsEmpty());
    EXPECT_EQ(board.GetAll(), std::vector{Ref(bowl)});
    EXPECT_TRUE(Near(bowl.Position(), {-2.5f, -1, -1}));
    EXPECT_EQ(HolderOf(cup), "room");
    EXPECT_TRUE(Near(cup.Position(), {1, -2.51f, 0}, 0.02f));
    for (const Unit* unit : {&bowl, &cup}) EXPECT_EQ(unit->LocalScale(), Vec3(1));
    // The hold is given up although the finger is still down, so the later lift must not cause a
    // second landing.
    EXPECT_FALSE(OperationUnitComponent::Inst->unit);

    Lift();
    RunSeconds(0.5f);
    EXPECT_TRUE(Near(cup.Position(), {1, -2.51f, 0}, 0.02f)) << "the finger that let go holds nothing";
    EXPECT_EQ(board.GetAll(), std::vector{Ref(bowl)});
}

}  // namespace
}  // namespace rt
