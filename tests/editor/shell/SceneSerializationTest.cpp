/*
 * Runs the editor's save and load panel against small tables built in code and, at the end, the
 * background strip on its own. A test calls MakeTables, may spoil or trim the tables, and only
 * then calls MakePanel, since the panel reads them as it is switched on. After clicks or direct
 * calls, the outcome is read from the room's direct children, the error text, the files, the prefs
 * and what the callbacks recorded.
 */
#include <gmock/gmock.h>

#include <functional>

#include "editor/EditorTypes.h"
#include "editor/layout/SceneHelper.h"
#include "editor/shell/EditorBackground.h"
#include "editor/shell/EditorRuntimeBackground.h"
#include "editor/shell/SceneSerialization.h"
#include "engine/os/Files.h"
#include "engine/os/Prefs.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/assets/NamedReferences.h"
#include "framework/rooms/BackgroundComponent.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/Item.h"
#include "support/EngineTest.h"
#include "support/FailingDisk.h"

namespace rt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The editor's tables, as the scene gives them: the palette groups "home" and "shop" (which lists another cup of the
/// home's id), a group "Main" and the background group with two room backgrounds, each with a background set; and
/// the panel itself.
class SceneSerializationTest : public EngineTest {
public:
    // Each id is also a text key in a table. The two walls have a background set each, while the
    // sky is listed among the backgrounds without one.
    static constexpr std::int64_t kCup = 1200, kTable = 1300, kLamp = 1400, kSky = 10000, kHomeWalls = 11000,
                                  kShopWalls = 12000;

    SceneSerializationTest() { RegisterEditorTypes(TypeRegistry::Current()); }

    // The Item carries the id under which the tables list the template. The set-up fails on a
    // template that has none.
    Object& Template(const std::string& name, std::int64_t assetId) {
        Object& root = Scene::Current().NewTemplate(name);
        root.AddComponent<Item>().assetId = assetId;
        root.AddComponent<ItemStateComponent>();
        root.AddComponent<NamedReferences>();
        Object::Create("sprite", &root).AddComponent<SpriteRenderer>();
        return root;
    }

    static Object& Table(const std::string& name, const std::vector<std::pair<std::string, Ref<Object>>>& entries) {
        Object& holder = Scene::Current().NewTemplate(name);
        NamedReferences& table = holder.AddComponent<NamedReferences>();
        for (const auto& [key, value] : entries) table.data.push_back({key, value});
        return holder;
    }

    // Ties the pictures of a strip to the item that stands for them in the room. The panel gets
    // the id of a set through this item, so two sets must not share one.
    Object& Set(const std::string& name, Object& item) {
        Object& set = Scene::Current().NewTemplate(name);
        EditorRuntimeBackground& data = set.AddComponent<EditorRuntimeBackground>();
        data.backgroundItem = &item;
        Sprite& piece = Sprite::Create(Texture::Create(Bitmap(4, 4)), {2000, 1536}, {0, 0.5f});
        data.spriteRenderers = {&piece, &piece};
        return set;
    }

    /// The tables, which a test may change before the panel reads them.
    void MakeTables() {
        Object& cup = Template("cup", kCup);
        Object& homeWalls = Template("home-walls", kHomeWalls);
        Object& shopWalls = Template("shop-walls", kShopWalls);
        for (Object* walls : {&homeWalls, &shopWalls}) {
            walls->AddComponent<BackgroundComponent>();
            Object& floor = Object::Create("Floor", walls);
            floor.AddComponent<PolygonCollider2D>().SetPoints({{0, -3.75f}, {40, -3.75f}, {40, -1.75f}, {0, -1.75f}});
            walls->GetComponent<NamedReferences>()->data.push_back({"Floor", &floor});
        }
        // The home group stays a plain list until MakePanel, so that a test can still add entries
        // to it.
        homeGroup = {{"1200", &cup}, {"1300", &Template("table", kTable)}};
        // MakePanel fills groups[1] and a test replaces groups[2], so the order of these entries
        // matters. The shop repeats id 1200 to show which template wins.
        groups = {
            {"Main", &Table("Main", {{"1400", &Template("lamp", kLamp)}})},
            {"home", nullptr},
            {"background",
             &Table("background", {{"10000", &Template("sky", kSky)}, {"11000", &homeWalls}, {"12000", &shopWalls}})},
            {"shop", &Table("shop", {{"1200", &Template("shop-cup", kCup)}})}};
        sets = {{"home-walls", &Set("home set", homeWalls)}, {"shop-walls", &Set("shop set", shopWalls)}};
    }

