/*
 * Steps one ActionCase frame by frame and reads a bottle's angle to check how a tilt moves, when
 * its callbacks fire and what stops it. A start goes through SetAwake for a tilt or CasePlay for a
 * timed callback, and the frames that follow carry it on until it ends, a new start replaces it, a
 * drop cuts it off or the component is disabled. The callbacks only count and set a flag, so the
 * tests can tell a finished run from one that was cut short.
 */
#include <gmock/gmock.h>

#include <vector>

#include "framework/core/Game.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/helpers/ActionCase.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

/// The tilt on the root object, and a bottle to tilt: a unit with function state.
class ActionCaseTest : public EngineTest {
protected:
    // Reads as a turn from 0 up to 360, so a tilt of -60 comes back as 300.
    float Angle() const { return bottle->LocalEulerAngles().z; }

    /// Runs frames until `done` and gives the angles of the frames before, one a frame.
    std::vector<float> AnglesUntil(const bool& done, int mostFrames = 600) {
        std::vector<float> angles;
        // `done` is a reference, so the callback that sets it during RunFrames stops the loop. The
        // frame that ended the tilt is still recorded, as the last entry. The cap of 600 frames,
        // ten seconds, keeps a tilt that never ends from hanging the test.
        for (int frame = 0; !done && frame < mostFrames; ++frame) {
            RunFrames(1);
            angles.push_back(Angle());
        }
        return angles;
    }

    static float Seconds(const std::vector<float>& frames) { return static_cast<float>(frames.size()) / 60; }

    Ref<ActionCase> tilt = Game::Scene().AddComponent<ActionCase>();
    Ref<Object> bottle = Object::Create("bottle");
    Ref<FunctionCompent> state = bottle->AddComponent<FunctionCompent>();
    int ended = 0, atApex = 0;
    bool over = false;
    // Members are initialised in declaration order, so the bottle must stay above both callbacks,
    // which are tied to it.
    Callback<> end{bottle, [this] { ++ended, over = true; }};
    Callback<> apex{bottle, [this] { ++atApex; }};
};

