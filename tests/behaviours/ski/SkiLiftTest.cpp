/*
 * Drives the ski lift's behaviours in a running scene and checks where chairs, buttons, the room
 * and the sun stand as simulated time passes. The fixture loads the scene, and its static helpers
 * build chairs and read their grips; small structs assemble a whole station or a button set for
 * the tests that need one. Where a component must find its settings on waking, its root is
 * switched off, filled and switched on again. The tests then step frames or seconds before they
 * read any result that takes time, while the slope's formulas are called directly.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "behaviours/ski/SkiBackgroundComponent.h"
#include "behaviours/ski/SkiLift.h"
#include "behaviours/ski/SkiResortTurnplate.h"
#include "behaviours/ski/SkiResortTurnplateBack.h"
#include "behaviours/ski/SkiTurnplateEvent.h"
#include "behaviours/ski/SkiTurnplateEventComponent.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/Scene.h"
#include "framework/assets/NamedReferences.h"
#include "framework/core/Game.h"
#include "framework/core/Init.h"
#include "framework/rooms/WolrdMoveComponent.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/Item.h"
#include "interaction/touch/ObjectStateComponent.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

class SkiLiftTest : public EngineTest {
protected:
    SkiLiftTest() { Scene::Current().Load(Init::kSceneName, Scene::Current().NewTemplate(Init::kSceneName)); }

    // The position is a world one and is set once the parent is attached, so the point lands at
    // `at` wherever its parent stands.
    static Object& Point(Object& parent, const std::string& name, Vec2 at) {
        Object& point = Object::Create(name, parent);
        point.SetPosition({at, 0});
        return point;
    }
    /// A chair whose grip hangs 1 unit above its origin, as a chair's picture hangs below the cable.
    static SkiLift& Chair(Object& parent, const std::string& name, Vec2 at, Dir dir, int startId) {
        // The chair is placed before its grip is made: the grip is a child, and moving the chair
        // afterwards would carry it off its spot. A chair at (-3, -1) has its grip at (-3, 0), so
        // waypoints are compared with the grip and not with the chair's origin.
        Object& chair = Object::Create(name, parent);
        chair.SetPosition({at, 0});
        SkiLift& lift = chair.AddComponent<SkiLift>();
        lift.pos = Point(chair, "grip", at + Vec2(0, 1));
        lift.dir = dir;
        lift.startId = startId;
        return lift;
    }
    static Vec2 Grip(const SkiLift& chair) { return Vec2(chair.pos->Position()); }
};

TEST_F(SkiLiftTest, AChairArrivesOnXAloneAndNeverAtATargetStraightAboveIt) {
    Object& root = Object::Create("lift", GameObjectRoot::RootScene());
    SkiLift& chair = Chair(root, "chair", {0, 0}, Dir::RightDir, 1);
    int arrivals = 0;
    chair.CallBack = {&chair, [&arrivals] { ++arrivals; }};
    chair.SetDirection({4, 4, 0});
    // The way runs from the grip, not from the origin: (0, 1) to (4, 4) is (4, 3), of length 5,
    // which gives the unit direction (0.8, 0.6).
    EXPECT_NEAR(glm::length(chair.dic), 1, 1e-5f);
    EXPECT_FALSE(chair.isOpen) << "setting a target does not start it";
    RunSeconds(1);
    // Exact equality is right here, as a chair that is not open must not move at all.
    EXPECT_EQ(Grip(chair), Vec2(0, 1));

    chair.Open();
    RunUntil([&] { return arrivals > 0; }, 300);
    EXPECT_EQ(chair.startId, 2);
    // A frame's step can carry the grip past the target before the arrival is noticed, so x is at
    // least 4 rather than equal to it.
    EXPECT_GE(Grip(chair).x, 4);

    // The chair is still open from before, so a new target is enough to send it on. With the same
    // x the direction is straight up, x no longer changes, and the grip climbs past the target
    // without a second arrival.
    chair.SetDirection(chair.pos->Position() + Vec3(0, 3, 0));
    RunSeconds(3);
    EXPECT_EQ(arrivals, 1) << "a waypoint with the start's x is never reached";
    EXPECT_GT(Grip(chair).y, 6);

    // A zero difference has no length to divide by, so normalising it blindly would give NaN and
    // spoil every position computed from it.
    chair.SetDirection(chair.pos->Position());
    EXPECT_EQ(chair.dic, Vec3(0)) << "no way to go, no direction";
}

/// A station whose chairs go left along two waypoints and come back right along two, one unit lower.
struct Station {
    // Members are initialised in the order they are declared: the platform needs the root as its
    // parent, so the root must stay first.
    Object& root = Object::Create("station", GameObjectRoot::RootScene());
    Object& platform = Object::Create("Platform", root);
    SkiResortTurnplate& station = root.AddComponent<SkiResortTurnplate>();

    Station() {
        // The six pieces of scenery take sibling indices 0 to 5, so the chairs added later start
        // at 6. The index checks of the round trip rest on this number.
        for (int i = 0; i < 6; ++i) Object::Create("scenery-" + std::to_string(i), platform);
        station.leftPos = {Object::Create("left-1", root), Object::Create("left-2", root)};
        station.leftPos[0]->SetPosition({-2, 1, 0});
        station.leftPos[1]->SetPosition({-4, 1, 0});
        station.rightPos = {Object::Create("right-1", root), Object::Create("right-2", root)};
        station.rightPos[0]->SetPosition({-2, 0, 0});
        station.rightPos[1]->SetPosition({0, 0, 0});
    }
};

// Start ids count from 1: `chair` heads for the first left waypoint, while `other`, with 2, heads
// straight from its grip at (-3, 0) for the last right one at (0, 0). Between them they cover both
// turns, from right to left and from left to right.
TEST_F(SkiLiftTest, AStationSendsItsChairsRoundBothPathsAndAStopResumesTheSameWaypoint) {
    Station lift;
    SkiLift& chair = SkiLiftTest::Chair(lift.platform, "chair", {0, 0}, Dir::LeftDir, 1);
    SkiLift& other = SkiLiftTest::Chair(lift.platform, "other", {-3, -1}, Dir::RightDir, 2);
    RunFrames(2);
    EXPECT_FALSE(chair.isOpen) << "the station stands still until a button starts it";

    lift.station.PlayEffect();
    EXPECT_TRUE(chair.isOpen);
    EXPECT_EQ(Vec2(chair.nextPos), Vec2(-2, 1)) << "the first waypoint, in the parent's space";
    RunSeconds(0.5f);
    lift.station.StopEffect();
    const Vec2 stoppedAt = Grip(chair);
    RunSeconds(1);
    EXPECT_EQ(Grip(chair), stoppedAt);
    // Stopping leaves the waypoint number alone, which is what lets the next start aim at (-2, 1)
    // again instead of skipping to (-4, 1).
    EXPECT_EQ(chair.startId, 1);
    lift.station.PlayEffect();
    EXPECT_EQ(Vec2(chair.nextPos), Vec2(-2, 1)) << "on to the waypoint it was heading for";

    // The wait ends as soon as the direction turns, so the next waypoint is read before the chair
    // can reach it and move on to another.
    RunUntil([&] { return other.dir == Dir::LeftDir; }, 600);
    EXPECT_EQ(Vec2(other.nextPos), Vec2(-2, 1)) << "from the end of the way back onto the way up";
    RunUntil([&] { return chair.dir == Dir::RightDir; }, 600);
    EXPECT_EQ(chair.startId, 1);
    EXPECT_EQ(chair.Entity().SiblingIndex(), 6) << "the way back runs behind the other chairs";
    EXPECT_EQ(Vec2(chair.nextPos), Vec2(-2, 0));
    RunUntil([&] { return chair.dir == Dir::LeftDir; }, 600);
    // With six pieces of scenery and two chairs the last index is 7; siblings later in the order
    // are the ones in front.
    EXPECT_EQ(chair.Entity().SiblingIndex(), lift.platform.ChildCount() - 1) << "and the way up in front";
}

// The grip starts on point a with start id 2, so it heads for b, then c, then a, and the id runs
// 2, 3, 1, 2.
TEST_F(SkiLiftTest, FarChairsGoRoundTheirLoopSlowlyForEver) {
    Object& root = Object::Create("far", GameObjectRoot::RootScene());
    root.SetActive(false);
    SkiResortTurnplateBack& loop = root.AddComponent<SkiResortTurnplateBack>();
    loop.points = {Point(root, "a", {0, 0}), Point(root, "b", {0.4f, 0}), Point(root, "c", {0.2f, 0.2f})};
    SkiLift& chair = Chair(root, "chair", {0, -1}, Dir::LeftDir, 2);
    root.SetActive(true);
    RunFrames(1);
    EXPECT_FLOAT_EQ(chair.speed, SkiResortTurnplateBack::kSpeed);
    // Waiting for 1 first is necessary: the id is 2 from the outset, so a lone wait for 2 would
    // end before the chair had moved.
    RunUntil([&] { return chair.startId == 1; }, 2000);
    RunUntil([&] { return chair.startId == 2; }, 2000);
    // The id turns to 2 on reaching a, whose x is 0; the margin allows for the last step's
    // overshoot.
    EXPECT_NEAR(Grip(chair).x, 0, 0.02f) << "back at its first point, and on round again";
    EXPECT_TRUE(chair.isOpen);

    Object& bare = Object::Create("bare", GameObjectRoot::RootScene());
    bare.SetActive(false);
    bare.AddComponent<SkiResortTurnplateBack>();
    SkiLift& idle = Chair(bare, "idle", {1, 1}, Dir::LeftDir, 1);
    bare.SetActive(true);
    RunSeconds(1);
    EXPECT_FALSE(idle.isOpen) << "a loop without points leaves its chairs be";
    EXPECT_EQ(Grip(idle), Vec2(1, 2));
}

/// A button set of the lift, pressed as a finger presses.
struct Buttons {
    // `buttons` is built from `root` in the initialiser list, so `root` must be declared first.
    Object& root;
    SkiTurnplateEvent& buttons;

    explicit Buttons(const std::string& name, std::vector<ObjectStateType> types = {ObjectStateType::kUp})
        : root(Object::Create(name, GameObjectRoot::RootScene())), buttons(Build(root, std::move(types))) {}

    // Static because it runs while the struct is still being constructed and `buttons` is not yet
    // bound; it works only on the root handed in. The root stays off until the touch object, the
    // list and both pictures are set.
    static SkiTurnplateEvent& Build(Object& root, std::vector<ObjectStateType> types) {
        root.SetActive(false);
        root.AddComponent<Item>();  // touch states are heard only inside an item
        SkiTurnplateEvent& buttons = root.AddComponent<SkiTurnplateEvent>();
        Object& touch = Object::Create("touch", root);
        touch.AddComponent<ObjectStateComponent>();
        buttons.goTouchs = {touch};
        buttons.touchType = std::move(types);
        buttons.btns = {Object::Create("go", root), Object::Create("stop", root)};
        root.SetActive(true);
        return buttons;
    }
    // One whole tap, ending in kNone so that the next press starts from rest.
    void Press() {
        ObjectStateComponent& state = *root.Find("touch")->GetComponent<ObjectStateComponent>();
        for (const InputState each : {InputState::kDown, InputState::kUp, InputState::kNone}) state.SetNowstate(each);
    }
    // `look` must be 0 or 1, as 1 - look picks the other picture. Both objects are created
    // switched on, so a true result also shows that the set has put one of them away.
    bool Shows(int look) const { return buttons.btns[look]->IsActiveSelf() && !buttons.btns[1 - look]->IsActiveSelf(); }
};

TEST_F(SkiLiftTest, ButtonSetsStayInStepUntilOneIsPutAway) {
    Buttons bottom("bottom"), top("top"), alone("alone", {});
    RunFrames(2);
    const Ref<SkiTurnplateEventComponent> shared = Game::Scene().GetComponent<SkiTurnplateEventComponent>();
    ASSERT_TRUE(shared);
    EXPECT_FALSE(shared->isInit) << "no station in this room";
    EXPECT_TRUE(bottom.Shows(0));
    EXPECT_TRUE(top.Shows(0));
    EXPECT_FALSE(alone.buttons.turnplateEventComponent);

    bottom.Press();
    EXPECT_TRUE(top.Shows(1)) << "a touch on either moves both";
    EXPECT_TRUE(shared->isActive);
    top.Press();
    EXPECT_TRUE(bottom.Shows(0));
    EXPECT_FALSE(shared->isActive);

    alone.Press();
    EXPECT_TRUE(alone.Shows(0)) << "without a touch list it shows its first button only when pressed";
    EXPECT_FALSE(shared->isActive) << "and starts nothing";
    EXPECT_TRUE(bottom.Shows(0));

    // Switching off one set takes the shared component away from the scene even though the other
    // set is still in use. That other set must then go on toggling by itself, here from look 0 to
    // look 1.
    top.root.SetActive(false);
    EXPECT_FALSE(Game::Scene().GetComponent<SkiTurnplateEventComponent>());
    bottom.Press();
    EXPECT_TRUE(bottom.Shows(1));
    Buttons again("again");
    RunFrames(1);
    const Ref<SkiTurnplateEventComponent> fresh = Game::Scene().GetComponent<SkiTurnplateEventComponent>();
    ASSERT_TRUE(fresh);
    // The state is not taken over from the sets already there: `bottom` shows its second look, yet
    // the fresh component is inactive.
    EXPECT_FALSE(fresh->isActive) << "a new registry starts with the lift stopped";
}

TEST_F(SkiLiftTest, TheSlopeLiftsTheRoomAndLowersTheSunAsThePanningGoesDownhill) {
    using Ski = SkiBackgroundComponent;
    constexpr float kSummitX = -10;  // where the root stands at the summit's edge
    // `process` decides which stretch applies, and on the slope the height follows from how far
    // `rootX` lies left of the summit's edge: -12 against -10 is 2 units, -30 is 20.
    struct Case {
        float process, rootX;
        float roomY, sunY;
    };
    const Case cases[] = {
        {0.1f, -8, Ski::kLowest, Ski::kSunHighest},                                       // the summit
        {0.15f, -10, Ski::kLowest, Ski::kSunHighest},                                     // its edge still counts
        {0.3f, -12, Ski::kLowest + 2 * Ski::kSlope, Ski::kSunHighest - 2 * Ski::kSlope},  // two units down the slope
        {0.5f, -30, Ski::kLowest + 20 * Ski::kSlope, Ski::kSunLowest},  // the panning's bounds stop the room
        {0.7001f, -40, 2.8f, Ski::kSunLowest},                          // the foot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "process " << c.process);
        // The y of 9 matches no expected height, so it shows that the old height is replaced while
        // x and z pass through.
        const Vec3 room = Ski::Slope({c.rootX, 9, 1}, c.process, kSummitX);
        EXPECT_FLOAT_EQ(room.x, c.rootX);
        EXPECT_NEAR(room.y, c.roomY, 1e-5f);
        EXPECT_FLOAT_EQ(room.z, 1);
        EXPECT_NEAR(Ski::SunHeight(c.rootX, c.process, kSummitX), c.sunY, 1e-5f);
    }
}

TEST_F(SkiLiftTest, PanningBackUpTheSlopeShowsTheRoomAtTheHeightsItHadOnTheWayDown) {
    // 40 units of panning: its slope is longer than the room's rise, so the room reaches its top before the foot.
    WolrdMoveComponent& panning = Game::Scene().AddComponent<WolrdMoveComponent>();
    // The bounds, the floor and its named reference are all in place before the background
    // component is added, so it finds them whenever it wakes.
    panning.minX = -40;
    panning.maxX = 0;
    Object& slope = Object::Create("slope", GameObjectRoot::RootScene());
    Object& floor = Object::Create("floor", slope);
    floor.AddComponent<PolygonCollider2D>().SetPoints({{0, 0}, {40, 0}, {40, 1}});
    slope.AddComponent<NamedReferences>().data = {{"Floor", floor}};
    slope.AddComponent<SkiBackgroundComponent>();
    RunFrames(1);
    // The present y is handed back unchanged, so a change in the returned height comes from what
    // reacts to the panning and not from this call.
    const auto step = [&panning](float x) {
        panning.SetPos({x, panning.Pos().y, 0});
        return panning.Pos().y;
    };
    std::vector<float> down;
    // Steps of half a unit from 0 to -40 give 81 heights, and down[i] belongs to x = -0.5 * i;
    // down[60], for one, is the height at -30. The way back can therefore compare by index. A
    // height that merely added up changes would drift or stick at its top here.
    for (int i = 0; i <= 80; ++i) down.push_back(step(-0.5f * i));
    EXPECT_FLOAT_EQ(down.front(), -2.8f);
    EXPECT_FLOAT_EQ(down.back(), 2.8f);
    for (int i = 80; i >= 0; --i) {
        SCOPED_TRACE(testing::Message() << "x " << -0.5f * i);
        EXPECT_NEAR(step(-0.5f * i), down[i], 1e-4f);
    }
}

}  // namespace
}  // namespace rt
