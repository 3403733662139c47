/*
 * Drives the controls of the UI through simulated fingers, keys and the wheel, and checks both
 * what they report and how they are laid out. The helpers feed one input and then run frames so
 * that the controls take it in. All tests share one canvas, which also serves as the subscriber
 * for their handlers, and a click counter that AddButton wires to each button it makes.
 */
#include "Elements.h"
#include "engine/input/Feed.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

namespace feed = input::feed;

class ControlsTest : public EngineTest {
protected:
    static constexpr Bounds kBox{{100, 100}, {300, 200}};
    static constexpr Vec2 kInside{200, 150}, kOutside{600, 600};

    void Press(Vec2 point) {
        feed::FingerDown(0, point);
        RunFrames();
    }
    void Slide(Vec2 point) {
        feed::FingerMove(0, point);
        RunFrames();
    }
    void Lift() {
        feed::FingerUp(0);
        RunFrames();
    }
    void Tap(Vec2 point) {
        Press(point);
        Lift();
    }
    void Type(std::string text) {
        feed::Type(std::move(text));
        RunFrames();
    }
    Button& AddButton(Object& parent, Bounds rect) {
        auto& button = AddPanel(parent, rect).AddComponent<Button>();
        button.onClick.Subscribe(canvas, [this] { ++clicks; });
        return button;
    }

    Object& canvas = AddCanvas();
    int clicks = 0;
};

TEST_F(ControlsTest, RectanglesFollowAnchorsPoseAndScreenSize) {
    engine->Settings().screenWidth = 3000;
    engine->Settings().screenHeight = 1500;
    Object& bar = Object::Create("bar", canvas);
    auto& place = bar.AddComponent<RectTransform>();
    place.anchorMin = {0, 1};
    place.anchorMax = place.pivot = {1, 1};
    place.sizeDelta = {-100, 50};
    place.anchoredPosition = {-20, -10};
    // The anchors span the canvas's full width, so a width of 1400 with a sizeDelta of -100 means
    // a canvas 1500 units wide on a screen of 3000 pixels, or two pixels to a unit.
    EXPECT_TRUE(Near(place.Size(), {1400, 50}));
    // The top right corner is at (1480, 740) units, 20 and 10 in from the canvas's corner. Taking
    // off the size of 1400 by 50 gives (80, 690), which is (160, 1380) in pixels.
    EXPECT_TRUE(Near(Placement::Of(bar).ScreenBounds().min, {160, 1380}));

    auto& fitter = Object::Create("picture", bar).AddComponent<AspectFitter>();
    fitter.aspectRatio = 2;
    // Fitted into 1400 by 50 at a ratio of 2, the height is the limit and gives 100 by 50.
    // Enveloping takes the full width instead and lets the height grow to 700.
    EXPECT_TRUE(Near(Placement::Of(fitter.Entity()).rect.Size(), {100, 50}));
    fitter.aspectMode = AspectMode::kEnvelope;
    EXPECT_TRUE(Near(Placement::Of(fitter.Entity()).rect.Size(), {1400, 700}));

    // The bar turns about its pivot, at pixel (2960, 1480), and now hangs down from there between
    // x 2960 and 3060. The point (1500, 1430) was inside it before the turn.
    bar.SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(Placement::Of(bar).Contains({3000, 500}));
    EXPECT_FALSE(Placement::Of(bar).Contains({1500, 1430}));
    bar.SetLocalScale(Vec3(0));
    // This is the pivot itself, the one point where a bar of zero size still lies, and even that
    // must not count as a hit.
    EXPECT_FALSE(Placement::Of(bar).Contains({2960, 1480}));
}

TEST_F(ControlsTest, TheFrontMostShownTargetCatchesThePointer) {
    Object& high = AddPanel(AddCanvas(1), kBox);
    Object& first = AddPanel(canvas, kBox);
    Object& second = AddPanel(canvas, kBox);
    EXPECT_EQ(ui::ObjectAt(kInside), Ref(high));
    high.Parent()->SetActive(false);
    EXPECT_EQ(ui::ObjectAt(kInside), Ref(second));
    second.GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(ui::ObjectAt(kInside), Ref(first));

    Press(kInside);
    EXPECT_TRUE(ui::IsPointerOverUi());
    Slide(kOutside);
    EXPECT_FALSE(ui::IsPointerOverUi());
}

