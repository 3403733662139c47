/*
 * Plays the ski room's toboggan run, ice rink, hot spring and snow holes with scripted touches,
 * and reads the live components between scripts to judge the outcome. Every test opens the room
 * and first taps a unit there, which brings its part of the room into view. Only then are world
 * points turned into screen pixels, because that conversion uses the camera as it stands at that
 * moment. Leaving or restarting ends the visit, so units and components are looked up again by
 * template id afterwards.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "behaviours/props/BoHotSpring.h"
#include "behaviours/props/BoSlidingArea.h"
#include "behaviours/props/BoSnowHole.h"
#include "behaviours/props/IceRink.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Rigidbody2D.h"
#include "interaction/drag/ObjectDragRealComponent.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "play/ShippedRoomTest.h"

namespace rt {
namespace {

// The ski room's flat snow as shipped.
constexpr std::int64_t kRun = 21500, kRink = 21501, kSnowHoles = 21502, kSpring = 21503, kSpringButton = 21504;
constexpr std::int64_t kPenguin = 21612;
constexpr std::int64_t kSled = 21600, kSkis = 21601, kSnowboard = 21602, kTube = 21603, kPuck = 21610;
constexpr std::int64_t kStick = 21613;
// Shares its index with kLanes and with the array in Start, so the three must keep the same order:
// index 2 is the snowboard, lane "three" and threePlatformComponent.
constexpr std::int64_t kRideOn[] = {kSled, kTube, kSnowboard, kSkis};  // one for each lane, from the top
constexpr const char* kLanes[] = {"one", "two", "three", "four"};

/// The shipped ski room's slopes, played by touch. With ROUNDTOWN_SHOTS set, it saves pictures there.
class SkiSlopesPlayTest : public ShippedRoomTest {
protected:
    SkiSlopesPlayTest() : ShippedRoomTest("ski", "wait 1\n") {}

    // The unit's own position, not the centre of its collider as Middle gives. Distances between
    // two of these do not depend on the camera.
    static Vec2 Foot(std::int64_t id) { return Vec2(Live(id).Position()); }
    /// The world point of a part of the toboggan run, in the run's own pixels from its foot at the left.
    static Vec2 OnRun(Vec2 pixels) { return Foot(kRun) + pixels / 100.0f; }
    // Looks the run up at each call, so it also works after a new visit. The lane must be 0 to 3,
    // as the index is not checked.
    static PlatformComponent& Start(int lane) {
        const BoSlidingArea& run = *Live(kRun).GetComponent<BoSlidingArea>();
        const Ref<PlatformComponent> starts[] = {run.onePlatformComponent, run.twoPlatformComponent,
                                                 run.threePlatformComponent, run.fourPlatformComponent};
        return *starts[lane];
    }
};

TEST_F(SkiSlopesPlayTest, EachLaneCarriesItsSkiItemDownToTheSnowdriftAndItStaysThereAfterReturning) {
    Open();
    Play("tap " + std::to_string(kSled) + "\nwait 0.5\n");  // the run and its riders in view
    for (int lane = 0; lane < 4; ++lane) {
        SCOPED_TRACE(kLanes[lane]);
        const std::int64_t rider = kRideOn[lane];
        // Lanes lie 100 pixels apart and the rider is let go 5 pixels above its lane's line. Lane
        // 0 gives y 505 and lane 3 gives 205, which OnRun turns into 5.05 and 2.05 world units
        // above the run's foot.
        Play("drag " + std::to_string(rider) + " to " + At(OnRun({220, 500.0f - 100 * lane + 5})) + "\n");
        EXPECT_EQ(Live(rider).Entity().Parent(), Ref(Start(lane).Entity())) << "laid at the top of its lane";
        ASSERT_TRUE(Live(rider).GetComponent<Rigidbody2D>()) << "it rides on a body of its own";
        Shot(std::string("ski-lane-") + kLanes[lane] + "-start");
        Play("wait 0.6\n");
        Shot(std::string("ski-lane-") + kLanes[lane] + "-during");
        Play("wait 4\n");
        Shot(std::string("ski-lane-") + kLanes[lane] + "-after");
        // The rider must end between 1000 and 1200 pixels along the run, that is 10 to 12 world
        // units right of its foot. The lower bound catches one stuck on the slope, the upper one
        // that slid through the snowdrift.
        EXPECT_GT(Foot(rider).x, OnRun({1000, 0}).x) << "it came down to the snowdrift";
        EXPECT_LT(Foot(rider).x, OnRun({1200, 0}).x) << "and the snowdrift stopped it";
    }
    // Kept as a distance from the run, so the later comparisons do not depend on where the room
    // itself stands in the world on each visit.
    const Vec2 sled = Foot(kSled) - Foot(kRun);
    Play("leave\nenter ski\nwait 1\n");
    EXPECT_NEAR(Foot(kSled).x - Foot(kRun).x, sled.x, 0.01f) << "it is saved where it stopped";
    EXPECT_FALSE(Live(kSled).GetComponent<Rigidbody2D>()) << "below the snowdrift no lane takes it again";
    Restart();
    EXPECT_NEAR(Foot(kSled).x - Foot(kRun).x, sled.x, 0.01f) << "and kept there through a restart";
}

TEST_F(SkiSlopesPlayTest, APuckFlungOnTheIceGlidesOnAndStaysOnTheRink) {
    Open();
    Play("tap " + std::to_string(kPuck) + "\nwait 0.5\n");
    const Vec2 from = Middle(Part(kPuck, "drag"));
    Shot("ski-rink-before");
    std::string fling = "down " + At(from) + "\n";
    // The four moves reach 0.6, 1.2, 1.8 and 2.4 units to the right, rising 0.05 a step. All the
    // points are worked out before the script runs, so the view must not move during the fling.
    for (int step = 1; step <= 4; ++step) fling += "move " + At(from + Vec2(0.6f * step, 0.05f * step)) + "\n";
    Play(fling + "up\n");
    // Read before any further wait, so that the distance checked below is covered after the
    // release and not during the drag.
    const float letGo = Foot(kPuck).x;
    Play("wait 0.3\n");
    Shot("ski-rink-during");
    EXPECT_GT(Foot(kPuck).x, letGo + 0.5f) << "it glides on after the finger lets go";
    Play("wait 4\n");
    Shot("ski-rink-after");
    const Collider2D& ice = *Live(kRink).GetComponent<IceRink>()->platformComponent->GetComponent<Collider2D>();
    EXPECT_TRUE(ice.OverlapPoint(Foot(kPuck))) << "it is still on the ice";
    // Compared with exactly zero, so the wait above must be long enough for the glide to end and
    // not merely to slow down.
    EXPECT_EQ(Live(kPuck).GetComponent<ObjectDragRealComponent>()->speed, Vec2(0)) << "it has come to rest";
}

TEST_F(SkiSlopesPlayTest, AStickSwungIntoThePuckSendsItGlidingAlongTheIce) {
    Open();
    Play("tap " + std::to_string(kStick) + "\nwait 0.5\n");
    const float puckAt = Foot(kPuck).x;
    ASSERT_LT(Foot(kStick).x, puckAt) << "the stick lies to the left of the puck";
    // Sweep the stick along the ice into the puck and hold it there, so that only the stroke moves the puck.
    const Vec2 from = Middle(Part(kStick, "drag"));
    std::string swing = "down " + At(from) + "\n";
    for (int step = 1; step <= 6; ++step) swing += "move " + At(from + Vec2(0.25f * step, 0)) + "\n";
    // The script has no "up". The fixture keeps one player between calls, so the finger is still
    // down during the picture and the wait, until the "up" further on.
    Play(swing);
    Shot("ski-rink-stroke");
    Play("wait 0.4\n");
    EXPECT_GT(Foot(kPuck).x, Foot(kStick).x + 0.3f) << "the puck shot off ahead of the stick";
    // The bound is measured from where the puck lay before the stroke, while the check above
    // compares it with the stick, which is still being held.
    EXPECT_GT(Foot(kPuck).x, puckAt + 0.8f) << "and travelled well beyond where the stick pushed it";
    Play("up\nwait 4\n");
    Shot("ski-rink-struck");
    const Collider2D& ice = *Live(kRink).GetComponent<IceRink>()->platformComponent->GetComponent<Collider2D>();
    EXPECT_TRUE(ice.OverlapPoint(Foot(kPuck))) << "it stays on the ice";
}

TEST_F(SkiSlopesPlayTest, TheSpringsBatherBobsAndItsButtonSwitchesTheSteamAgainAfterReturning) {
    Open();
    // Both passes make the same checks. The references are taken inside the loop because the first
    // pass ends by leaving the room.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit == 0 ? "first visit" : "after returning");
        Play("tap " + std::to_string(kPenguin) + "\nwait 0.5\n");  // the spring in view
        Object& steam = Part(kSpring, "steam");
        EXPECT_TRUE(steam.IsActiveInHierarchy()) << "the steam rises from the start";
        EXPECT_TRUE(steam.GetComponent<SkeletonAnimation>()->Current(0));
        Shot("ski-spring-before");
        BoHotSpring& spring = *Live(kSpring).GetComponent<BoHotSpring>();
        const std::vector<Ref<Unit>> bathing = spring.platformComponent->GetAll();
        // Takes the first character on the spring's surface, so the test needs no template id for
        // the bather.
        const auto found =
            std::ranges::find_if(bathing, [](const Ref<Unit>& unit) { return unit_parts::IsCharacter(*unit); });
        ASSERT_NE(found, bathing.end()) << "the bather sits in the spring";
        Unit& bather = **found;
        float lowest = bather.Position().y, highest = lowest;
        // Samples the height 150 times at 0.02 seconds, about 3 seconds in all. One long wait
        // would show only where the bather ended, not how far it moved in between.
        for (int frame = 0; frame < 150; ++frame) {
            Play("wait 0.02\n");
            lowest = std::min(lowest, bather.Position().y);
            highest = std::max(highest, bather.Position().y);
        }
        // Accepts a full swing from lowest to highest of 0.08 to 0.12 units.
        EXPECT_NEAR(highest - lowest, 0.1f, 0.02f) << "the bather bobs in the water";

        Play("tap " + std::to_string(kSpringButton) + "\nwait 0.3\n");
        Shot("ski-spring-steam-off");
        EXPECT_FALSE(steam.IsActiveInHierarchy()) << "the button switches the steam off";
        Play("tap " + std::to_string(kSpringButton) + "\nwait 0.3\n");
        EXPECT_TRUE(steam.IsActiveInHierarchy()) << "and on again";

        // A penguin dropped in splashes and bobs too.
        Play("drag " + std::to_string(kPenguin) + " to " + At(Foot(kSpring) + Vec2(-1.2f, 0.3f)) + "\nwait 0.2\n");
        Shot("ski-spring-splash");
        EXPECT_EQ(HolderOf(kPenguin), kSpring);
        // Only the first pass leaves, with the penguin still in the spring and the steam switched
        // on again, which the second pass expects at its start.
        if (visit == 0) Play("leave\nenter ski\nwait 1\n");
    }
}

// A count of n stands for n + 1 snowballs, so 0 is the last one and -1 is empty. The clip played
// is named after the count before the throw plus one: "3" at 2 and "1" at 0.
TEST_F(SkiSlopesPlayTest, TappingTheSnowHolesThrowsTheirSnowballsAcrossAndTheCountsHoldAfterReturning) {
    Open();
    Play("tap " + std::to_string(kSled) + "\nwait 0.5\n");  // the holes in view
    const BoSnowHole& holes = *Live(kSnowHoles).GetComponent<BoSnowHole>();
    // Finds the hole's middle on the screen at each tap. It captures only the fixture, so it
    // serves the second visit's holes too.
    const auto tap = [this](const Ref<Object>& hole) { Play("down " + At(Middle(*hole)) + "\nup\nwait 0.1\n"); };
    Shot("ski-snow-holes-before");
    EXPECT_EQ(holes.leftCount, 2);
    EXPECT_EQ(holes.rightCount, 0);
    tap(holes.leftTouch);
    ASSERT_TRUE(holes.LeftSke->Current(0));
    EXPECT_EQ(holes.LeftSke->Current(0)->name, "3");
    Shot("ski-snow-holes-during");
    Play("wait 1\n");
    tap(holes.leftTouch);
    tap(holes.leftTouch);
    tap(holes.leftTouch);
    // Three throws take the count from 2 through 1 and 0 to -1, so one of the four taps changes
    // nothing.
    EXPECT_EQ(holes.leftCount, -1) << "the left hole is empty";
    // Three snowballs were thrown over, but the count stops at 2 after going 0, 1, 2.
    EXPECT_EQ(holes.rightCount, 2) << "the right one got two at most";
    EXPECT_FALSE(holes.leftSpr->sprite) << "an empty hole shows nothing";
    EXPECT_EQ(holes.rightSpr->sprite, holes.sps[2]);
    Play("wait 1\n");
    tap(holes.rightTouch);
    EXPECT_EQ(holes.RightSke->Current(0)->name, "3");
    // The throw back lowers the right count from 2 to 1 and raises the empty left hole from -1 to
    // 0.
    EXPECT_EQ(holes.rightCount, 1);
    EXPECT_EQ(holes.leftCount, 0);
    Play("wait 1\n");
    Shot("ski-snow-holes-after");

    // A new visit starts the holes from the template's counts, and they work as before.
    Play("leave\nenter ski\nwait 1\ntap " + std::to_string(kSled) + "\nwait 0.5\n");
    // A fresh lookup, because the earlier reference belongs to the visit that has ended.
    const BoSnowHole& again = *Live(kSnowHoles).GetComponent<BoSnowHole>();
    EXPECT_EQ(again.leftCount, 2);
    tap(again.rightTouch);
    ASSERT_TRUE(again.RightSke->Current(0));
    EXPECT_EQ(again.RightSke->Current(0)->name, "1") << "a hole at nought throws its last";
    EXPECT_EQ(again.rightCount, -1);
    EXPECT_EQ(again.leftCount, 2) << "already two";
}

}  // namespace
}  // namespace rt