    /// The panel, which reads the tables as it wakes.
    SceneSerialization& MakePanel() {
        groups[1].second = &Table("home", homeGroup);
        Object& panel = Object::Create("panel");
        // Waking the panel before its fields are set would make it read tables that are not there
        // yet.
        panel.SetActive(false);
        SceneSerialization& serialization = panel.AddComponent<SceneSerialization>();
        serialization.units = &Table("Units", groups);
        serialization.backgrounds = &Table("Backgrounds", sets);
        serialization.name_Input = Object::Create("name", &panel).AddComponent<InputField>();
        serialization.save_Button = Object::Create("save", &panel).AddComponent<Button>();
        serialization.load_Button = Object::Create("load", &panel).AddComponent<Button>();
        serialization.close_Button = Object::Create("close", &panel).AddComponent<Button>();
        serialization.error_Text = Object::Create("error", &panel).AddComponent<Text>();
        serialization.onCreateItem = {&GameObjectRoot::RootScene(), [this](Object& item, const GameEditor::SceneData&) {
                                          created.push_back(item.GetComponent<Item>()->assetId);
                                      }};
        panel.SetActive(true);
        // The subscription comes after the wake, so the background put in the room during the
        // set-up is not counted.
        serialization.onBackgroundChanged.Subscribe(&panel, [this] { ++backgroundChanges; });
        return serialization;
    }

    /// A new item of that template in the room, as a placed one is.
    static Object& Place(SceneSerialization& panel, std::int64_t assetId, Vec3 at) {
        Object& item = Instantiate(*panel.dict.at(assetId), &GameObjectRoot::RootScene());
        item.SetPosition(at);
        item.GetComponent<Item>()->StoreInstanID = std::to_string(item.EngineId());
        return item;
    }

    // Gives the ids of the items directly in the room, in hierarchy order, so a test can check the
    // drawing order too. Items nested in other items are left out.
    static std::vector<std::int64_t> RoomItems() {
        std::vector<std::int64_t> ids;
        for (const Ref<Item>& item : GameObjectRoot::RootScene().GetComponentsInChildren<Item>(Inactive::kInclude)) {
            if (item->Entity().Parent() == &GameObjectRoot::RootScene()) ids.push_back(item->assetId);
        }
        return ids;
    }

    // The tables as lists of entries. MakePanel copies them into table objects, so a change made
    // after it does not reach that panel.
    std::vector<std::pair<std::string, Ref<Object>>> homeGroup, groups, sets;
    std::vector<std::int64_t> created;
    int backgroundChanges = 0;
};

