#include <gmock/gmock.h>

#include <string>

#include "behaviours/props/BoSlidingArea.h"
#include "behaviours/props/IceRink.h"
#include "engine/physics/Rigidbody2D.h"
#include "interaction/drag/ObjectDragRealComponent.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "play/ShippedRoomTest.h"

namespace rt {
namespace {

// The ski room's flat snow as shipped.
constexpr std::int64_t kRun = 21500, kRink = 21501;
constexpr std::int64_t kSled = 21600, kSkis = 21601, kSnowboard = 21602, kTube = 21603, kPuck = 21610;
constexpr std::int64_t kRideOn[] = {kSled, kTube, kSnowboard, kSkis};  // one for each lane, from the top
constexpr const char* kLanes[] = {"one", "two", "three", "four"};

/// The shipped ski room's slopes, played by touch. With ROUNDTOWN_SHOTS set, it saves pictures there.
class SkiSlopesPlayTest : public ShippedRoomTest {
protected:
    SkiSlopesPlayTest() : ShippedRoomTest("ski", "wait 1\n") {}

    static Vec2 Foot(std::int64_t id) { return Vec2(Live(id).Position()); }
    /// The world point of a part of the toboggan run, in the run's own pixels from its foot at the left.
    static Vec2 OnRun(Vec2 pixels) { return Foot(kRun) + pixels / 100.0f; }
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
        Play("drag " + std::to_string(rider) + " to " + At(OnRun({220, 500.0f - 100 * lane + 5})) + "\n");
        EXPECT_EQ(Live(rider).Entity().Parent(), Ref(Start(lane).Entity())) << "laid at the top of its lane";
        ASSERT_TRUE(Live(rider).GetComponent<Rigidbody2D>()) << "it rides on a body of its own";
        Shot(std::string("ski-lane-") + kLanes[lane] + "-start");
        Play("wait 0.6\n");
        Shot(std::string("ski-lane-") + kLanes[lane] + "-during");
        Play("wait 4\n");
        Shot(std::string("ski-lane-") + kLanes[lane] + "-after");
        EXPECT_GT(Foot(rider).x, OnRun({1000, 0}).x) << "it came down to the snowdrift";
        EXPECT_LT(Foot(rider).x, OnRun({1200, 0}).x) << "and the snowdrift stopped it";
    }
    const Vec2 sled = Foot(kSled) - Foot(kRun);
    Play("leave\nenter ski\nwait 1\n");
    EXPECT_NEAR(Foot(kSled).x - Foot(kRun).x, sled.x, 0.01f) << "it is saved where it stopped";
    EXPECT_FALSE(Live(kSled).GetComponent<Rigidbody2D>()) << "below the snowdrift no lane takes it again";
}

TEST_F(SkiSlopesPlayTest, APuckFlungOnTheIceGlidesOnAndStaysOnTheRink) {
    Open();
    Play("tap " + std::to_string(kPuck) + "\nwait 0.5\n");
    const Vec2 from = Middle(Part(kPuck, "drag"));
    Shot("ski-rink-before");
    std::string fling = "down " + At(from) + "\n";
    for (int step = 1; step <= 4; ++step) fling += "move " + At(from + Vec2(0.6f * step, 0.05f * step)) + "\n";
    Play(fling + "up\n");
    const float letGo = Foot(kPuck).x;
    Play("wait 0.3\n");
    Shot("ski-rink-during");
    EXPECT_GT(Foot(kPuck).x, letGo + 0.5f) << "it glides on after the finger lets go";
    Play("wait 4\n");
    Shot("ski-rink-after");
    const Collider2D& ice = *Live(kRink).GetComponent<IceRink>()->platformComponent->GetComponent<Collider2D>();
    EXPECT_TRUE(ice.OverlapPoint(Foot(kPuck))) << "it is still on the ice";
    EXPECT_EQ(Live(kPuck).GetComponent<ObjectDragRealComponent>()->speed, Vec2(0)) << "it has come to rest";
}

}  // namespace
}  // namespace rt
