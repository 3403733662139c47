/*
 * Tries household devices one at a time: a cupboard, a screen, a wall clock, curtains, a glass
 * pane and a door. The last three are worked through a MouseEvent relay that the device puts on
 * the object to be touched; the tests fire the relay by hand and read the animator's state. A tap
 * thus travels from relay to device to animator. Of these three, the curtains ignore taps until
 * their animation has ended.
 */
#include <gmock/gmock.h>

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "functions/FunctionTest.h"
#include "functions/cases/FunctionRule.h"
#include "functions/devices/BellFunction.h"
#include "functions/devices/CupboardFunction.h"
#include "functions/devices/CurtainsFunction.h"
#include "functions/devices/FunctionGlass.h"
#include "functions/devices/FunctionPlay.h"
#include "functions/devices/SongBingMenFunction.h"
#include "interaction/touch/MouseEvent.h"

namespace rt {
namespace {

// The asset id by which SpecialRule picks the cupboard's behaviour.
constexpr std::int64_t kCupboard = 1463;

/// An animator with the two states "0" and "1", each `seconds` long, and a resting state that it begins in.
Animator& TwoStates(Object& object, float seconds = 1) {
    Animator& animator = object.AddComponent<Animator>();
    // Resting outside "0" and "1" lets a test see the first tap play "0" and not mistake the start
    // for it.
    animator.data = fixture::LoadAsset<AnimatorData>(R"({"defaultState": "rest", "states": [
        {"name": "rest"}, {"name": "0", "seconds": )" +
                                                     std::to_string(seconds) + R"(}, {"name": "1", "seconds": )" +
                                                     std::to_string(seconds) + "}]}");
    return animator;
}

class HomeDevicesTest : public EngineTest {
protected:
    Object& room = Object::Create("room");
};

TEST_F(HomeDevicesTest, ACupboardLetDownShutsItsDoorsAndLetDownAgainOpensThem) {
    Object& cupboard = Object::Create("cupboard", room);
    Object& doors = Object::Create("doors", cupboard);
    doors.SetActive(false);
    SkeletonAnimation& skeleton = doors.AddComponent<SkeletonAnimation>();
    skeleton.skeleton = fixture::LoadAsset<SkeletonData>(R"({"animations": [{"name": "shut", "seconds": 1}]})");
    CupboardFunction& function = cupboard.AddComponent<CupboardFunction>();
    function.Effect = doors;
    Object& table = Object::Create("table", room);

    // The rule answers with a value, false, which is not the same as an empty optional; the
    // comparison would fail on an empty one.
    EXPECT_EQ(FunctionRule::SpecialRule(kCupboard, cupboard, 1, table), std::optional(false));
    EXPECT_TRUE(doors.IsActiveSelf());
    const std::shared_ptr<TrackEntry> playing = skeleton.Current(0);
    ASSERT_TRUE(playing);
    EXPECT_EQ(playing->name, "shut");
    EXPECT_TRUE(playing->loop);

    EXPECT_EQ(FunctionRule::SpecialRule(kCupboard, cupboard, 1, table), std::optional(false));
    EXPECT_FALSE(doors.IsActiveSelf());
    EXPECT_FALSE(function.EffectState);
}

class ScreenTest : public HomeDevicesTest {
protected:
    ScreenTest() {
        Object& set = Object::Create("television", room);
        Object& screenObject = Object::Create("screen", set);
        screenObject.AddComponent<SpriteRenderer>();
        player = screenObject.AddComponent<VideoPlayer>();
        screen = set.AddComponent<FunctionPlay>();
        screen->Game = screenObject.GetComponent<SpriteRenderer>();
        // Stopping first gives each test a screen that is off, with its picture hidden.
        screen->Stop();
    }
    // The flag and the picture have to agree, so both are read.
    bool Shows() const { return screen->IsPlay && screen->Game->Entity().IsActiveSelf(); }

