/*
 * Checks the browser that gathers item templates from named groups and shows them in a list. The
 * first fixture builds a small catalogue by hand, in which a table of groups leads to tables of
 * templates, and then activates a browser on it. The second loads the packed Sprites scene and
 * finds the browser there. The tests compare the browser's showList and AllGame with the groups,
 * then follow a press on a cell through to the large picture and its caption.
 */
#include <gmock/gmock.h>

#include <set>

#include "../../engine/ui/Elements.h"
#include "app/Boot.h"
#include "editor/EditorTypes.h"
#include "editor/list/MainUIControl.h"
#include "engine/assets/Resources.h"
#include "engine/input/Feed.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/assets/NamedReferences.h"
#include "framework/units/UnitsAll.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MainUIControlTest : public EngineTest {
protected:
    /// A table of named references on a new template object.
    static NamedReferences& Table(const std::string& name) {
        return Scene::Current().NewTemplate(name).AddComponent<NamedReferences>();
    }
    // Appends without looking for the key, so a test can list the same id twice.
    static void List(NamedReferences& table, const std::string& key, Ref<Instance> value) {
        table.data.push_back({key, value});
    }

    /// A browser over groups given as name and (key, template) pairs.
    Ref<MainUIControl> Browse(const std::vector<std::pair<std::string, std::vector<std::string>>>& groups) {
        NamedReferences& catalogue = Table("Units");
        for (const auto& [name, keys] : groups) {
            NamedReferences& group = Table(name);
            for (const std::string& key : keys) {
                // A key used in several groups refers to one shared template object, which is kept
                // in the map for tests to compare with.
                if (!templates.contains(key)) templates[key] = Scene::Current().NewTemplate("unit-" + key);
                List(group, key, templates[key]);
            }
            // The catalogue holds the object that carries the group's table, so a reader has to
            // fetch NamedReferences from it once more.
            List(catalogue, name, group.Entity());
        }
        Object& canvas = AddCanvas();
        Object& view = AddPanel(canvas, {{0, 0}, {300, 300}});
        view.SetActive(false);
        auto& scroll = view.AddComponent<ScrollView>();
        scroll.content = AddElement(view, {{0, 0}, {300, 300}}).GetComponent<RectTransform>();
        Object& cell = AddPanel(scroll.content->Entity(), {{0, 0}, {100, 100}});
        cell.SetActive(false);
        auto& list = view.AddComponent<GameListView>();
        list.itemTemplate = cell;
        view.SetActive(true);

        Object& holder = Object::Create("browser");
        // The browser is given its catalogue and list while its holder is inactive, so both are in
        // place when it becomes active. The frame after that lets it fill the list.
        holder.SetActive(false);
        auto& browser = holder.AddComponent<MainUIControl>();
        browser.Unit = catalogue.Entity();
        browser.listview = list;
        holder.SetActive(true);
        RunFrames();
        return browser;
    }

    std::map<std::string, Ref<Object>> templates;
};

TEST_F(MainUIControlTest, ShowsTheGroupsInTheirOrderLeavingOutThoseItSkips) {
    // The expected names follow the order of the groups and of the keys within them, 5 before 3,
    // not the order of the numbers. The entries of player and Hair do not appear.
    const Ref<MainUIControl> browser =
        Browse({{"home", {"5", "3"}}, {"player", {"100000"}}, {"Hair", {"100100"}}, {"shop", {"9"}}});
    ASSERT_TRUE(browser);
    std::vector<std::string> shown;
    for (const Ref<Object>& unit : browser->showList) shown.push_back(unit->Name());
    EXPECT_THAT(shown, ElementsAre("unit-5", "unit-3", "unit-9"));
    EXPECT_EQ(browser->AllGame.size(), 3u);
    // AllGame is keyed by the number made from the listed key, and holds the template object
    // itself.
    EXPECT_EQ(browser->AllGame.at(3), templates["3"]);
    EXPECT_EQ(browser->listview->Count(), 3);
}

TEST_F(MainUIControlTest, RefusesATemplateIdListedTwice) {
    std::string failure = FailureOf([&] { Browse({{"home", {"5"}}, {"shop", {"07", "5"}}}); });
    // The refusal may leave Browse as an exception or be recorded as uncaught while a frame runs,
    // so both texts are joined before the check.
    for (const std::string& uncaught : TakeUncaught()) failure += uncaught;
    EXPECT_THAT(failure, HasSubstr("the template 5 twice"));
}

