/*
 * Feeds finger touches and reads back, frame by frame, the pointer's event and its place in the
 * world. A stay is reported on frames where the finger moved, and two fingers, or a screen element
 * under the finger, give no event. Whether the pointer is over an element is judged anew as it
 * moves, so a touch that began on the panel has events once it is off it.
 */
#include "TouchTest.h"
#include "engine/ui/Elements.h"
#include "interaction/touch/InputHelper.h"

namespace rt {
namespace {

namespace feed = input::feed;

class InputHelperTest : public TouchTest {
protected:
    /// The event of each frame as a letter: '.' none, 'v' down, '-' stay, '^' up.
    std::string Watch(int frames = 1) {
        std::string story;
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            // The event's value is the place in the text, so the letters have to stay in the order
            // none, down, stay, up.
            story += ".v-^"[static_cast<int>(InputHelper::GetEvent())];
        }
        return story;
    }
};

TEST_F(InputHelperTest, OnlyASingleFingerOffTheScreenElementsHasEvents) {
    for (const bool phone : {false, true}) {
        feed::SetTouchDevice(phone);
        feed::FingerDown(0, {100, 100});
        std::string story = Watch();
        feed::FingerMove(0, {120, 100});
        story += Watch(2);
        feed::FingerDown(1, {300, 300});
        story += Watch();  // two fingers
        feed::FingerUp(1);
        story += Watch(2);
        feed::FingerUp(0);
        story += Watch(2);
        EXPECT_EQ(story, "v-....^.") << phone;
    }

    Object& panel = AddPanel(AddCanvas(), {{0, 0}, {200, 200}});
    feed::FingerDown(0, {100, 100});
    std::string story = Watch();
    feed::FingerMove(0, {150, 100});
    story += Watch();
    feed::FingerMove(0, {300, 100});
    story += Watch();
    feed::FingerUp(0);
    story += Watch(2);
    EXPECT_EQ(story, "..-^.") << "nothing while over a screen element";
    // The next touch at (100, 100) would otherwise be over the panel and give no event.
    DestroyNow(panel);

    feed::FingerDown(0, {100, 100});
    feed::LoseFocus();
    EXPECT_EQ(Watch(2), "v.") << "a touch cut short is not let go";
}

TEST_F(InputHelperTest, ThePointerInTheWorldIsSeenThroughTheMainCamera) {
    // Moved off the origin before ScreenOf is asked, so a conversion that ignored the camera's
    // place would miss (11, 2).
    camera->Entity().SetPosition({10, 0, -5});
    feed::FingerDown(0, ScreenOf({11, 2}));
    RunFrames();
    EXPECT_TRUE(Near(InputHelper::GetScreenPoint(), {ScreenOf({11, 2}), 0}));
    EXPECT_TRUE(Near(Vec2(InputHelper::GetWorldPoint()), {11, 2}));

    camera->SetEnabled(false);
    EXPECT_TRUE(Near(InputHelper::GetWorldPoint(), {0, 0, 0}));
    EXPECT_EQ(CountLogged(log::Level::kError, "摄像机已移除"), 1);
}

}  // namespace
}  // namespace rt
