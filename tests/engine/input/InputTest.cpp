/*
 * Feeds mouse, finger and key events between frames and checks the state that the following frames
 * show. Watch turns each frame into a short word, so a burst of events that has to be spread over
 * frames can be compared as one string.
 */
#include "engine/input/Feed.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

namespace feed = input::feed;

class InputTest : public EngineTest {
protected:
    /// Runs frames and gives a word for each: a letter for every touch's phase, then the left button's state
    /// ('v' pressed, '=' held, '^' released, '.' at rest).
    std::string Watch(int frames) {
        std::string story;
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            if (i > 0) story += ' ';
            // The letters stand in the order of the phase's enum values; reordering those would
            // print wrong letters.
            for (const Touch& touch : input::Touches()) story += "BMSE"[static_cast<int>(touch.phase)];
            constexpr MouseButton kLeft = MouseButton::kLeft;
            // The changes are tested before the held state, so a frame where both are true still
            // shows the change.
            story += input::WasPressed(kLeft)    ? 'v'
                     : input::WasReleased(kLeft) ? '^'
                     : input::IsHeld(kLeft)      ? '='
                                                 : '.';
        }
        return story;
    }
};

TEST_F(InputTest, TheLeftButtonIsATouchAndOtherButtonsAreNot) {
    feed::MouseMove({10, 20});
    feed::MouseDown(MouseButton::kRight);
    EXPECT_EQ(Watch(1), ".");
    EXPECT_TRUE(input::WasPressed(MouseButton::kRight));

    feed::MouseDown();
    feed::MouseMove({30, 20});
    EXPECT_EQ(Watch(1), "Bv");
    // The touch begins where the button went down. The move fed before the same frame shows up in
    // the next one, as 'M'.
    EXPECT_EQ(input::GetTouch(0).position, Vec2(10, 20));
    EXPECT_EQ(Watch(2), "M= S=");
    feed::MouseUp();
    feed::MouseMove({99, 99});
    EXPECT_EQ(Watch(1), "E^");
    EXPECT_EQ(input::MousePosition(), Vec2(30, 20));
}

TEST_F(InputTest, TapsThatArriveTogetherAreSpreadOverFrames) {
    for (const bool touchDevice : {false, true}) {
        feed::SetTouchDevice(touchDevice);
        for (int id : {0, 1}) {
            feed::FingerDown(id, {5, 6 + id});
            feed::FingerUp(id);
        }
        // Each press and each release gets its own frame, and a touch device adds a frame at rest
        // between taps. Both stories end at rest, so the second round starts with nothing held.
        EXPECT_EQ(Watch(6), touchDevice ? "Bv E^ . Bv E^ ." : "Bv E^ Bv E^ . .");
        EXPECT_EQ(input::MousePosition(), Vec2(5, 7));
    }
}

TEST_F(InputTest, TheMouseFollowsTheOldestFingerUntilTheLastIsLifted) {
    feed::FingerDown(7, {1, 1});
    feed::FingerDown(3, {2, 2});
    feed::FingerUp(7);
    // Two fingers press the button once. When finger 7 ends, finger 3 keeps it held.
    EXPECT_EQ(Watch(2), "BBv ES=");
    EXPECT_EQ(input::MousePosition(), Vec2(1, 1));
    feed::FingerUp(3);
    EXPECT_EQ(Watch(2), "E^ .");
    EXPECT_EQ(input::MousePosition(), Vec2(2, 2));
}

TEST_F(InputTest, LosingFocusReleasesEverythingOnce) {
    feed::MouseDown();
    feed::KeyDown(Key::kSpace);
    feed::LoseFocus();
    EXPECT_EQ(Watch(2), "Bv E^");
    EXPECT_TRUE(input::WasReleased(Key::kSpace));
    feed::MouseUp();
    EXPECT_EQ(Watch(1), ".");
}

}  // namespace
}  // namespace rt