/// The browser as shipped, on the packed content.
class SpritesSceneTest : public EngineTest {
protected:
    // The data folder and the editor types are set up before the scene is loaded, since loading
    // needs both to find and build its components.
    SpritesSceneTest() {
        engine->Settings().packagedDataDir = FindPackagedData();
        RegisterEditorTypes(TypeRegistry::Current());
        resources::LoadScene("Sprites");
        RunFrames(2);
        // Searches the whole tree. With no browser in the scene the reference stays null, which
        // the test asserts before using it.
        for (const Ref<Object> object : Scene::Current().Root().Subtree()) {
            if (const Ref<MainUIControl> found = object->GetComponent<MainUIControl>()) browser = found;
        }
    }

    Ref<MainUIControl> browser;
};

TEST_F(SpritesSceneTest, ListsThePictureOfEveryItemTemplateAndShowsThePressedOneLarge) {
    ASSERT_TRUE(browser);
    const NamedReferences& groups = *browser->Unit->GetComponent<NamedReferences>();
    for (const char* group : {"player", "Hair", "monster", "background", "common", "Main", "home", "shop"}) {
        EXPECT_TRUE(groups.ContainsKey(group)) << group;
    }
    EXPECT_TRUE(groups.Get<Object>("player")->GetComponent<NamedReferences>()->ContainsKey("100000"));
    EXPECT_TRUE(groups.Get<Object>("Hair")->GetComponent<NamedReferences>()->ContainsKey("100100"));
    EXPECT_TRUE(groups.Get<Object>("background")->GetComponent<NamedReferences>()->ContainsKey("11000"));

    // Names are collected instead of failing at the first one, so a failure lists every template
    // without a picture.
    std::vector<std::string> pictureless;
    for (const Ref<Object>& unit : browser->showList) {
        if (!MainUIControl::PictureOf(*unit)) pictureless.push_back(unit->Name());
        if (unit->Name() == "pet-cat") {
            EXPECT_FALSE(SpriteOfTemplate(*unit)) << "drawn in parts, with no still picture";
            EXPECT_EQ(MainUIControl::PictureOf(*unit)->Name(), "cat") << "its body, the largest part";
        }
    }
    EXPECT_THAT(pictureless, IsEmpty());
    // Guards against a nearly empty list, which would pass the check for missing pictures without
    // proving much.
    EXPECT_GT(browser->showList.size(), 300u);
    EXPECT_EQ(browser->listview->Count(), static_cast<int>(browser->showList.size()));

    // Press the second cell of the top row.
    GameListView& list = *browser->listview;
    Ref<Object> second;
    // The cell is found by the entry it shows, not by its place among the cells. The same index
    // then picks its template from showList.
    for (const RenderRect& cell : list.Cells()) {
        if (cell.index == 1) second = &cell.transform->Entity();
    }
    ASSERT_TRUE(second);
    const Ref<Sprite> picture = SpriteOfTemplate(*browser->showList[1]);
    const Ref<AspectFitter> fitted = second->GetComponentInChildren<AspectFitter>();
    EXPECT_EQ(fitted->GetComponent<Image>()->sprite, picture);
    // The ratio is width over height, so a picture of 200 by 100 gives 2.
    EXPECT_FLOAT_EQ(fitted->aspectRatio, picture->PixelSize().x / picture->PixelSize().y);

    // Both touch events are fed before a frame runs, so this is a tap without movement. The
    // pressed index is still readable after the finger has gone.
    input::feed::FingerDown(0, Placement::Of(*second).ScreenBounds().Center());
    input::feed::FingerUp(0);
    RunFrames(3);
    EXPECT_EQ(list.dragIndex, 1);
    ASSERT_TRUE(browser->ShowGame->IsActiveSelf());
    EXPECT_EQ(browser->ShowGame->GetComponentInChildren<Image>()->sprite, picture);
    EXPECT_THAT(browser->caption->text, HasSubstr(browser->showList[1]->Name()));
}

}  // namespace
}  // namespace rt
