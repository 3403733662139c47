/*
 * Checks the inspector in both directions: values set from code must appear in its controls, and
 * changes of the controls must come back through its callbacks. The fixture writes each report as
 * a line of text into one list, so the tests can compare kind, value and order together. The last
 * test leaves the inspector out and calls the handle's own methods, which act on the root and on
 * what the root carries.
 */
#include <gmock/gmock.h>

#include "editor/items/EditorItems.h"
#include "engine/core/Text.h"

namespace rt {
namespace {

/// The inspector, and what it reports through the callbacks that the shell sets.
class ItemEditorTest : public EditorItemsTest {
protected:
    // Each report is its kind followed by its value, such as "alpha 0.5"; the two without a value
    // are the bare word.
    ItemEditorTest() {
        inspector.onPosChanged = Callback<Vec3>(shell, [this](Vec3 p) { heard.push_back("pos " + ToText(p)); });
        inspector.onAlphaChanged = Callback<float>(shell, [this](float a) { heard.push_back("alpha " + ToText(a)); });
        inspector.onDragChanged = Callback<bool>(shell, [this](bool on) { heard.push_back("drag " + ToText(on)); });
        inspector.onAngleChanged = Callback<float>(shell, [this](float a) { heard.push_back("angle " + ToText(a)); });
        inspector.onDeleteItem = Callback<>(shell, [this] { heard.push_back("delete"); });
        inspector.onTurn = Callback<>(shell, [this] { heard.push_back("turn"); });
    }

    ItemEditor& inspector = AddInspector();
    std::vector<std::string> heard;
};

TEST_F(ItemEditorTest, ItStartsIdleAtZeroAndReadsWhatItsFieldsSay) {
    EXPECT_FALSE(inspector.IsEditor());
    EXPECT_FALSE(inspector.canvasGroup->interactable);
    for (const Ref<InputField>& field : {inspector.x_Input, inspector.y_Input, inspector.z_Input}) {
        EXPECT_EQ(field->Value(), "0");
    }
    EXPECT_TRUE(inspector.x_Input->decimalOnly);

    // The fields hold text, so 0.1f has to be shown as "0.1" and not with the further digits of
    // the nearest float. The report is built from all three fields together, and the last one is
    // the one that counts here.
    inspector.SetPos({0.1f, -1.75f, 0});
    EXPECT_EQ(inspector.x_Input->Value(), "0.1");
    EXPECT_EQ(inspector.y_Input->Value(), "-1.75");
    EXPECT_EQ(inspector.z_Input->Value(), "0");
    EXPECT_EQ(heard.back(), "pos (0.1, -1.75, 0)");
    // Only y falls back to 0; x keeps its 0.1, so one bad field does not spoil the others.
    inspector.y_Input->SetValue("two");
    EXPECT_EQ(heard.back(), "pos (0.1, 0, 0)") << "what does not read as a number counts as 0";
}

TEST_F(ItemEditorTest, TheAlphaIsShownWithoutBeingReportedAndTheSlidersChangeIsReportedAsItsLabelReads) {
    inspector.SetAlpha(0.25f);
    EXPECT_EQ(inspector.alpha_Slider->Value(), 0.25f);
    EXPECT_EQ(inspector.aplha_Text->text, "0.25");
    EXPECT_EQ(inspector.Alpha(), 0.25f);
    // A value set from code stays silent, while the slider's own change below gives exactly one
    // report.
    EXPECT_TRUE(heard.empty());
    inspector.alpha_Slider->SetValue(0.5f);
    EXPECT_EQ(inspector.aplha_Text->text, "0.5");
    EXPECT_THAT(heard, testing::ElementsAre("alpha 0.5"));
}

TEST_F(ItemEditorTest, EachControlReportsToItsCallback) {
    inspector.r_slider->SetValue(90);
    inspector.drag_Toggle->SetOn(true);
    // The click callbacks are called directly, without a pointer, so no canvas layout is needed
    // for the two buttons.
    inspector.turn->onClick();
    inspector.delete_Button->onClick();
    EXPECT_THAT(heard, testing::ElementsAre("angle 90", "drag True", "turn", "delete"));
    EXPECT_EQ(inspector.Angle(), 90);
    EXPECT_TRUE(inspector.IsDrag());
}

TEST_F(ItemEditorTest, TheOutlineIsTheRectangleJustInFrontOfTheCamera) {
    // The arguments are a corner, a width and a height: from (1, 2) with 3 by 4 the opposite
    // corner is (1 + 3, 2 + 4) = (4, 6). The four points run round the rectangle in order.
    inspector.SetRect(1, 2, 3, 4);
    EXPECT_THAT(inspector.lineRenderer->points,
                testing::ElementsAre(Vec3(1, 2, -499), Vec3(4, 2, -499), Vec3(4, 6, -499), Vec3(1, 6, -499)));
}

/// What the shell does with the inspector's reports, on a handle of an item.
TEST_F(EditorItemsTest, AHandleTurnsMirrorsAndFadesTheWholeItem) {
    Object& table = MakeItem("table", 1300, {0, 0}, {{-1, 0}, {1, 1}}, {{{-1, 1}, {1, 1.2f}}});
    Object& cup = MakeItem("cup", 1200, {0, 1}, {{-0.3f, 0}, {0.3f, 0.5f}});
    // The cup hangs below the table's surface, which makes it part of what the table's handle
    // fades.
    cup.SetParent(SurfaceOf(table));
    table.SetLocalScale({1.5f, 2, 1});
    MoveItem& handle = *setUp.CreateItem(table);

    // Mirroring flips the sign of x and keeps its size, so a stretched item stays stretched: 1.5
    // becomes -1.5.
    handle.Turn();
    EXPECT_TRUE(Near(table.LocalScale(), {-1.5f, 2, 1}));
    handle.Turn();
    EXPECT_TRUE(Near(table.LocalScale(), {1.5f, 2, 1})) << "mirroring twice is as before";

    handle.SetAngle(350);
    EXPECT_FLOAT_EQ(handle.Angle(), 350);
    // A colour with three different channels shows that fading replaces the alpha and leaves the
    // rest.
    PictureOf(cup).color = {0.2f, 0.4f, 0.6f, 1};
    handle.SetAlpha(0.3f);
    EXPECT_EQ(PictureOf(table).color.a, 0.3f);
    EXPECT_EQ(PictureOf(cup).color.a, 0.3f) << "what it carries fades with it";
    EXPECT_EQ(PictureOf(cup).color.b, 0.6f);
    // No drag is going on, so the handle takes the position and moves the root with it.
    handle.SetPos({2, 3, 0});
    EXPECT_TRUE(Near(table.Position(), {2, 3, 0}));
}

}  // namespace
}  // namespace rt