    Ref<FunctionPlay> screen;
    Ref<VideoPlayer> player;
};

TEST_F(ScreenTest, SwitchingOnLeavesAPlayingScreenAloneAndATapTurnsItOnOrOff) {
    EXPECT_FALSE(screen->Game->Entity().IsActiveSelf());
    screen->SetAll();
    EXPECT_TRUE(Shows());
    screen->SetAll();
    EXPECT_TRUE(Shows());
    screen->SetPlaySp();
    EXPECT_FALSE(screen->IsPlay);
    EXPECT_FALSE(screen->Game->Entity().IsActiveSelf());
    screen->SetPlaySp();
    EXPECT_TRUE(Shows());
}

TEST_F(HomeDevicesTest, AWallClockShowsTheTimeOfDay) {
    struct Time {
        int hour, minute;
        float hourAngle, minuteAngle;  // as the transforms read them, in [0, 360)
    };
    // The hands turn clockwise, which is negative z: 15 hours at 30 degrees give -450, read as
    // 270, and 40 minutes at 6 degrees give -240, read as 120. The hour hand stays on the full
    // hour whatever the minutes.
    for (const Time time : {Time{15, 40, 270, 120}, Time{9, 5, 90, 330}, Time{0, 0, 0, 0}}) {
        // The time is set before the clock starts, since the hands are placed in the frame that
        // follows.
        clock->localTime = {time.hour, time.minute};
        Object& clockObject = Object::Create("clock", room);
        BellFunction& bell = clockObject.AddComponent<BellFunction>();
        bell.Hour = Object::Create("hour", clockObject);
        bell.Minute = Object::Create("minute", clockObject);
        RunFrames(1);
        EXPECT_NEAR(bell.Hour->LocalEulerAngles().z, time.hourAngle, 0.01f) << time.hour;
        EXPECT_NEAR(bell.Minute->LocalEulerAngles().z, time.minuteAngle, 0.01f) << time.minute;
    }
}

TEST_F(HomeDevicesTest, CurtainsHearNoTouchWhileTheyAreDrawn) {
    Object& curtains = Object::Create("curtains", room);
    curtains.SetActive(false);
    Object& panels = Object::Create("panels", curtains);
    Animator& animator = TwoStates(panels);
    CurtainsFunction& function = curtains.AddComponent<CurtainsFunction>();
    curtains.SetActive(true);
    // Switching the curtains on has put the relay on the panels, where the animator is; without it
    // this line would dereference nothing.
    MouseEvent& relay = *panels.GetComponent<MouseEvent>();

    relay.MouseUp();
    EXPECT_EQ(animator.StateName(), "0");
    RunSeconds(0.5f);
    relay.MouseUp();
    EXPECT_EQ(animator.StateName(), "0");
    EXPECT_TRUE(function.Running);
    // The animation lasts 1 second: the tap at 0.5 is ignored and the one at 1.1 plays "1".
    RunSeconds(0.6f);
    EXPECT_FALSE(function.Running);
    relay.MouseUp();
    EXPECT_EQ(animator.StateName(), "1");
    EXPECT_EQ(function.NowState, 0);
}

TEST_F(HomeDevicesTest, AGlassPaneOpensAndShutsByTurnsAndDropsItsRelayWhenSwitchedOff) {
    Object& glass = Object::Create("glass", room);
    Animator& animator = TwoStates(glass);
    FunctionGlass& function = glass.AddComponent<FunctionGlass>();
    function.Ani = animator;
    MouseEvent& relay = *glass.GetComponent<MouseEvent>();
    relay.MouseDrag();
    EXPECT_EQ(animator.StateName(), "rest");
    relay.MouseUp();
    EXPECT_EQ(animator.StateName(), "0");
    // No time passes between the taps; the pane, unlike the curtains, does not wait for its
    // animation.
    relay.MouseUp();
    EXPECT_EQ(animator.StateName(), "1");
    EXPECT_FALSE(function.AutoCase);

    glass.SetActive(false);
    // The frame gives a deferred removal time to finish before the relay is looked for.
    RunFrames(1);
    EXPECT_FALSE(glass.GetComponent<MouseEvent>());
}

TEST_F(HomeDevicesTest, ADoorOpensAndShutsByItsOwnStateNames) {
    Object& frame = Object::Create("frame", room);
    frame.SetActive(false);
    Object& still = Object::Create("still", frame);
    Object& leaf = Object::Create("leaf", frame);
    Animator& animator = leaf.AddComponent<Animator>();
    animator.data =
        fixture::LoadAsset<AnimatorData>(R"({"states": [{"name": "shut"}, {"name": "in"}, {"name": "out"}]})");
    SongBingMenFunction& door = frame.AddComponent<SongBingMenFunction>();
    door.goSprite = still;
    door.goDoor = leaf;
    door.nameOpen = "in";
    door.nameClose = "out";
    // The names and parts have to be set before this, because waking hides the still picture and
    // puts the relay on the leaf.
    frame.SetActive(true);
    EXPECT_FALSE(still.IsActiveSelf());

    door.mouse->MouseUp();
    EXPECT_EQ(animator.StateName(), "in");
    EXPECT_TRUE(door.isOpen);
    door.mouse->MouseUp();
    EXPECT_EQ(animator.StateName(), "out");

    frame.SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(leaf.GetComponent<MouseEvent>());
}

}  // namespace
}  // namespace rt
