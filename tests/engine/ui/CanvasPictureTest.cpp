/*
 * Renders one frame of a screen full of elements and compares single pixels with the colours
 * expected there. Each group of elements has its own part of the screen and its own row in the
 * table of points, so a failing point tells which feature broke. A finger is put down before the
 * frame runs so that one of two equal buttons is drawn pressed.
 */
#include "Elements.h"
#include "engine/input/Feed.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/RenderTest.h"

namespace rt {
namespace {

using CanvasPictureTest = RenderTest;

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

TEST_F(CanvasPictureTest, DrawsElementsInOrderClippedTurnedAndPressed) {
    AddCamera();
    // This canvas is created first but has the higher sorting order, so its green must cover the
    // red where the two overlap, as at (180, 180).
    AddPanel(AddCanvas(1), {{150, 150}, {250, 250}}, kGreen);
    Object& canvas = AddCanvas();
    AddPanel(canvas, {{100, 100}, {200, 200}}, kRed);
    // Turned by 90 degrees about its centre (400, 200), the 200 by 20 bar covers x 390 to 410 and
    // y 100 to 300. That puts (400, 280) inside and (480, 200) outside.
    AddPanel(canvas, {{300, 190}, {500, 210}}, kRed).SetLocalEulerAngles({0, 0, 90});

    Object& view = AddPanel(canvas, {{600, 100}, {800, 300}});
    view.AddComponent<ScrollView>();
    // Measured from the view's corner, this panel spans x 700 to 1000 on the screen. The view ends
    // at 800, so (820, 280) must stay black.
    AddPanel(view, {{100, 100}, {400, 400}}, kBlue);

    Object& faded = AddElement(canvas, {{900, 100}, {1200, 200}});
    faded.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& picture = Object::Create("picture", faded).AddComponent<Image>();
    picture.sprite = SolidSprite(kGreen);
    picture.preserveAspect = true;

    for (float left : {100, 600}) {
        Object& button = AddPanel(canvas, {{left, 450}, {left + 400, 650}}, kBlue);
        button.AddComponent<Button>();
        auto& label = Object::Create("label", button).AddComponent<Text>();
        label.text = "开始 Play";
        label.fontSize = 64;
    }
    // This is the centre of the second button, which reaches from 600 to 1000. At (610, 550) black
    // shows that it shrank below 0.95 of its width, and at (640, 550) its blue is darkened.
    input::feed::FingerDown(0, {800, 550});
    RunFrames();
    Shoot();

    const std::pair<Vec2, Color> expected[] = {
        {{120, 120}, kRed},   {{180, 180}, kGreen},                                            // Sorting order.
        {{400, 280}, kRed},   {{480, 200}, kBlack},                                            // Turned.
        {{780, 280}, kBlue},  {{820, 280}, kBlack},                                            // Clipped.
        {{950, 150}, kBlack}, {{1050, 150}, {0, 0.5f, 0, 1}},                                  // Unstretched and faded.
        {{110, 550}, kBlue},  {{610, 550}, kBlack},           {{640, 550}, {0, 0, 0.86f, 1}},  // At rest and pressed.
    };
    for (const auto& [point, color] : expected) EXPECT_TRUE(Near(ColorAt(point), color)) << point.x << "," << point.y;
    // The area lies inside the button at rest, so white pixels there can only come from its label.
    EXPECT_GT(CountPixels({{150, 510}, {450, 590}}, kWhite), 1500);
}

}  // namespace
}  // namespace rt