TEST_F(ControlsTest, AButtonClicksOnlyWhenPressedAndLetGoOnIt) {
    Button& button = AddButton(canvas, kBox);
    AddPanel(button.Entity(), {{0, 0}, {50, 100}});
    // The press lands on the icon, a child without a Button of its own, and must still reach the
    // button around it.
    Press({101, 150});
    EXPECT_LT(button.ShownScale(), 0.95f);
    // At a scale below 0.95 the button is drawn at most from 105 to 295, so 299 is off the pressed
    // look but within the resting rectangle that decides the click.
    Slide({299, 150});
    Lift();
    EXPECT_EQ(clicks, 1) << "from its icon to the edge that the pressed look has left";
    RunSeconds(0.5f);
    EXPECT_EQ(button.ShownScale(), 1);

    for (const auto& [from, to] : {std::pair(kInside, kOutside), std::pair(kOutside, kInside)}) {
        Press(from);
        Slide(to);
        Lift();
    }
    Press(kInside);
    // Losing focus during a press must drop it without a click.
    feed::LoseFocus();
    RunFrames();
    canvas.AddComponent<CanvasGroup>().interactable = false;
    Tap(kInside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ARestingHandBlocksNoButtonAndTwoFingersClickOnce) {
    AddButton(canvas, kBox);
    feed::FingerDown(5, kOutside);
    // Both fingers go down and up before any frame runs, so the button sees the whole tap at once.
    // It must neither miss it nor count it twice.
    for (int id : {0, 1}) feed::FingerDown(id, kInside);
    for (int id : {0, 1}) feed::FingerUp(id);
    RunFrames(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AClickMayDestroyItsCanvas) {
    Object& dialog = AddCanvas();
    // The counter was subscribed to the same event inside AddButton. The handler destroys the
    // button while its own event is being sent, and the second tap must find nothing left to
    // click.
    AddButton(dialog, kBox).onClick.Subscribe(canvas, [&] { DestroyNow(dialog); });
    Tap(kInside);
    Tap(kInside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AToggleReportsEachChange) {
    auto& toggle = AddPanel(canvas, kBox).AddComponent<Toggle>();
    toggle.checkmark = Object::Create("tick", toggle.Entity());
    std::vector<bool> heard;
    toggle.onValueChanged.Subscribe(canvas, [&](bool on) { heard.push_back(on); });
    Tap(kInside);
    // The toggle is already on after the first tap, so this changes nothing and must not be
    // reported.
    toggle.SetOn(true);
    Tap(kInside);
    EXPECT_EQ(heard, (std::vector{true, false}));
    EXPECT_FALSE(toggle.checkmark->IsActiveSelf());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
    auto& slider = AddPanel(canvas, kBox).AddComponent<Slider>();
    slider.minValue = -180;
    slider.maxValue = 180;
    slider.handle = AddPanel(slider.Entity(), Bounds::Around({0, 50}, {20, 20})).GetComponent<RectTransform>();
    std::vector<float> heard;
    slider.onValueChanged.Subscribe(canvas, [&](float value) { heard.push_back(value); });
    // The slider runs from x 100 to 300, so 150 is a quarter of the way: -180 + 0.25 * 360 = -90.
    // The slide beyond its right end is held at 180.
    Press({150, 150});
    Slide(kOutside);
    Lift();
    slider.SetValueWithoutNotify(0);
    EXPECT_EQ(heard, (std::vector<float>{-90, 180}));
    // The silent change to 0 must still move the handle, which now sits in the middle of the range
    // under this point.
    EXPECT_EQ(ui::ObjectAt(kInside), Ref(slider.handle->Entity()));
}

TEST_F(ControlsTest, AFieldTakesTypingOnlyWhileFocused) {
    auto& field = AddPanel(canvas, kBox).AddComponent<InputField>();
    std::string heard;
    field.onValueChanged.Subscribe(canvas, [&](const std::string& text) { heard = text; });
    Type("x");
    Tap(kInside);
    // The backspace removes the whole last character, not one of its bytes, and the line break
    // ends the focus, so the "x" after it is dropped.
    Type("a房间\b\nx");
    Type("x");
    EXPECT_EQ(heard, "a房");

    field.SetValue("");
    field.decimalOnly = true;
    Tap(kInside);
    // Kept are a leading minus, digits and the first point. The "a", the second point and the
    // later minus are dropped, which leaves -1.25.
    Type("-1a.2.-5");
    Tap(kOutside);
    Type("9");
    EXPECT_EQ(heard, "-1.25");
    EXPECT_FALSE(input::IsTyping());
}

TEST_F(ControlsTest, AListScrollsFlingsAndStopsAtItsEndsWithoutClicking) {
    auto& view = AddPanel(canvas, {{100, 100}, {300, 400}}).AddComponent<ScrollView>();
    Object& content = AddElement(view.Entity(), {{0, 0}, {200, 300}});
    view.content = content.GetComponent<RectTransform>();
    // With pivot and anchors at the top, an offset of 0 lines the content's top up with the
    // view's, and scrolling down makes the offset grow.
    view.content->pivot.y = view.content->anchorMin.y = view.content->anchorMax.y = 1;
    view.content->anchoredPosition.y = 0;
    content.AddComponent<ColumnLayout>();
    for (int i = 0; i < 10; ++i) AddButton(content, {{0, 0}, {200, 100}});
    Vec2 heard{0};
    view.onValueChanged.Subscribe(canvas, [&](Vec2 position) { heard = position; });
    RunFrames();
    EXPECT_FALSE(ui::ObjectAt({200, 50})) << "a row outside the view";

    Press({200, 150});
    // The row moves along with the finger, so the finger is still over the button it pressed. The
    // drag itself has to cancel the click.
    for (float y : {200, 250, 300}) Slide({230, y});
    Lift();
    EXPECT_EQ(clicks, 0);
    // The finger moved up by 150, so anything beyond that comes from the fling.
    EXPECT_GT(heard.y, 150);
    RunSeconds(3);
    // Ten rows of 100 in a view 300 high leave 700 to scroll, where the fling must stop. The
    // sideways drift of 30 has no effect on x.
    EXPECT_TRUE(Near(heard, {100, 700}, 0.1f));
    EXPECT_EQ(ui::ObjectAt({200, 150}), Ref(content.Child(9)));

    feed::Wheel(2);
    RunFrames();
    // Two wheel steps take 120 off the offset of 700.
    EXPECT_NEAR(heard.y, 580, 0.1f);
    Tap({200, 150});
    EXPECT_EQ(clicks, 1);

    // One row of 100 is shorter than the view, so the offset has to return to 0 without any input.
    for (int i = 1; i < 10; ++i) content.Child(i).SetActive(false);
    RunFrames(2);
    EXPECT_NEAR(heard.y, 0, 0.1f);
}

}  // namespace
}  // namespace rt