TEST_F(SceneSerializationTest, TheSetUpReadsTheGroupsAndSetsAndPutsTheFirstBackgroundInTheRoom) {
    prefs::SetString("SceneName", "kitchen");
    MakeTables();
    SceneSerialization& panel = MakePanel();

    EXPECT_FALSE(panel.Entity().IsActiveSelf());
    // "Main" and "background" are not palette groups, so neither is among the units. The lamp of
    // "Main" is missing from dict as well, whereas the backgrounds' templates can be looked up
    // there.
    EXPECT_THAT(panel._units, ElementsAre("home", "shop"));
    EXPECT_THAT(panel._backgrounds, ElementsAre("home-walls", "shop-walls"));
    EXPECT_EQ(panel.dict.at(kCup)->Name(), "cup");  // The first group that lists an id gives it.
    EXPECT_FALSE(panel.dict.contains(kLamp));
    EXPECT_EQ(panel.sceneDict.at(kShopWalls), "shop-walls");
    ASSERT_EQ(panel.gameObjects.size(), 2u);
    EXPECT_EQ(panel.gameObjects[1]->Name(), "table");
    EXPECT_EQ(panel.name_Input->Value(), "kitchen");
    EXPECT_THAT(RoomItems(), ElementsAre(kHomeWalls));

    panel.ChangedUnits("shop");
    ASSERT_EQ(panel.gameObjects.size(), 1u);
    EXPECT_EQ(panel.gameObjects[0]->Name(), "shop-cup");

    // Choosing another background puts it in the room in place of the first, so that a save holds one.
    panel.ChangedBackground("shop-walls", true);
    RunFrames();
    EXPECT_THAT(RoomItems(), ElementsAre(kShopWalls));
    EXPECT_EQ(backgroundChanges, 1);
    EXPECT_EQ(panel.runtimeBackground->backgroundItem->GetComponent<Item>()->assetId, kShopWalls);

    // The walls are drawn in hierarchy order among equals: a new background goes behind what is already placed.
    Place(panel, kCup, {3, 0, 0});
    panel.ChangedBackground("home-walls", true);
    RunFrames();
    EXPECT_THAT(RoomItems(), ElementsAre(kHomeWalls, kCup));
}

// Each case breaks one table. The error leaves the set-up as a single uncaught one, and the
// buttons stay without effect, so a click on save with a good name writes no file.
TEST_F(SceneSerializationTest, TablesThatCannotBeReadStopTheSetUpBeforeTheButtonsAreWired) {
    const std::vector<std::pair<const char*, std::function<void(SceneSerializationTest&)>>> cases = {
        {"a background key that is no number",
         [](SceneSerializationTest& test) {
             test.groups[2].second = &Table("background", {{"walls", test.sets[0].second}});
         }},
        {"two sets of one background item",
         [](SceneSerializationTest& test) { test.sets[1].second = test.sets[0].second; }},
        {"a template without an item",
         [](SceneSerializationTest& test) {
             test.homeGroup.push_back({"1500", &Scene::Current().NewTemplate("bare")});
         }},
    };
    // Each round builds new tables and ends by destroying its panel, so a spoiled table does not
    // carry over to the next case. TakeUncaught also empties the record, which keeps the count at
    // one in each round.
    for (const auto& [what, spoil] : cases) {
        MakeTables();
        spoil(*this);
        SceneSerialization& panel = MakePanel();
        EXPECT_THAT(TakeUncaught(), testing::SizeIs(1)) << what;
        panel.name_Input->SetValue("kitchen");
        panel.save_Button->onClick();
        EXPECT_FALSE(files::Exists(files::PersistentDataFolder() + "/sceneData/kitchen.txt")) << what;
        DestroyNow(&panel.Entity());
    }
}

// The name goes into the prefs only after the file has been written, so the refused name and the
// failed disk both leave it unset.
TEST_F(SceneSerializationTest, ASaveKeepsItsNameForNextTimeAndAFailedOneSaysWhy) {
    MakeTables();
    SceneSerialization& panel = MakePanel();
    panel.Show();
    panel.save_Button->onClick();
    EXPECT_EQ(panel.error_Text->text, "文件名称不能为空");

    // A name with a path in it would lead out of the folder for scenes, so it is refused.
    panel.name_Input->SetValue("../kitchen");
    panel.save_Button->onClick();
    EXPECT_THAT(panel.error_Text->text, HasSubstr("plain name"));
    EXPECT_FALSE(prefs::Has("SceneName"));

    panel.name_Input->SetValue("kitchen");
    // The failing disk is in place for this one click. The ordinary file system returns at once,
    // because the next save and the check for its file need it.
    files::SetFileSystem(std::make_shared<FailingDisk>(0));
    panel.save_Button->onClick();
    files::SetFileSystem(std::make_shared<FileSystem>());
    EXPECT_THAT(panel.error_Text->text, HasSubstr("the disk has failed"));
    EXPECT_FALSE(prefs::Has("SceneName"));

    panel.save_Button->onClick();
    const std::string path = files::PersistentDataFolder() + "/sceneData/kitchen.txt";
    EXPECT_EQ(panel.error_Text->text, "保存成功：" + path);
    EXPECT_TRUE(files::Exists(path));

    // After the restart the types and tables are made anew, so the name in the new panel can come
    // only from the prefs.
    RestartEngine();
    RegisterEditorTypes(TypeRegistry::Current());
    MakeTables();
    EXPECT_EQ(MakePanel().name_Input->Value(), "kitchen");
}