TEST_F(ActionCaseTest, ATiltSweepsOutInSevenTenthsOfASecondAndBackThreeTimesAsFast) {
    tilt->SetAwake(*bottle, end, 60, 0);
    RunSeconds(0.35f);
    EXPECT_NEAR(Angle(), 30, 2) << "85.7 degrees a second";
    const std::vector<float> frames = AnglesUntil(over);
    // max_element gives the first of equal maxima. At 60 / 0.7 = 85.7 degrees a second a frame
    // adds 1.43 degrees, so 42 frames make 60.
    const auto apexFrame = std::ranges::max_element(frames) - frames.begin();
    EXPECT_NEAR(frames[apexFrame], 60, 0.01f);
    EXPECT_NEAR(0.35f + static_cast<float>(apexFrame) / 60, 0.7f, 0.04f);
    EXPECT_FLOAT_EQ(frames[apexFrame + 1], 60) << "it snaps to its apex";
    // Starts two frames after the apex, past the snap, so both angles belong to the way back: 200
    // / 60 = 3.33 degrees apart.
    EXPECT_NEAR(frames[apexFrame + 2] - frames[apexFrame + 3], 200.0f / 60, 0.01f) << "200 degrees a second back";
    EXPECT_FLOAT_EQ(Angle(), 0);
    EXPECT_EQ(ended, 1);
    RunSeconds(1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(tilt->IsRotate);
}

TEST_F(ActionCaseTest, ATiltToTheOtherSideStartsJustBelowAFullTurnAndComesBackFromAbove) {
    tilt->SetAwake(*bottle, end, -60, 0, ActionCase::kOutwardNegative);
    RunFrames(1);
    // The sweep is set to 359 first and then takes one step of 1.43, which gives about 357.6.
    EXPECT_NEAR(Angle(), 359 - 60.0f / 0.7f / 60, 0.1f);
    std::vector<float> frames = AnglesUntil(over);
    // The resting 0 must go, or min_element would find it instead of the apex.
    frames.pop_back();  // At rest.
    const auto lowest = std::ranges::min_element(frames);
    // Steps of 1.43 down from 359 miss 300 exactly: the 42nd lands near 299. The tolerance of 1.5
    // covers one such step.
    EXPECT_NEAR(*lowest, 300, 1.5f) << "the last step may pass the apex";
    EXPECT_FLOAT_EQ(lowest[1], 300) << "it snaps to its apex";
    EXPECT_GT(frames.end()[-2], 340) << "back up past 350, not down through 0";
    EXPECT_FLOAT_EQ(Angle(), 0);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(tilt->RotateState, ActionCase::kOutward);
}

TEST_F(ActionCaseTest, ATiltWithAPauseRestsItsTimeBeforeItEnds) {
    // A negative apex counts as reached at once.
    tilt->SetAwake(*bottle, apex, end, -60, 0, 2, ActionCase::kWithPause);
    RunFrames(1);
    EXPECT_EQ(atApex, 1);
    EXPECT_FLOAT_EQ(Angle(), 300);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(Angle(), 0) << "at rest within a fraction of a second";
    EXPECT_EQ(tilt->RunState, ActionCase::kPausing);
    // The two seconds count from coming to rest, not from the start: by now over 2.2 s have passed
    // since SetAwake and the end has not been called.
    RunSeconds(1.9f);
    EXPECT_EQ(ended, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(atApex, 1);
    EXPECT_FALSE(tilt->IsRotate);
}

TEST_F(ActionCaseTest, ATimedCallbackHearsTheSecondsSoFarAndOnceMoreAtItsEnd) {
    std::vector<float> heard;
    tilt->CasePlay({bottle, [&](float seconds) { heard.push_back(seconds); }}, 0.5f);
    RunSeconds(1);
    // One call a frame: 0.5 s is 30 frames. The last but one hears 29 / 60 = 0.483, and the last
    // is the call that reaches the limit.
    ASSERT_EQ(heard.size(), 30u);
    EXPECT_FLOAT_EQ(heard.front(), 1.0f / 60);
    EXPECT_TRUE(std::ranges::is_sorted(heard));
    EXPECT_LT(heard.end()[-2], 0.5f);
    EXPECT_GE(heard.back(), 0.5f);
    EXPECT_EQ(tilt->MainType, ActionCase::kNothing);
}

TEST_F(ActionCaseTest, EachStartReplacesWhatRanWithoutItsCallbacks) {
    tilt->SetAwake(*bottle, end, 60, 0);
    RunSeconds(0.2f);
    const float frozen = Angle();
    int steps = 0;
    // Both kinds of run share the one component, so this start drops the tilt at about 17 degrees.
    // Its 0.1 s then gives 6 steps.
    tilt->CasePlay({bottle, [&](float) { ++steps; }}, 0.1f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Angle(), frozen) << "a tilt left unfinished keeps its angle";
    EXPECT_EQ(steps, 6);
    EXPECT_EQ(ended, 0);
}

TEST_F(ActionCaseTest, ADropEndsTheTiltAndFreesTheBusyUnit) {
    int pending = 0;
    state->PlayingOwnAction = [&] { ++pending; };
    state->SetIsPlayingOwn(true);
    tilt->SetAwake(*bottle, end, 60, 0);
    RunSeconds(0.3f);
    // A drop sets the unit upright at once, clears its busy flag and runs PlayingOwnAction, but
    // the tilt's own end callback stays silent.
    tilt->OverDrag();
    EXPECT_FLOAT_EQ(Angle(), 0);
    EXPECT_FALSE(state->IsPlayingOwn());
    EXPECT_EQ(pending, 1);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Angle(), 0);
    EXPECT_EQ(ended, 0);

    // The stone has no FunctionCompent, so the drop logs an error and leaves the angle alone. The
    // tilt still stops, as the later frames do not move it.
    Object& stone = Object::Create("stone");
    tilt->SetAwake(stone, end, 60, 0);
    RunSeconds(0.3f);
    const float kept = stone.LocalEulerAngles().z;
    tilt->OverDrag();
    EXPECT_EQ(CountLogged(log::Level::kError, "<FunctionCompent>() 不存在"), 1);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(stone.LocalEulerAngles().z, kept) << "without function state it stays tilted";
}

TEST_F(ActionCaseTest, ShowingARoomAgainStartsItWithNothingRunning) {
    tilt->SetAwake(*bottle, apex, end, 60, 0, 1, ActionCase::kWithPause);
    tilt->SetEnabled(false);
    tilt->SetEnabled(true);
    // Logged once when the fixture added the component and again when it was enabled here.
    EXPECT_EQ(CountLogged(log::Level::kDebug, "actionCast ONEN"), 2);
    EXPECT_EQ(tilt->MainType, ActionCase::kNothing);
    EXPECT_EQ(tilt->RotatecaseType, ActionCase::kPlain);
    EXPECT_FALSE(tilt->SpriteGame);
    RunSeconds(1);
    // No frame ran between SetAwake and the disabling, so the bottle never left 0.
    EXPECT_FLOAT_EQ(Angle(), 0);
}

}  // namespace
}  // namespace rt
