/*
 * Plays the sports hall by touch: billiards, the basketball hoop, the wall stopwatch, the holders
 * that take only some things, and the locker doors. Scripts move the finger and let time pass, and
 * the tests then read the state from the live components. The cue stroke uses fixed screen pixels
 * and so needs the view the room opens with, while other touches are worked out from the parts'
 * present places. Leaving the room ends its objects, so the helpers look them up anew at each
 * call.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "app/playtest/Player.h"
#include "behaviours/props/BasketballHoop.h"
#include "behaviours/props/BilliardsTable.h"
#include "behaviours/props/ObjectPhysicsComponent.h"
#include "behaviours/props/TimerEventComponent.h"
#include "behaviours/props/TimerTouchEvent.h"
#include "engine/os/Window.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "framework/core/Game.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "functions/devices/FunctionBoll.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "play/ShippedRoomTest.h"

namespace rt {
namespace {

// The sports hall as shipped.
constexpr std::int64_t kTable = 17002, kFirstBall = 17100, kLastBall = 17105, kHoop = 1523, kBasketball = 1114;

/// The shipped sports hall, played by touch. With ROUNDTOWN_SHOTS set, it saves pictures there.
class SportsPlayTest : public ShippedRoomTest {
protected:
    SportsPlayTest() : ShippedRoomTest("sports", "wait 1\n") {}

    static ObjectPhysicsComponent& Ball(std::int64_t id) { return *Live(id).GetComponent<ObjectPhysicsComponent>(); }
    /// Whether the ball lies in a pocket of the table.
    static bool InPocket(std::int64_t id) {
        // Only the direct parent counts. A ball with no parent, or whose parent is no surface, is
        // not in a pocket.
        const Ref<Object> holder = Live(id).Entity().Parent();
        const Ref<PlatformComponent> surface = holder ? holder->GetComponent<PlatformComponent>() : nullptr;
        const std::vector<Ref<PlatformComponent>>& pockets =
            Live(kTable).GetComponent<BilliardsTable>()->hallPlatformComponent;
        return surface && std::ranges::find(pockets, surface) != pockets.end();
    }
    // Counts a ball only when it lies in a pocket and its inertia is off as well. The loop needs
    // the balls' ids to be consecutive, from 17100 to 17105.
    static int Potted() {
        int potted = 0;
        for (std::int64_t id = kFirstBall; id <= kLastBall; ++id) {
            if (InPocket(id) && !Ball(id).inertia) ++potted;
        }
        return potted;
    }
    void TapPart(Object& part) { Play("down " + At(Middle(part)) + "\nup\nwait 0.1\n"); }

    /// Picks up the cue at its grip and sweeps its tip along the row of the white ball, left to right.
    void Strike() {
        // The first moves carry the cue to the left of the row, and the pause separates that from
        // the stroke, which runs from x 690 to 880. The last wait gives the balls time to roll and
        // drop. Moving the view beforehand would make these pixels miss.
        Play(
            "down 760 705\nmove 740 650\nmove 720 600\nmove 700 540\nmove 690 485\nwait 0.3\n"
            "move 720 482\nmove 760 478\nmove 800 475\nmove 840 472\nmove 880 470\nup\nwait 3\n");
    }
    // Returns a copy of the list, empty when the scene has no clock, so a test can still hold the
    // old references after leaving.
    static std::vector<Ref<TimerTouchEvent>> Stopwatches() {
        const Ref<TimerEventComponent> clock = Game::Scene().GetComponent<TimerEventComponent>();
        return clock ? clock->timerTouchEventArray : std::vector<Ref<TimerTouchEvent>>{};
    }
};

TEST_F(SportsPlayTest, TheCueSinksABallThatStaysPottedWhileTheOthersRollAgainAfterReturningAndARestart) {
    Open();
    Shot("sports-billiards-before");
    for (std::int64_t id = kFirstBall; id <= kLastBall; ++id)
        EXPECT_TRUE(Ball(id).inertia) << id << " lies on the cloth";
    EXPECT_EQ(Potted(), 0);
    Strike();
    Shot("sports-billiards-after");
    // How many balls fall is left open. The number is kept so that the visit and the restart can
    // be checked against it.
    const int potted = Potted();
    EXPECT_GE(potted, 1) << "the white ball runs into a pocket";

    Play("leave\nenter sports\nwait 1\n");
    EXPECT_EQ(Potted(), potted);
    // The visit above returns within the same running game, whereas this starts the engine anew
    // and has only the saves to go by.
    Restart();
    EXPECT_EQ(Potted(), potted) << "a potted ball is saved in its pocket";
    for (std::int64_t id = kFirstBall; id <= kLastBall; ++id) {
        if (!InPocket(id)) {
            EXPECT_TRUE(Ball(id).inertia) << id << " may be struck again";
        }
    }
}

TEST_F(SportsPlayTest, ABasketballThroughTheHoopScoresAndTheStopwatchRunsAfreshAfterReturning) {
    Open();
    Play("tap " + std::to_string(kHoop) + "\nwait 0.5\n");
    FunctionBoll& board = *Live(kHoop).GetComponent<FunctionBoll>();
    // Copied before the throw, as the height where the ball ends is measured from it.
    const Vec3 rim = Live(kHoop).GetComponent<BasketballHoop>()->platformComponent->Entity().Position();
    Play("drag " + std::to_string(kBasketball) + " to " + At(Vec2(rim)) + "\nwait 0.35\n");
    Shot("sports-hoop-during");
    Play("wait 1.5\n");
    Shot("sports-hoop-after");
    EXPECT_TRUE(board.IsBegin) << "the first ball starts a round";
    EXPECT_EQ(board.NowPoint, 1);
    const Unit& ball = Live(kBasketball);
    EXPECT_EQ(ball.Entity().Parent(), Ref(GameObjectRoot::RootScene())) << "out of the hoop, back in the room";
    // The ball must come to rest 2.77 units below the rim, to within 0.01.
    EXPECT_NEAR(ball.Position().y, rim.y - 2.77f, 0.01f);

    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        const std::vector<Ref<TimerTouchEvent>> watches = Stopwatches();
        ASSERT_EQ(watches.size(), 1u) << "the hall has one stopwatch on its wall";
        TapPart(*watches[0]->goTouchs[0]);
        Play("wait 2.2\n");
        Shot("sports-stopwatch-" + std::to_string(visit));
        // TapPart waits 0.1 seconds and the script 2.2, about 2.3 in all, so the seconds read 02.
        // The last pair of digits is cut off because it changes too fast to compare.
        EXPECT_EQ(watches[0]->txt->text.substr(0, 5), "00:02");
        TapPart(*watches[0]->goTouchs[0]);
        EXPECT_FALSE(Game::Scene().GetComponent<TimerEventComponent>()->isActive) << "a second press stops it";
        // The tap on the hoop sets the view again, so that the next pass can press the stopwatch.
        Play("leave\nenter sports\nwait 1\ntap " + std::to_string(kHoop) + "\nwait 0.5\n");
        // The list was copied before leaving, and its reference reads as null once the stopwatch
        // is gone.
        EXPECT_EQ(watches.front(), nullptr) << "leaving ends the stopwatch and its clock";
        EXPECT_EQ(Stopwatches().front()->txt->text, "00:00:00") << "a new clock starts from zero";
    }
}

TEST_F(SportsPlayTest, TheBallRackAndCartTakeOnlyBallsAndTheTowelRailOnlyTowels) {
    constexpr std::int64_t kRack = 17502, kCart = 17503, kDrinksTable = 17504, kTowelRail = 17505;
    constexpr std::int64_t kBaseball = 17551, kFoldedTowel = 17594, kBottle = 17586, kHangingTowel = 17590;
    struct Drop {
        std::int64_t thing, onto;
        bool taken;
    };
    Open();
    // The order matters for the hanging towel: it goes to the table first, so its last drop moves
    // it from one holder to another.
    for (const Drop& drop :
         {Drop{kBaseball, kCart, true}, Drop{kFoldedTowel, kRack, false}, Drop{kBottle, kTowelRail, false},
          Drop{kHangingTowel, kDrinksTable, true}, Drop{kHangingTowel, kTowelRail, true}}) {
        SCOPED_TRACE(std::to_string(drop.thing) + " onto " + std::to_string(drop.onto));
        Play("drag " + std::to_string(drop.thing) + " to " + std::to_string(drop.onto) + "\nwait 0.5\n");
        // A refused thing may end up anywhere except on that holder. The bottle passes as long as
        // its holder is not 17505.
        EXPECT_EQ(HolderOf(drop.thing) == drop.onto, drop.taken);
    }
}

TEST_F(SportsPlayTest, ALockerDoorSwingsOpenAtATapAndSlamsShutAtTheNext) {
    constexpr std::int64_t kLockers = 17500;
    Open();
    Object& door = Part(kLockers, "door-2");
    EXPECT_FLOAT_EQ(door.LocalScale().x, 1) << "shut when the room opens";
    TapPart(door);
    Play("wait 0.6\n");
    // A negative scale shows the door mirrored to the other side of its hinge, so the sign alone
    // tells open from shut.
    EXPECT_LT(door.LocalScale().x, 0) << "turned out past its hinge";
    EXPECT_FLOAT_EQ(Part(kLockers, "door-1").LocalScale().x, 1) << "its neighbours stay shut";
    TapPart(door);
    Play("wait 0.2\n");
    // The door must be fully shut about 0.3 seconds after the tap, counting the 0.1 that TapPart
    // waits.
    EXPECT_FLOAT_EQ(door.LocalScale().x, 1);
}

}  // namespace
}  // namespace rt
