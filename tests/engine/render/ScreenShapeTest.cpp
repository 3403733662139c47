/*
 * Runs one check for several window shapes: the logical screen must be scaled evenly, centred in
 * the window and visible up to its corners. Each case fixes the window size before the engine's
 * screen is measured, then markers are placed in logical pixels and looked for in the shot.
 */
#include "Shapes.h"

namespace rt {
namespace {

struct ScreenShape {
    const char* name;
    PixelSize window, screen;
    PixelRect shown;  ///< Where the screen lies in the window.
};

// For the tablet, 1000 / 1334 scales the height of 750 to 562, leaving bars of 94. For the last
// shape 300 / 750 gives a width of 700 and bars of 150.
const ScreenShape kShapes[] = {
    {"Wide", {1750, 750}, {1750, 750}, {0, 0, 1750, 750}},     // 21:9
    {"Tablet", {1000, 750}, {1334, 750}, {0, 94, 1000, 562}},  // 4:3, with bars above and below
    {"Wider", {1000, 300}, {1750, 750}, {150, 0, 700, 300}},   // 10:3, with bars at the sides
};

class ScreenShapeTest : public RenderTest, public testing::WithParamInterface<ScreenShape> {
protected:
    // GetParam is static, so it can be called before the parameter base is constructed.
    ScreenShapeTest() : RenderTest(GetParam().window) { AddCamera(); }
};

TEST_P(ScreenShapeTest, TheWholeScreenIsShownUnstretchedInTheMiddleOfTheWindow) {
    const ScreenShape& shape = GetParam();
    ASSERT_EQ((PixelSize{screen::Width(), screen::Height()}), shape.screen);
    EXPECT_EQ(window.Viewport(), shape.shown);

    // A square in the middle, and one in each corner of the screen.
    const Vec2 screenSize(shape.screen.width, shape.screen.height);
    AddSquare(kWhite);
    constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    constexpr float kMarker = 20;
    for (const Vec2 corner : kCorners) {
        // Moves the marker inward by half its size, to (10, 10) in the first corner, so that it
        // lies flush with both screen edges.
        const Vec2 middle = corner * screenSize + (Vec2(0.5f) - corner) * kMarker;
        AddSquare(kRed, Camera::Main()->ScreenToWorld(middle), nullptr, {kMarker, kMarker});
    }
    Shoot();
    EXPECT_EQ(shot.width, shape.shown.width);
    EXPECT_EQ(shot.height, shape.shown.height);
    for (const Vec2 corner : kCorners) {
        const Vec2 inside = corner * screenSize + (Vec2(0.5f) - corner) * kMarker / 2.0f;
        EXPECT_TRUE(Near(ColorAt(inside), kRed)) << corner.x << "," << corner.y;
    }
    const Bounds square = Extent(kWhite);
    // Logical pixels per pixel of the shot, 2.5 when 750 are shown on 300. The measured edges
    // cannot be finer than this.
    const float pixel = screenSize.y / static_cast<float>(shot.height);
    EXPECT_NEAR(square.Size().x, 100, 2 * pixel);
    EXPECT_NEAR(square.Size().y, 100, 2 * pixel);
    EXPECT_NEAR(square.Center().x, screenSize.x / 2, pixel);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenShapeTest, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<ScreenShape>& info) { return info.param.name; });

}  // namespace
}  // namespace rt
