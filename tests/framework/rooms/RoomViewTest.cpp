#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Feed.h"
#include "engine/render/Camera.h"
#include "framework/core/Game.h"
#include "framework/rooms/CameraComponent.h"
#include "framework/rooms/WolrdMoveComponent.h"
#include "framework/units/GameObjectRoot.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

/// The room camera and the panning of a room 24 units wide, as a shown room has them, with no room in it.
class RoomViewTest : public EngineTest {
protected:
    static constexpr float kWidth = 24, kHeight = 7.5f;

    RoomViewTest() {
        Object& lens = Object::Create("camera");
        lens.AddComponent<Camera>();
        lens.AddComponent<CameraComponent>().Reset(kWidth, kHeight);
        pan = Game::Scene().AddComponent<WolrdMoveComponent>();
        pan->Reset(kWidth, kHeight);
    }

    static float HalfShown() { return screen::Aspect() * kHeight / 2; }
    static float RoomX() { return GameObjectRoot::RootScene().Position().x; }

    /// A finger that lands, moves by `by` and comes to rest before it lets go.
    void Drag(Vec3 by) {
        pan->OnPointerDown({0, 0, 0});
        pan->OnPointerStay(by);
        RunFrames();
        pan->OnPointerUp(by);
    }

    /// A finger that is lifted while it moves by `lastStep` a frame.
    void Fling(Vec3 lastStep) {
        pan->OnPointerDown({0, 0, 0});
        pan->OnPointerUp(lastStep);
    }

    /// How far the room moves until it stands still.
    float GlideLength() {
        const float start = RoomX();
        RunUntil([&] { return pan->speed == Vec3(0); });
        return RoomX() - start;
    }

    /// A finger that lands at `from`, in pixels, and moves by `step` in each of `frames` frames. It is lifted with its
    /// last step, as in a flick, unless it comes to rest first.
    void Swipe(Vec2 from, Vec2 step, int frames, bool rest) {
        input::feed::FingerDown(0, from);
        RunFrames();
        for (int frame = 1; frame <= frames; ++frame) {
            input::feed::FingerMove(0, from + step * float(frame));
            if (frame < frames || rest) RunFrames();
        }
        input::feed::FingerUp(0);
        RunFrames();
    }

    static constexpr float kPixelsPerUnit = 100;  ///< With the room's whole height of 7.5 units on 750 pixels.
    static constexpr Vec2 kEmptyWall{1000, 400};

    Ref<WolrdMoveComponent> pan;
};

TEST_F(RoomViewTest, TheCameraShowsTheWholeHeightFromItsPlace) {
    const CameraComponent& view = *CameraComponent::Inst;
    EXPECT_EQ(view.camera->orthographicSize, 3.75f);
    EXPECT_TRUE(Near(view.Pos(), {0, 0, -500}));
    EXPECT_NEAR(view.minX, HalfShown(), 1e-5f);
    EXPECT_NEAR(view.maxX, kWidth - HalfShown(), 1e-5f);
    EXPECT_TRUE(view.IsRun());
}

TEST_F(RoomViewTest, TheRoomStartsAtItsLeftEndAndFollowsTheFingerOnlySideways) {
    EXPECT_NEAR(RoomX(), -HalfShown(), 1e-5f);
    EXPECT_EQ(pan->process, 0);
    Drag({-3, 2, 0});
    EXPECT_NEAR(RoomX(), -HalfShown() - 3, 1e-4f);
    EXPECT_EQ(GameObjectRoot::RootScene().Position().y, 0) << "the room does not slope";
    EXPECT_EQ(pan->speed, Vec3(0)) << "a finger that came to rest starts no glide";

    Drag({-100, 0, 0});
    EXPECT_NEAR(RoomX(), HalfShown() - kWidth, 1e-4f) << "its right end on the screen";
    EXPECT_NEAR(pan->process, 1, 1e-5f);
    Drag({200, 0, 0});
    EXPECT_NEAR(RoomX(), -HalfShown(), 1e-4f);
}

TEST_F(RoomViewTest, AFlingGlidesOnAndSlowsToATenthEachSecond) {
    Fling({-20 * clock->frameSeconds, 0, 0});
    EXPECT_NEAR(pan->speed.x, -20, 1e-3f);
    EXPECT_NEAR(RoomX(), -HalfShown(), 1e-5f) << "the last step only sets the speed";
    EXPECT_NEAR(GlideLength(), -(20 - 1) / std::log(10.0f), 0.2f);

    Fling({-100 * clock->frameSeconds, 0, 0});
    GlideLength();
    EXPECT_NEAR(RoomX(), HalfShown() - kWidth, 1e-4f) << "never beyond its end";

    pan->SetIsRun(false);
    EXPECT_EQ(pan->speed, Vec3(0)) << "a held unit stops the glide";
}

TEST_F(RoomViewTest, ARoomNoWiderThanTheScreenHoldsStill) {
    for (const float width : {2 * HalfShown(), HalfShown()}) {
        pan->Reset(width, kHeight);
        const float start = RoomX();
        EXPECT_NEAR(start, HalfShown() - width, 1e-5f) << "its right end at the screen's right edge";
        for (int frame = 0; frame < 3; ++frame) {
            Drag({-1, 0, 0});
            Fling({-1, 0, 0});
            RunFrames(10);
            EXPECT_EQ(RoomX(), start) << width;
            EXPECT_FALSE(std::isnan(pan->process)) << width;
        }
    }
}

TEST_F(RoomViewTest, AFingerDraggedAcrossTheRoomPansItAndAFlickGlidesOn) {
    const float start = RoomX();
    Swipe(kEmptyWall, {-20, 6}, 10, true);
    EXPECT_NEAR(RoomX() - start, -200 / kPixelsPerUnit, 1e-3f) << "the room keeps under the finger";
    EXPECT_EQ(GameObjectRoot::RootScene().Position().y, 0);
    RunSeconds(1);
    EXPECT_NEAR(RoomX() - start, -2, 1e-3f) << "a finger that came to rest lets the room stand";

    Swipe(kEmptyWall, {-10, 0}, 5, false);
    const float flicked = RoomX();
    EXPECT_NEAR(flicked - start, -2.4f, 1e-3f) << "the last step only sets the speed";
    RunSeconds(0.5f);
    EXPECT_LT(RoomX(), flicked - 1) << "it glides on";
    RunSeconds(5);
    EXPECT_EQ(pan->speed, Vec3(0));
    EXPECT_NEAR(RoomX() - flicked, -(6 - 1) / std::log(10.0f), 0.2f)
        << "from 6 units a second, down to a tenth a second";
}

TEST_F(RoomViewTest, WhileSomethingElseHoldsTheFingerTheRoomStandsAndThenTakesItUpFromWhereItIs) {
    const float start = RoomX();
    input::feed::FingerDown(0, kEmptyWall);
    RunFrames();
    pan->SetIsRun(false);  // As a unit that is picked up does.
    input::feed::FingerMove(0, kEmptyWall + Vec2(-300, 0));
    RunFrames();
    EXPECT_EQ(RoomX(), start);
    pan->SetIsRun(true);
    EXPECT_TRUE(Near(pan->worldPos, Camera::Main()->ScreenToWorld(kEmptyWall + Vec2(-300, 0)))) << "from where it is";
    input::feed::FingerMove(0, kEmptyWall + Vec2(-400, 0));
    RunFrames();
    EXPECT_NEAR(RoomX() - start, -1, 1e-3f) << "only what the finger did since";
    input::feed::FingerUp(0);
    RunFrames();
}

}  // namespace
}  // namespace rt
