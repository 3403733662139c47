#include <gmock/gmock.h>

#include <cstdint>
#include <string>

#include "behaviours/ski/SkiLift.h"
#include "behaviours/ski/SkiTurnplateEvent.h"
#include "behaviours/ski/SkiTurnplateEventComponent.h"
#include "engine/render/Camera.h"
#include "framework/core/Game.h"
#include "framework/mainmap/SunMoonComponent.h"
#include "framework/rooms/SceneManager.h"
#include "framework/rooms/WolrdMoveComponent.h"
#include "framework/units/GameObjectRoot.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "play/ShippedRoomTest.h"

namespace rt {
namespace {

// The ski room as shipped: the lift, a child by its station, and its control boxes.
constexpr std::int64_t kLift = 5004, kToddler = 100023, kFarLift = 21011;

/// The shipped ski room, played by touch. With ROUNDTOWN_SHOTS set, it saves pictures there.
class SkiPlayTest : public ShippedRoomTest {
protected:
    SkiPlayTest() : ShippedRoomTest("ski", "wait 1\n") {}

    static Ref<SkiTurnplateEventComponent> Registry() {
        return Game::Scene().GetComponent<SkiTurnplateEventComponent>();
    }
    static SkiLift& Chair(int number) {
        return *Part(kLift, "Platform/chair-" + std::to_string(number)).GetComponent<SkiLift>();
    }
    /// Its bench, which the room renames by its number among the lift's surfaces.
    static Object& Seat(int number) {
        return Chair(number).Entity().GetComponentsInChildren<PlatformComponent>().front()->Entity();
    }
    static bool OnScreen(Vec2 world) {
        const Vec2 screen = Camera::Main()->WorldToScreen({world, 0});
        return screen.x > 0 && screen.x < 1334 && screen.y > 0 && screen.y < 750;
    }
    /// Presses the big button of whichever control box is on the screen.
    void PressButton() {
        const Ref<SkiTurnplateEventComponent> registry = Registry();
        ASSERT_TRUE(registry);
        for (const Ref<SkiTurnplateEvent>& box : registry->skiTurnplateEventArray) {
            const Vec2 button = Middle(*box->goTouchs.front());
            if (!OnScreen(button)) continue;
            Play("down " + At(button) + "\nup\nwait 0.2\n");
            return;
        }
        FAIL() << "no control box on the screen";
    }
    void TapPart(std::string_view path) { Play("down " + At(Middle(Part(kLift, path))) + "\nup\nwait 0.2\n"); }
    /// Pans from the summit down to the lift's station.
    void GoToStation() {
        for (int drag = 0; drag < 3; ++drag)
            Play("down 1200 300\nmove 900 300\nmove 600 300\nmove 300 300\nup\nwait 1\n");
    }
    Vec2 Where(std::int64_t id) { return Vec2(Live(id).Entity().Position()); }
};

TEST_F(SkiPlayTest, AChildLaidOnAChairRidesUpAndComesRoundWhileTheButtonsRunTheLiftAfterReturningAndARestart) {
    Open();
    GoToStation();
    ASSERT_TRUE(Registry());
    EXPECT_TRUE(Registry()->isInit) << "the control boxes found the station and its chairs";
    EXPECT_EQ(Registry()->skiTurnplateEventArray.size(), 2U);
    EXPECT_FALSE(Chair(1).isOpen);

    Play("drag " + std::to_string(kToddler) + " to " + At(Middle(Seat(1))) + "\nwait 0.5\n");
    ASSERT_EQ(HolderOf(kToddler), kLift) << "the child sits on the chair";
    Shot("ski-lift-before");
    const Vec2 boarded = Where(kToddler);
    TapPart("speeds/fast");
    for (int chair = 1; chair <= 6; ++chair)
        EXPECT_FLOAT_EQ(Chair(chair).Speed(), 3) << "the rabbit speeds every chair up";
    PressButton();
    EXPECT_TRUE(Registry()->isActive);
    Play("wait 3\n");
    Shot("ski-lift-during");
    const Vec2 riding = Where(kToddler);
    EXPECT_LT(riding.x, boarded.x - 3) << "up the slope, to the left";
    EXPECT_GT(riding.y, boarded.y + 0.5f);

    // Up to the summit, round the top wheel and down again, round the bottom wheel and up once more.
    for (int second = 0; second < 40 && Chair(1).dir == Dir::LeftDir; ++second) Play("wait 1\n");
    EXPECT_EQ(Chair(1).dir, Dir::RightDir) << "the chair turned at the top";
    for (int second = 0; second < 40 && Chair(1).dir == Dir::RightDir; ++second) Play("wait 1\n");
    EXPECT_EQ(Chair(1).dir, Dir::LeftDir) << "and came round at the bottom";
    EXPECT_EQ(HolderOf(kToddler), kLift) << "with the child still on it";
    TapPart("speeds/slow");
    EXPECT_FLOAT_EQ(Chair(6).Speed(), 1.2f) << "and the turtle slows them down";
    PressButton();
    EXPECT_FALSE(Registry()->isActive);
    const Vec2 stopped = Where(kToddler);
    Play("wait 1\n");
    EXPECT_EQ(Where(kToddler), stopped) << "the second press stops the lift";
    Shot("ski-lift-after");

    // Leaving ends the buttons' shared state; coming back forms it again, and the buttons still run the lift.
    Play("leave\nenter ski\nwait 1\n");
    ASSERT_TRUE(Registry());
    EXPECT_TRUE(Registry()->isInit);
    EXPECT_FALSE(Registry()->isActive);
    EXPECT_EQ(HolderOf(kToddler), kLift) << "the child is kept on the chair";
    for (const Ref<SkiTurnplateEvent>& box : Registry()->skiTurnplateEventArray)
        EXPECT_EQ(box->Index(), 0) << "every box offers to start the stopped lift again";
    GoToStation();
    PressButton();
    EXPECT_TRUE(Chair(1).isOpen);
    Restart();
    EXPECT_EQ(HolderOf(kToddler), kLift);
    GoToStation();
    PressButton();
    const Vec2 before = Where(kToddler);
    Play("wait 1\n");
    EXPECT_NE(Where(kToddler), before) << "rides again after a restart";
}

TEST_F(SkiPlayTest, PanningDownTheSlopeLiftsTheRoomWhileTheFarChairsGoRound) {
    Open();
    const auto rootY = [] { return GameObjectRoot::RootScene().Position().y; };
    EXPECT_FLOAT_EQ(rootY(), -2.8f) << "the summit shows first";
    const Vec2 farChair = Vec2(Part(kFarLift, "chair-1").Position());
    for (int drag = 0; drag < 8; ++drag)
        Play("down 1200 300\nmove 900 300\nmove 600 300\nmove 300 300\nup\nwait 0.5\n");
    Play("wait 2\n");
    Shot("ski-foot");
    EXPECT_GT(WolrdMoveComponent::Inst->process, 0.7f);
    EXPECT_FLOAT_EQ(rootY(), 2.8f) << "the foot of the slope shows at the end";
    const SunMoonComponent& sun = *SceneManager::Inst->unitSunMoon->GetComponent<SunMoonComponent>();
    EXPECT_TRUE(OnScreen(Vec2(sun.Entity().Position()))) << "the sun, which a tap turns to night, is still in the sky";
    EXPECT_NE(Vec2(Part(kFarLift, "chair-1").Position()), farChair);

    // Back up the slope, the snow under the lift's station shows as it did on the way down.
    for (int drag = 0; drag < 3; ++drag) Play("down 300 300\nmove 600 300\nmove 900 300\nmove 1200 300\nup\nwait 1\n");
    const Vec2 foot = Camera::Main()->WorldToScreen(Live(kLift).Entity().Position());
    ASSERT_GT(foot.x, 0);
    ASSERT_LT(foot.x, 1334);
    EXPECT_GT(foot.y, 100) << "the station stands on snow that is on the screen";
    EXPECT_LT(foot.y, 650);
}

}  // namespace
}  // namespace rt
