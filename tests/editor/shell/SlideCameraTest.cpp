#include <gtest/gtest.h>

#include "editor/shell/SlideCamera.h"
#include "engine/core/Engine.h"
#include "engine/input/Feed.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

/// The editor camera over a background strip of 4000 × 1536 pixels, on the tests' 16:9 screen.
class SlideCameraTest : public EngineTest {
protected:
    SlideCameraTest() {
        Object& lens = Object::Create("camera");
        camera = lens.AddComponent<Camera>();
        lens.AddComponent<CameraSlideComponent>();
        slide = lens.AddComponent<SlideCamera>();
        slide->height = 1536;
        slide->totalWidth = 4000;
        slide->Reset();
    }

    Vec3 At() const { return slide->Entity().Position(); }

    /// A finger that lands in the middle of the screen and moves by `step` pixels in each of `frames` frames, and is
    /// lifted with its last step, as in a flick.
    void Swipe(Vec2 step, int frames) {
        const Vec2 from{screen::Width() / 2.0f, screen::Height() / 2.0f};
        input::feed::FingerDown(0, from);
        RunFrames();
        for (int frame = 1; frame <= frames; ++frame) {
            input::feed::FingerMove(0, from + step * float(frame));
            if (frame < frames) RunFrames();
        }
        input::feed::FingerUp(0);
        RunFrames();
    }

    Ref<Camera> camera;
    Ref<SlideCamera> slide;
};

TEST_F(SlideCameraTest, AResetFitsTheStripsHeightAndPutsTheViewOnItsLeftEnd) {
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7.68f);
    // 1334 × 750 is 16:9 to within a pixel.
    EXPECT_NEAR(slide->minLength, 13.653f, 0.01f);
    EXPECT_NEAR(slide->maxLength, 26.347f, 0.01f);
    EXPECT_TRUE(Near(At(), {slide->minLength, 0, -500}));
    EXPECT_TRUE(slide->isRun());
}

TEST_F(SlideCameraTest, TheWheelZoomsByAFifthAndStopsBeforeTheViewVanishes) {
    for (int frame = 0; frame < 4; ++frame) {
        input::feed::Wheel(-1);
        RunFrames();
    }
    EXPECT_NEAR(camera->orthographicSize, 7.68f + 0.8f, 1e-4f);

    for (int frame = 0; frame < 60; ++frame) {
        input::feed::Wheel(1);
        RunFrames();
    }
    EXPECT_FLOAT_EQ(camera->orthographicSize, SlideCamera::kSmallestSize);
    input::feed::Wheel(-1);
    RunFrames();
    EXPECT_NEAR(camera->orthographicSize, SlideCamera::kSmallestSize + 0.2f, 1e-4f);
}

TEST_F(SlideCameraTest, ADragPansTheRoomUnderTheFingerAndAFlickGlidesOnUntilItStops) {
    const Vec3 start = At();
    const float unitsPerPixel = 2 * camera->orthographicSize / screen::Height();
    Swipe({-20, 10}, 5);
    // The world point under the finger stays under it: the camera goes the other way, by the four steps before the
    // one that the finger is lifted with.
    EXPECT_NEAR(At().x, start.x + 80 * unitsPerPixel, 1e-3f);
    EXPECT_NEAR(At().y, start.y - 40 * unitsPerPixel, 1e-3f);
    EXPECT_GT(slide->speed.x, 0);

    const float lifted = At().x;
    RunUntil([&] { return slide->speed == Vec3(0); });
    EXPECT_GT(At().x, lifted);
    EXPECT_FLOAT_EQ(At().z, -500);
}

TEST_F(SlideCameraTest, WhileOffItHoldsStillAndAPressThatBeganThenDoesNotPanItLater) {
    slide->SetIsRun(false);
    const Vec3 start = At();
    const Vec2 from{screen::Width() / 2.0f, screen::Height() / 2.0f};
    input::feed::FingerDown(0, from);
    RunFrames();
    input::feed::FingerMove(0, from + Vec2(-200, 0));
    RunFrames();
    EXPECT_TRUE(Near(At(), start));

    // Switched on again as the carry ends, with the finger still down.
    slide->SetIsRun(true);
    input::feed::FingerMove(0, from + Vec2(-300, 0));
    RunFrames();
    input::feed::FingerUp(0);
    RunFrames(30);
    EXPECT_TRUE(Near(At(), start));

    Swipe({-20, 0}, 3);
    EXPECT_GT(At().x, start.x);
}

TEST_F(SlideCameraTest, WithItsLimitOnTheViewStaysOverTheStrip) {
    slide->isLimit = true;
    Swipe({40, 0}, 10);
    RunUntil([&] { return slide->speed == Vec3(0); });
    EXPECT_FLOAT_EQ(At().x, slide->minLength);

    Swipe({-400, 0}, 10);
    RunUntil([&] { return slide->speed == Vec3(0); });
    EXPECT_FLOAT_EQ(At().x, slide->maxLength);
}

}  // namespace
}  // namespace rt
