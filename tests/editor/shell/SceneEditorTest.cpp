/*
 * Drives the scene editor's shell with simulated mouse input and clicks, with the palette, the
 * lists, the camera and the inspector wired together by hand. The constructor builds the tables
 * first, then the panel that reads them, then the shell that refers to both, and runs frames so
 * that a test begins after start-up. Tests then click, drag or call a handler directly and look at
 * what has become of the shell, the camera and the items.
 */
#include <gmock/gmock.h>

#include "editor/EditorTypes.h"
#include "editor/items/DragItem.h"
#include "editor/items/EditorItems.h"
#include "editor/items/MoveItem.h"
#include "editor/list/ListView.h"
#include "editor/shell/BackgroundMoveEditor.h"
#include "editor/shell/EditorBackground.h"
#include "editor/shell/EditorRuntimeBackground.h"
#include "editor/shell/SceneEditor.h"
#include "editor/shell/SceneSerialization.h"
#include "editor/shell/SlideCamera.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Elements.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace rt {
namespace {

using testing::ElementsAre;

/// The editor scene in small: a group "home" of a cup (with a preview of 300 × 200 pixels) and a table (without
/// one), a room background of two pieces 2000 × 1536 pixels, the panel, the palette list, the two lists on the left,
/// the inspector and the shell, on the tests' 16:9 screen.
class SceneEditorTest : public EditorItemsTest {
protected:
    // The tables list these ids as text keys, so each key must stay equal to the assetId of its
    // template.
    static constexpr std::int64_t kCup = 1200, kTable = 1300, kWalls = 11000;

    SceneEditorTest() {
        RegisterEditorTypes(TypeRegistry::Current());
        camera.Entity().AddComponent<CameraSlideComponent>();

        // The templates hang under an inactive object, so they take no part in the scene
        // themselves, while a copy placed under an active parent is live.
        Object& templates = Object::Create("templates");
        templates.SetActive(false);
        Object& cup = MakeItem("cup", kCup, {0, 0}, {{-0.3f, 0}, {0.3f, 0.6f}});
        Object& table = MakeItem("table", kTable, {0, 0}, {{-1, 0}, {1, 1}}, {{{-1, 0.8f}, {1, 1.2f}}});
        Object& walls = Object::Create("walls");
        walls.AddComponent<Item>().assetId = kWalls;
        walls.AddComponent<ItemStateComponent>();
        for (Object* made : {&cup, &table, &walls}) made->SetParent(&templates);

        Object& set = Object::Create("walls set", &templates);
        EditorRuntimeBackground& background = set.AddComponent<EditorRuntimeBackground>();
        background.backgroundItem = &walls;
        // At 100 pixels a unit, the piece used twice makes a strip 40 units wide and 15.36 high.
        // The pivot on the left edge lets a piece be placed by its left end.
        Sprite& piece = Sprite::Create(Texture::Create(Bitmap(4, 4)), {2000, 1536}, {0, 0.5f});
        background.spriteRenderers = {&piece, &piece};

        // The key is the name of the template that the sprite pictures, and 300 by 200 gives the
        // ratio of 1.5 that the palette test expects.
        cupPreview = &Sprite::Create(Texture::Create(Bitmap(3, 2)), {300, 200});
        cupPreview->SetName("cup");
        Object& previews = Table("previews", {{"cup", cupPreview}});

        Object& panel = Object::Create("panel");
        // The panel stays inactive until its tables are set, because it reads them as it wakes.
        panel.SetActive(false);
        serialization = panel.AddComponent<SceneSerialization>();
        serialization->units = &Table("units", {{"home", &Table("home", {{"1200", &cup}, {"1300", &table}})},
                                                {"background", &Table("background", {{"11000", &walls}})}});
        serialization->backgrounds = &Table("backgrounds", {{"walls", &set}});
        panel.SetActive(true);

        Object& canvas = AddCanvas();
        SceneEditor& editor = shell.AddComponent<SceneEditor>();
        shell_ = editor;
        editor.preview = &previews;
        editor.sceneSerialization = serialization;
        editor.editorBackground = Object::Create("strip").AddComponent<EditorBackground>();
        editor.listView = MakePalette(canvas);
        editor.search = Object::Create("search", canvas).AddComponent<InputField>();
        editor.backgroundScroll = MakeRows(canvas, "backgrounds");
        editor.unitScroll = MakeRows(canvas, "groups");
        editor.leftScrollControl = Object::Create("lists", canvas).AddComponent<Button>();
        Object::Create("label", &editor.leftScrollControl->Entity()).AddComponent<Text>();
        editor.itemEditor = inspector;
        editor.backgroundMoveEditor = Object::Create("background mover").AddComponent<BackgroundMoveEditor>();
        RunFrames(2);
    }

