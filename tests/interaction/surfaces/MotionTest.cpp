/*
 * Plays moves and turns frame by frame and checks where a unit is, at what angle it rests and when
 * its end-of-move callbacks run. Both are components added to the unit, and a turn takes its
 * component away when done. Resting angles come from the unit table by the type of the surface,
 * and similar pairs decide whether a turned unit fits.
 */
#include <gmock/gmock.h>

#include "SurfaceTest.h"
#include "framework/config/UnitConfigHelper.h"
#include "framework/units/UnitHelper.h"
#include "interaction/surfaces/MoveComponent.h"
#include "interaction/surfaces/RotationComponent.h"

namespace rt {
namespace {

using namespace fixture;
using testing::ElementsAre;

using MotionTest = SurfaceTest;

TEST_F(MotionTest, AMoveArrivesAfterAFifthOfASecondOrWhenTheNextBegins) {
    Unit& cup = Place(kCup);
    MoveComponent& move = cup.Entity().AddComponent<MoveComponent>();
    std::vector<std::string> arrivals;
    // name is captured by value because the parameter ends with this call; the position is read
    // when the callback runs, so the text shows whether the cup was already there.
    const auto arrival = [&](std::string name) {
        return Callback<>(cup.Entity(), [&arrivals, name, &cup] {
            arrivals.push_back(fmt::format("{} at {:.1f}", name, cup.Position().x));
        });
    };

    move.StartTo({1, 1, 0}, {3, 1, 0}, MoveMode::Lerp);
    EXPECT_TRUE(Near(cup.Position(), {1, 1, 0}));
    move.onMoveEnd(arrival("shelf"));
    move.onMoveEnd(arrival("sound"));
    // 0.1 s is short of the 0.2 s that a move takes; with the next 0.15 s it is past them.
    RunSeconds(0.1f);
    EXPECT_TRUE(arrivals.empty());
    RunSeconds(0.15f);
    EXPECT_TRUE(Near(cup.Position(), {3, 1, 0}));
    EXPECT_THAT(arrivals, ElementsAre("shelf at 3.0", "sound at 3.0"));

    arrivals.clear();
    move.StartTo({0, 0, 0}, {2, 0, 0}, MoveMode::Lerp);
    move.onMoveEnd(arrival("table"));
    RunFrames(3);
    const Vec3 between = cup.Position();
    // Starting another move runs the callbacks still waiting on the first, with the cup part of
    // the way, so "floor" has to be added after this call.
    move.StartTo(between, {0, 5, 0}, MoveMode::MoveTowards);
    move.onMoveEnd(arrival("floor"));
    EXPECT_THAT(arrivals, ElementsAre(fmt::format("table at {:.1f}", between.x))) << "where it was stopped";
    RunSeconds(0.3f);
    EXPECT_THAT(arrivals, ElementsAre(testing::_, "floor at 0.0"));
    EXPECT_TRUE(Near(cup.Position(), {0, 5, 0}));
}

TEST_F(MotionTest, ATurnEasesToItsAngleAndThenEnds) {
    Unit& cup = Place(kCup);
    cup.Entity().AddComponent<RotationComponent>().Rotation(0);
    EXPECT_FALSE(cup.GetComponent<RotationComponent>()) << "nothing to turn";

    cup.Entity().AddComponent<RotationComponent>().Rotation(90);
    RunFrames();
    const float first = cup.Entity().EulerAngles().z;
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 45);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(cup.Entity().EulerAngles().z, 90);
    EXPECT_FALSE(cup.GetComponent<RotationComponent>());
}

TEST_F(MotionTest, AUnitLiesAtTheAngleThatTheTableGivesItForTheSurface) {
    constexpr int kBedType = 3;
    // platformAngle is JSON inside a string: surface type 3 gives 90 degrees. The bowl gets no
    // row.
    LoadUnitTable({{{"Id", kCup}, {"type", ItemType::kDrink}, {"platformAngle", R"([{"3": 90}])"}}});
    Unit& cup = Place(kCup);
    Unit& bowl = Place(kBowl, {5, 0, 0});
    PlatformComponent& bed = SurfaceOf(Place(kShelf));
    bed.type = kBedType;
    const auto settle = [&](Unit& unit) {
        RunSeconds(1);
        return unit.Entity().EulerAngles().z;
    };

    UnitHelper::AddToPlatform(cup, bed);
    EXPECT_FLOAT_EQ(settle(cup), 90);
    UnitHelper::Rotation(cup, -1);
    EXPECT_FLOAT_EQ(settle(cup), 0) << "upright on the floor";
    // Turned to 90 again first, so that picking up has an angle to undo.
    UnitHelper::Rotation(cup, kBedType);
    settle(cup);
    UnitHelper::DragUnit(cup);
    EXPECT_FLOAT_EQ(settle(cup), 0) << "upright when picked up";
    UnitHelper::Rotation(bowl, kBedType);
    EXPECT_FLOAT_EQ(settle(bowl), 0) << "a unit without a row";
}

TEST_F(MotionTest, AUnitFitsASurfaceAsItIsTurnedThere) {
    PlatformComponent& board = SurfaceOf(Place(kShelf));
    Unit& bench = Place(kBench, {0, 1, 0});
    const RaycastHit hit{.collider = board.collid};
    Vec2 size(-1);
    EXPECT_TRUE(UnitConfigHelper::CheckPlatformWidth({{5, 0}}, board, hit, bench.Entity(), size));
    EXPECT_EQ(size.x, -1) << "no angle for this surface: nothing measured";

    // The pair's type 0 matches the board's. At 0 degrees the bench is 3.2 wide, over the board's
    // 3; at 90 its height of 0.4 counts instead, and it fits.
    EXPECT_FALSE(UnitConfigHelper::CheckPlatformWidth({{0, 0}}, board, hit, bench.Entity(), size));
    EXPECT_NEAR(size.x, 3.2f, 1e-4f);
    EXPECT_TRUE(UnitConfigHelper::CheckPlatformWidth({{0, 90}}, board, hit, bench.Entity(), size));
    EXPECT_NEAR(size.x, 0.4f, 1e-4f) << "on its end";
}

}  // namespace
}  // namespace rt