TEST_F(SceneSerializationTest, ALoadBuildsTheRoomAgainWithItsBackgroundAndATypingSlipLosesNothing) {
    MakeTables();
    SceneSerialization& panel = MakePanel();
    // A sky first, as the shipped rooms have it: it is in the group of backgrounds, but it is no room's walls.
    Place(panel, kSky, {0, 0, 0}).SetAsFirstSibling();
    panel.ChangedBackground("shop-walls", true);
    Place(panel, kCup, {3, -1, 0});
    Place(panel, kTable, {5, -2, 0});
    panel.name_Input->SetValue("kitchen");
    panel.save_Button->onClick();
    RunFrames();

    panel.ChangedBackground("home-walls", true);
    Place(panel, kCup, {8, 0, 0});
    // The misspelt name has no file. The load has to find that out before it clears the room, so
    // the home walls and the extra cup are still there below.
    panel.name_Input->SetValue("kitchn");
    panel.Show();
    panel.load_Button->onClick();
    EXPECT_EQ(panel.error_Text->text, "load error: File kitchn could not be found");
    EXPECT_TRUE(panel.Entity().IsActiveSelf());
    RunFrames();
    // The new walls took the place of the old ones, between the sky and the first cup. The sky
    // stays, although it is in the group of backgrounds.
    EXPECT_THAT(RoomItems(), ElementsAre(kSky, kHomeWalls, kCup, kTable, kCup));

    backgroundChanges = 0;
    panel.name_Input->SetValue("kitchen");
    panel.load_Button->onClick();
    RunFrames();
    EXPECT_FALSE(panel.Entity().IsActiveSelf());
    // The room is what was saved, in the saved order: sky, shop walls, cup, table. The home walls
    // and the second cup, which came after the save, are gone.
    EXPECT_THAT(created, ElementsAre(kSky, kShopWalls, kCup, kTable));
    EXPECT_THAT(RoomItems(), ElementsAre(kSky, kShopWalls, kCup, kTable));
    EXPECT_EQ(panel.backrgoundItem->GetComponent<Item>()->assetId, kShopWalls);
    EXPECT_EQ(panel.runtimeBackground->backgroundItem->GetComponent<Item>()->assetId, kShopWalls);
    EXPECT_EQ(backgroundChanges, 1);
    // Children 0 and 1 are the sky and the walls, so child 2 is the cup, back where it stood when
    // saved.
    EXPECT_TRUE(Near(GameObjectRoot::RootScene().Child(2).Position(), {3, -1, 0}));
}

TEST_F(SceneSerializationTest, AnUnknownTemplateIsNamedAndTheRestOfTheLoadGoesOn) {
    MakeTables();
    SceneSerialization& panel = MakePanel();
    const std::string path = GameEditor::SceneHelper::GetPath("odd", false);
    GameEditor::SceneData unknown, cup;
    // No table lists 999. Its line comes first, so the cup after it is made only if the load goes
    // on past the failure.
    unknown.AssetID = 999;
    cup.AssetID = kCup;
    files::Replace(path, unknown.ToLine() + "\n" + cup.ToLine() + "\n");
    panel.name_Input->SetValue("odd");
    panel.load_Button->onClick();
    RunFrames();
    EXPECT_EQ(panel.error_Text->text, "没有资源 》 999");
    EXPECT_THAT(RoomItems(), ElementsAre(kCup));
    EXPECT_EQ(CountLogged(log::Level::kError, "Create error: Unable to load 999"), 1);
}

