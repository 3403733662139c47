/*
 * Draws lines and samples pixels along and beside them to check gradient, width, round joints and
 * the choice of coordinate space. The tests share one line object, set its public fields and shoot
 * again after a change. Sample points lie just inside or just outside the expected outline, so
 * small changes to widths or points call for new ones.
 */
#include "Shapes.h"
#include "engine/render/LineRenderer.h"

namespace rt {
namespace {

class LineRendererTest : public RenderTest {
protected:
    LineRendererTest() { AddCamera(); }

    LineRenderer& line = Object::Create("line").AddComponent<LineRenderer>();
};

TEST_F(LineRendererTest, ColoursRunAlongTheGradientByLength) {
    // The line is 6 long and its middle point a third of the way. Green, at 0.5, must therefore
    // appear at x = 0; spreading the gradient by point count would put it at -1.
    line.points = {{-3, 0, 0}, {-1, 0, 0}, {3, 0, 0}};  // The middle point is not half way along.
    line.SetWidth(0.4f);
    line.gradient = {{{0, kRed}, {0.5f, kGreen}, {1, kBlue}}};
    Shoot();
    EXPECT_TRUE(Near(ColorAtWorld({-2.9f, 0}), kRed, 0.05f));
    EXPECT_TRUE(Near(ColorAtWorld({-1.5f, 0}), {0.5f, 0.5f, 0, 1}, 0.05f));
    EXPECT_TRUE(Near(ColorAtWorld({0, 0}), kGreen, 0.02f));
    EXPECT_TRUE(Near(ColorAtWorld({1.5f, 0}), {0, 0.5f, 0.5f, 1}, 0.05f));
    EXPECT_TRUE(Near(ColorAtWorld({2.9f, 0}), kBlue, 0.05f));
    EXPECT_TRUE(Near(ColorAtWorld({0, 0.17f}), kGreen, 0.05f)) << "within its width";
    EXPECT_TRUE(Near(ColorAtWorld({0, 0.23f}), kBlack, 0.05f)) << "beyond its width";
}

TEST_F(LineRendererTest, WidthsTaperAndBendsAndEndsAreRound) {
    line.points = {{-3, -1, 0}, {0, -1, 0}, {0, 2, 0}};
    line.startWidth = 0.6f;
    line.endWidth = 0.2f;
    line.gradient = Gradient::Solid(kWhite);
    Shoot();
    // Half of the length is behind the bend, where the width is 0.4.
    EXPECT_TRUE(Near(ColorAtWorld({-3, -0.75f}), kWhite)) << "wide at the start";
    EXPECT_TRUE(Near(ColorAtWorld({-3.25f, -1}), kWhite)) << "round at the start";
    // 0.35 from the end point, outside the cap's radius of 0.3, though a square cap would cover
    // it.
    EXPECT_TRUE(Near(ColorAtWorld({-3.25f, -0.75f}), kBlack)) << "round, not square";
    EXPECT_TRUE(Near(ColorAtWorld({0.12f, -1.12f}), kWhite)) << "filled outside the bend";
    // 0.24 from the bend, where the radius is 0.2; a sharp corner would fill this point.
    EXPECT_TRUE(Near(ColorAtWorld({0.17f, -1.17f}), kBlack)) << "round outside the bend";
    EXPECT_TRUE(Near(ColorAtWorld({0.15f, 1.9f}), kBlack)) << "narrow at the end";
    EXPECT_TRUE(Near(ColorAtWorld({0, 2.05f}), kWhite));

    // Strips 10 pixels long across the line. The width falls from 0.6 to 0.2 over 6 units: 1 unit
    // along it is 0.533, or 53 pixels, and 5.5 units along 0.233, or 23.
    const int wide = CountPixels(Bounds::Around(Camera::Main()->WorldToScreen({-2, -1, 0}), {10, 100}), kWhite);
    const int narrow = CountPixels(Bounds::Around(Camera::Main()->WorldToScreen({0, 1.5f, 0}), {100, 10}), kWhite);
    EXPECT_NEAR(wide, 10 * 53, 40);
    EXPECT_NEAR(narrow, 10 * 23, 40);
}

TEST_F(LineRendererTest, LocalPointsFollowTheObjectAndWorldPointsDoNot) {
    line.points = {{0, 0, 0}, {1, 0, 0}};
    line.SetWidth(0.2f);
    line.Entity().SetLocalPosition({0, 1, 0});
    line.Entity().SetLocalScale({2, 2, 1});
    Shoot();
    // Outside the unscaled line, which would end near x = 1 and reach only 0.1 from its middle.
    EXPECT_TRUE(Near(ColorAtWorld({1.9f, 1.15f}), kWhite)) << "twice as long and as wide";
    line.useWorldSpace = true;
    Shoot();
    EXPECT_TRUE(Near(ColorAtWorld({0.5f, 0}), kWhite));
    EXPECT_TRUE(Near(ColorAtWorld({1.9f, 1}), kBlack));
}

}  // namespace
}  // namespace rt