    // The values are of the base type Instance, so one helper serves for sprites, objects and
    // nested tables alike.
    static Object& Table(const std::string& name, const std::vector<std::pair<std::string, Ref<Instance>>>& entries) {
        Object& holder = Scene::Current().NewTemplate(name);
        NamedReferences& table = holder.AddComponent<NamedReferences>();
        for (const auto& [key, value] : entries) table.data.push_back({key, value});
        return holder;
    }

    /// A list of rows on the left, with its row template under the key "item".
    static Ref<ScrollView> MakeRows(Object& canvas, const std::string& name) {
        Object& view = rt::AddPanel(canvas, {{0, 0}, {200, 300}});
        view.SetName(name);
        ScrollView& scroll = view.AddComponent<ScrollView>();
        scroll.content =
            AddElement(view, {{0, 0}, {200, 10}}).AddComponent<ColumnLayout>().GetComponent<RectTransform>();
        Object& row = rt::AddPanel(scroll.content->Entity(), {{0, 0}, {200, 40}});
        row.AddComponent<Button>();
        Object::Create("label", &row).AddComponent<Text>();
        // The row template stays in the content as its first child, switched off, so the live rows
        // begin at index 1.
        row.SetActive(false);
        view.AddComponent<NamedReferences>().data.push_back({"item", &row});
        return scroll;
    }

    /// The palette: two columns of cells, each with a picture that keeps its shape and a name.
    static Ref<ListView> MakePalette(Object& canvas) {
        Object& view = rt::AddPanel(canvas, {{300, 0}, {520, 600}}, Color{1, 1, 1, 0});
        // The view is switched on only after the list has its cell template and its column count,
        // so that it does not wake half set.
        view.SetActive(false);
        ScrollView& scroll = view.AddComponent<ScrollView>();
        scroll.horizontal = false;
        Object& content = AddElement(view, {{0, 0}, {220, 100}});
        RectTransform& place = *content.GetComponent<RectTransform>();
        // Anchors and pivot sit in the top left corner, so position 0 lines the content up with
        // the top of the view, and added rows extend it downwards.
        place.anchorMin = place.anchorMax = place.pivot = {0, 1};
        place.anchoredPosition = Vec2(0);
        scroll.content = place;
        Object& cell = rt::AddPanel(content, {{0, 0}, {100, 100}});
        Object& picture = rt::AddPanel(cell, {{10, 30}, {90, 90}});
        picture.AddComponent<AspectFitter>();
        Object::Create("name", &cell).AddComponent<Text>();
        cell.SetActive(false);
        ListView& list = view.AddComponent<ListView>();
        list.itemTemplate = cell;
        list.isHorizontal = false;
        list.layoutValue = 2;
        view.SetActive(true);
        return list;
    }

    SceneEditor& Shell() { return *shell_; }
    SlideCamera& Pan() { return *Shell().slideCamera; }
    // Reads the captions of the rows in hierarchy order. Children that are switched off are passed
    // over, which keeps the row template out of the result.
    static std::vector<std::string> Labels(ScrollView& list) {
        std::vector<std::string> labels;
        for (const Ref<Object>& row : list.content->Entity().Children()) {
            if (row->IsActiveSelf()) labels.push_back(row->GetComponentInChildren<Text>()->text);
        }
        return labels;
    }
    /// A copy of the cup in the room, as a load makes it.
    Object& LoadedCup(Vec2 at) {
        Object& cup = Instantiate(*serialization->dict.at(kCup), &Room());
        cup.SetPosition(Vec3(at, 0));
        GameEditor::SceneData line;
        line.InstanceID = "7";
        // The copy is handed to the shell by a direct call, so no file has to be loaded.
        Shell().ListenAction(cup, line);
        return cup;
    }