TEST_F(SceneSerializationTest, RoomWallsWithoutABackgroundSetEndTheLoadWithoutLeavingThemOutsideTheRoom) {
    MakeTables();
    sets.pop_back();  // The shop's walls have no set.
    SceneSerialization& panel = MakePanel();
    GameEditor::SceneData cup, walls, table;
    cup.AssetID = kCup;
    walls.AssetID = kShopWalls;
    table.AssetID = kTable;
    // The template of id 12000 is still in the background group, but no set names it, so the load
    // fails on the second of these three lines. The cup before it stays, and the table after it is
    // not made.
    files::Replace(GameEditor::SceneHelper::GetPath("odd", false),
                   cup.ToLine() + "\n" + walls.ToLine() + "\n" + table.ToLine() + "\n");
    panel.name_Input->SetValue("odd");
    panel.load_Button->onClick();
    RunFrames();
    EXPECT_THAT(panel.error_Text->text, HasSubstr("12000"));
    EXPECT_THAT(RoomItems(), ElementsAre(kCup));
    EXPECT_FALSE(panel.backrgoundItem);
    int wallsAnywhere = 0;
    // The whole scene is searched, inactive objects too, since walls made before the failure could
    // be left anywhere under its root. The template is not counted, as templates lie outside that
    // root.
    for (const Ref<Item>& item : Scene::Current().Root().GetComponentsInChildren<Item>(Inactive::kInclude)) {
        if (item->assetId == kShopWalls) ++wallsAnywhere;
    }
    EXPECT_EQ(wallsAnywhere, 0);
}

using EditorBackgroundTest = EngineTest;

// Widths add up, and the greatest height counts. At 100 pixels a unit, pieces 1000, 600 and 400
// wide begin at 0, 10 and 16 units; the total is 2000 pixels wide and 800 high. With no pieces
// both are 0.
TEST_F(EditorBackgroundTest, ThePiecesLieSideBySideFromTheLeftEnd) {
    struct Case {
        std::vector<Vec2> sizes;
        float width, height;
        std::vector<float> lefts;
    };
    for (const Case& strip :
         {Case{{{2000, 1536}, {2000, 1536}}, 4000, 1536, {0, 20}},
          Case{{{1000, 750}, {600, 800}, {400, 750}}, 2000, 800, {0, 10, 16}}, Case{{}, 0, 0, {}}}) {
        Object& holder = Object::Create("strip");
        holder.SetPosition({0, 0, 5});
        EditorBackground& background = holder.AddComponent<EditorBackground>();
        background.reference = Object::Create("reference", &holder).AddComponent<SpriteRenderer>();
        Sprite& old = Sprite::Create(Texture::Create(Bitmap(2, 2)), {10, 10});
        // A first strip of two pieces goes in so that the second call has something to remove.
        background.Changed({&old, &old}, nullptr);
        std::vector<Ref<Sprite>> sprites;
        for (const Vec2 size : strip.sizes) sprites.push_back(&Sprite::Create(Texture::Create(Bitmap(2, 2)), size));
        Sprite& reference = Sprite::Create(Texture::Create(Bitmap(2, 2)), {300, 200});
        background.Changed(sprites, &reference);
        RunFrames();

        EXPECT_FLOAT_EQ(background.Width(), strip.width);
        EXPECT_FLOAT_EQ(background.Height(), strip.height);
        ASSERT_EQ(background.transforms.size(), strip.lefts.size());
        // The reference renderer is a child too and has to survive the change, hence one child
        // more than there are pieces.
        EXPECT_EQ(holder.ChildCount(), static_cast<int>(strip.lefts.size()) + 1);
        for (std::size_t i = 0; i < strip.lefts.size(); ++i) {
            EXPECT_TRUE(Near(background.transforms[i]->Position(), {strip.lefts[i], 0, 5}));
            EXPECT_EQ(background.transforms[i]->GetComponent<SpriteRenderer>()->sprite, sprites[i]);
        }
        EXPECT_EQ(background.reference->sprite, &reference);
    }
}

}  // namespace
}  // namespace rt