    // This initializer runs before the constructor's body, so the inspector already exists when
    // the shell is given it there.
    ItemEditor& inspector = AddInspector();
    Ref<SceneSerialization> serialization;
    Ref<Sprite> cupPreview;
    Ref<SceneEditor> shell_;
};

// The strip is 15.36 units high, so the camera's half height is 7.68. On a 16:9 screen its half
// width is 7.68 × 16 / 9 = 13.653, the leftmost centre that shows nothing beyond the strip; the
// rightmost is 40 − 13.653 = 26.347.
TEST_F(SceneEditorTest, StartingUpFitsTheCameraToTheBackgroundAndListsTheSetsGroupsAndTemplates) {
    EXPECT_FLOAT_EQ(camera.orthographicSize, 7.68f);
    EXPECT_NEAR(Pan().minLength, 13.653f, 0.01f);
    EXPECT_NEAR(Pan().maxLength, 26.347f, 0.01f);
    EXPECT_TRUE(Near(camera.Entity().Position(), {Pan().minLength, 0, -500}));
    EXPECT_FLOAT_EQ(Shell().editorBackground->Width(), 4000);

    EXPECT_THAT(Labels(*Shell().backgroundScroll), ElementsAre("walls"));
    EXPECT_THAT(Labels(*Shell().unitScroll), ElementsAre("home"));
    EXPECT_EQ(Shell().listView->Count(), 2);
    // The caption says what the next click does: hide the left lists first and, once they are
    // hidden, show them.
    EXPECT_EQ(Shell().leftScrollControl->Entity().GetComponentInChildren<Text>()->text, "隐藏左边列表");
    Shell().leftScrollControl->onClick();
    EXPECT_FALSE(Shell().unitScroll->Entity().IsActiveSelf());
    EXPECT_EQ(Shell().leftScrollControl->Entity().GetComponentInChildren<Text>()->text, "显示左边列表");

    // A zoomed and panned camera fits again when the background is chosen anew.
    camera.orthographicSize = 3;
    camera.Entity().SetPosition({30, 2, -500});
    // Child 0 is the switched-off row template, so child 1 is the row of the set "walls".
    Shell().backgroundScroll->content->Entity().Child(1).GetComponent<Button>()->onClick();
    RunFrames();
    EXPECT_FLOAT_EQ(camera.orthographicSize, 7.68f);
    EXPECT_TRUE(Near(camera.Entity().Position(), {Pan().minLength, 0, -500}));
}

// The handler is called on the template cell itself, which is switched off, hence the searches
// that include inactive children. Index 0 is the cup and index 1 the table. Using one cell for
// both shows that a picture left from an earlier entry is hidden again.
TEST_F(SceneEditorTest, ThePaletteShowsEachPreviewInItsShapeAndTheSearchFindsThemByName) {
    Object& cell = *Shell().listView->itemTemplate;
    Shell().OnRendererItem(0, cell);
    const Ref<AspectFitter> fitter = cell.GetComponentInChildren<AspectFitter>(Inactive::kInclude);
    EXPECT_FLOAT_EQ(fitter->aspectRatio, 1.5f);
    EXPECT_EQ(fitter->GetComponent<Image>()->sprite, cupPreview);
    EXPECT_TRUE(fitter->Entity().IsActiveSelf());
    Shell().OnRendererItem(1, cell);
    EXPECT_FALSE(fitter->Entity().IsActiveSelf()) << "the table has no preview";
    EXPECT_EQ(cell.GetComponentInChildren<Text>(Inactive::kInclude)->text, "table");

    // The blank search finds 1 although the list begins with 2 entries, as the cup alone has a
    // preview.
    const std::vector<std::pair<const char*, int>> searches = {{"cu", 1}, {"zz", 0}, {"", 1}};
    for (const auto& [text, found] : searches) {
        Shell().search->SetValue(text);
        EXPECT_EQ(Shell().listView->Count(), found) << '"' << text << '"';
    }
    EXPECT_EQ(Shell().showList.at(0).item.prefab->Name(), "cup") << "an entry without a preview never matches";
}

TEST_F(SceneEditorTest, APaletteDragTakesAnItemOutOnlyOnceItLeavesSidewaysAndTheCameraWaitsForTheCarry) {
    const Vec2 start{400, 500};
    input::feed::MouseMove(start);
    RunFrames();
    Shell().OnBeginDragItem(0);
    // Both moves go 200 pixels down, yet 10 to the right and 30 to the left take nothing out. The
    // later move of 31 to the right does so with no change in height: the way across decides.
    for (const float across : {10.0f, -30.0f}) {
        input::feed::MouseMove(start + Vec2(across, -200));
        RunFrames();
        Shell().OnDragItem(0);
        EXPECT_TRUE(Shell().dragItem->isNull()) << across;
    }
    EXPECT_TRUE(Pan().isRun());

    input::feed::MouseMove(start + Vec2(31, 0));
    RunFrames();
    Shell().OnDragItem(0);
    ASSERT_FALSE(Shell().dragItem->isNull());
    EXPECT_FALSE(Pan().isRun());
    EXPECT_THAT(Shell().dragItem->itemTransform->Name(), testing::StartsWith("cup------"));
    ASSERT_TRUE(Shell().selectItem);
    EXPECT_EQ(Shell().selectItem->target, Shell().dragItem->itemTransform);
    Shell().OnDragItem(0);  // Nothing more while one is carried.

    // A reference is kept here because dragItem lets go of the item once it is put down.
    const Ref<Object> carried = Shell().dragItem->itemTransform;
    Slide({20, -1});
    Press({20, -1});
    EXPECT_TRUE(Shell().dragItem->isNull());
    // The click that puts the item down takes hold of it too: the room keeps still under that drag.
    const Vec3 held = camera.Entity().Position();
    Slide({21, -1});
    Slide({22, -1});
    EXPECT_FALSE(Pan().isRun());
    EXPECT_TRUE(Near(camera.Entity().Position(), held));
    Lift();
    EXPECT_EQ(carried->Parent(), Ref(Room()));
    EXPECT_TRUE(Pan().isRun()) << "the carry and the drag that it began are over";
}

TEST_F(SceneEditorTest, AnItemsDragHoldsTheCameraUntilItIsLetGo) {
    LoadedCup({16, -1});
    // Standing at y -1, the cup's box reaches from -1 to -0.4, so a press at -0.8 lands on it.
    Press({16, -0.8f});
    Slide({17, -0.8f});
    EXPECT_FALSE(Pan().isRun());
    const Vec3 held = camera.Entity().Position();
    Slide({18, -0.8f});
    EXPECT_TRUE(Near(camera.Entity().Position(), held));
    Lift();
    RunFrames();
    EXPECT_TRUE(Pan().isRun());

    // While the background is being put in place, the end of an item's drag leaves the room where it is.
    Shell().backgroundMoveEditor->SetMove(true);
    Press({18, -0.8f});
    Lift();
    RunFrames();
    EXPECT_FALSE(Pan().isRun());
    Shell().backgroundMoveEditor->SetMove(false);
    EXPECT_TRUE(Pan().isRun());
}

// The second cup stands four units away and is not pressed. It shows that controls used after the
// deletion do not reach another item.
TEST_F(SceneEditorTest, TheInspectorChangesTheSelectedItemAndNothingOnceItIsDeleted) {
    Object& cup = LoadedCup({16, -1});
    Object& other = LoadedCup({12, -1});
    Press({16, -0.8f});
    Lift();
    ASSERT_TRUE(Shell().selectItem);

    inspector.turn->onClick();
    EXPECT_FLOAT_EQ(cup.LocalScale().x, -1);
    inspector.alpha_Slider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(PictureOf(cup).color.a, 0.25f);
    inspector.drag_Toggle->SetOn(false);
    EXPECT_FALSE(cup.GetComponent<ItemStateComponent>()->isSceneDrag);
    inspector.r_slider->SetValue(30);
    EXPECT_NEAR(cup.LocalEulerAngles().z, 30, 1e-3f);
    inspector.x_Input->SetValue("15");
    EXPECT_FLOAT_EQ(cup.Position().x, 15);

    // The reference reads false once the object is destroyed, while the plain C++ reference must
    // not be used after that.
    const Ref<Object> deleted = cup;
    inspector.delete_Button->onClick();
    RunFrames();
    EXPECT_FALSE(deleted);
    EXPECT_FALSE(Shell().selectItem);
    EXPECT_FALSE(inspector.IsEditor());
    // With all its points on one spot the outline has no length, so no frame stays around the
    // place of the deleted item.
    EXPECT_THAT(inspector.lineRenderer->points, testing::Each(Vec3(0, 0, -499)));
    inspector.x_Input->SetValue("3");
    inspector.turn->onClick();
    EXPECT_TRUE(Near(other.Position(), {12, -1, 0}));
    EXPECT_FLOAT_EQ(other.LocalScale().x, 1);
}

}  // namespace
}  // namespace rt
