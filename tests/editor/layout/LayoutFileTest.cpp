/*
 * Checks the layout file from the single line up to the whole room. A line is one item as JSON; a
 * save writes the room's items line by line, and a load reads the lines, has a factory make each
 * item and then puts it on the surface its line names. The fixture supplies the factory, notes the
 * templates asked for and the calls around a load, and describes the room as text, so that states
 * before and after can be compared. Further tests cover damaged input, rings of carriers, the
 * filter, the choice of path and a failing disk.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "editor/EditorTypes.h"
#include "editor/layout/SceneData.h"
#include "editor/layout/SceneHelper.h"
#include "engine/core/Json.h"
#include "engine/os/Files.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/assets/NamedReferences.h"
#include "framework/rooms/SceneHelper.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/Item.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitPlatformComponent.h"
#include "support/EngineTest.h"
#include "support/FailingDisk.h"
#include "support/LayoutCatalogue.h"

namespace rt::GameEditor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

TEST(LayoutLineTest, KeysComeInTheirOrderAndAGameRoomLineReadsAsALayout) {
    SceneData line;
    line.AssetID = 1300;
    line.InstanceID = "12";
    line.ParentInstanceID = "";
    line.IsDrag = true;
    line.IsActive = true;
    line.Position = {0.1f, -1.75f, 0};
    line.Scale = {-1, 1, 1};
    // The whole text is compared, so the order of the keys and the form of the numbers are fixed
    // too. An id that was never set is written as null, while an empty one stays "".
    EXPECT_EQ(line.ToLine(),
              R"({"assetID":1300,"instanceID":"12","parentInstanceID":"","parentPlatInstanceID":null,"isDrag":true,)"
              R"("isActive":true,"position":{"x":0.1,"y":-1.75,"z":0.0},"rotation":{"x":0.0,"y":0.0,"z":0.0},)"
              R"("scale":{"x":-1.0,"y":1.0,"z":1.0},"AllPlat":[]})");
    line.plat = {{"13"}, {std::nullopt}};
    // The surface without an id must come through as well: dropping it would move later ids to the
    // wrong surface.
    EXPECT_EQ(SceneData::Parse(line.ToLine())->ToLine(), line.ToLine());

    // Keys that a layout does not know are passed over on reading and are gone on writing. A null
    // list of surfaces reads as an empty one, and ids that are missing stay unset.
    const SceneData room = *SceneData::Parse(R"({"assetID":1200,"instanceID":"4","changeGameID":"9","changeCase":3,)"
                                             R"("isCaseChange":true,"AllPlat":null,"unknown":1})");
    EXPECT_EQ(room.AssetID, 1200);
    EXPECT_FALSE(room.ParentInstanceID || room.ParentPlatInstanceID || room.IsActive);
    EXPECT_THAT(room.plat, IsEmpty());
    EXPECT_FALSE(Json::parse(room.ToLine()).contains("changeGameID"));

    // A line with nothing in it gives no value, while a damaged one throws: cut short, an array in
    // place of an object, or a number where a bool belongs.
    for (const char* nothing : {"", " ", "null"}) EXPECT_FALSE(SceneData::Parse(nothing)) << '"' << nothing << '"';
    for (const char* damaged : {R"({"assetID": 12)", "[1300]", R"({"isDrag": 1})"}) {
        EXPECT_ANY_THROW(SceneData::Parse(damaged)) << damaged;
    }
}

/// An editor with a room root and a small catalogue: cups, a table with two surfaces, a marker of template 0.
class LayoutFileTest : public EngineTest {
protected:
    static constexpr std::int64_t kMarker = layout_catalogue::kMarker, kCup = layout_catalogue::kCup,
                                  kTable = layout_catalogue::kTable, kBroken = 666;

    LayoutFileTest() { RegisterEditorTypes(TypeRegistry::Current()); }

    /// The catalogue's item, noting what was asked for; a broken template throws.
    Ref<Object> Make(std::int64_t assetId, const SceneData&) {
        // Noted before the template can throw, so a failed attempt is in the list as well.
        made.push_back(assetId);
        if (assetId == kBroken) throw std::runtime_error("a broken template");
        return layout_catalogue::Make(assetId);
    }

    SceneHelper::Factory Factory() {
        // `Make` ignores the line, so the ids seen in the room after a load were given by the
        // loader and not by the factory.
        return [this](std::int64_t assetId, const SceneData& line) { return Make(assetId, line); };
    }

    /// An item put in the room, or on surface `surface` of `carrier`.
    Object& Put(std::int64_t assetId, Vec3 position, Object* carrier = nullptr, int surface = 0) {
        // Needs a template of the catalogue; the result is used without asking whether it is
        // empty.
        Object& item = *Make(assetId, {});
        // Cups can be dragged and the others cannot, so the flag differs between items and a load
        // that lost it would show.
        item.GetComponent<ItemStateComponent>()->isSceneDrag = assetId == kCup;
        Item& own = *item.GetComponent<Item>();
        if (carrier) {
            own.StoreparentInstanceID = carrier->GetComponent<Item>()->StoreInstanID;
            // Surfaces are counted among the carrier's own, leaving out those of items it already
            // carries. An index past the end throws.
            item.SetParent(Morvel::SceneHelper::OwnSurfaces(*carrier).at(surface));
        } else {
            item.SetParent(GameObjectRoot::RootScene());
        }
        // Set after the parent, so `position` is the place in the world even on a moved or
        // mirrored carrier.
        item.SetPosition(position);
        return item;
    }

    /// Each item of the room as a player would see it, with what carries it.
    static std::vector<std::string> Room() {
        std::vector<std::string> seen;
        for (const Ref<Object>& child : GameObjectRoot::RootScene().Children()) {
            // Carried items are found below their carrier and follow it in the list, so the order
            // of the texts is part of the comparison.
            for (const Ref<Item>& item : child->GetComponentsInChildren<Item>(Inactive::kInclude)) {
                Object& object = item->Entity();
                std::string on = "room";
                if (object.Parent() != GameObjectRoot::RootScene()) {
                    Object& surface = *object.Parent();
                    Object& carrier = surface.GetComponentInParent<Item>()->Entity();
                    // The carrier is written as its id and the index of the surface: "2/0" is the
                    // first own surface of item 2. The index still means the same after a load,
                    // when the surface is a new object.
                    const auto own = Morvel::SceneHelper::OwnSurfaces(carrier);
                    const auto index = std::ranges::find(own, Ref<Object>(surface)) - own.begin();
                    on = fmt::format("{}/{}", carrier.GetComponent<Item>()->StoreInstanID, index);
                }
                const Vec3 p = object.Position(), r = object.EulerAngles(), s = object.WorldScale();
                // Numbers are rounded so that small float errors do not count as changes. The
                // angle is nudged by 0.01 before wrapping: 359.995 becomes 0.005 and prints as
                // 0.0, just as an exact 0 does.
                seen.push_back(fmt::format("{} {} on {} at {:.3f} {:.3f} {:.3f} turned {:.1f} scaled {:.2f} {:.2f} {}",
                                           item->assetId, item->StoreInstanID, on, p.x, p.y, p.z,
                                           std::fmod(r.z + 0.01f, 360.0f), s.x, s.y,
                                           object.GetComponent<ItemStateComponent>()->isSceneDrag));
            }
        }
        return seen;
    }

    static std::function<SceneHelper::Lines()> LinesOf(SceneHelper::Lines lines) {
        return [lines] { return lines; };
    }

    // Hands on the loader's message, which is empty on success. The frame afterwards lets removed
    // items leave before the room is looked at.
    std::string Load(const std::function<SceneHelper::Lines()>& lines, const SceneHelper::Filter& filter = nullptr) {
        std::string result =
            SceneHelper::Load("kitchen", Factory(), filter, lines, [&](bool loading) { begun.push_back(loading); });
        RunFrames();
        return result;
    }

    std::vector<std::int64_t> made;
    std::vector<bool> begun;
};

TEST_F(LayoutFileTest, ASavedRoomLoadsAsItWas) {
    Object& table = Put(kTable, {4, -2, 0});
    // The mirrored table gives the cup a world scale of -1 in x from a local scale of 1, so the
    // test can tell which of the two is saved.
    table.SetLocalScale({-1, 1, 1});
    Object& cup = Put(kCup, {3.5f, -1, -1}, &table);
    cup.SetEulerAngles({0, 0, 30});
    cup.SetLocalScale({1, 1, 1});  // Mirrored with the table.
    Put(kCup, {4.2f, -1.5f, -1}, &table, 1);
    Put(kTable, {9, -2, 0});
    Put(kCup, {1, -3, 0});
    const std::vector<std::string> before = Room();

    const std::string path = SceneHelper::Save("kitchen");
    EXPECT_EQ(path, files::PersistentDataFolder() + "/sceneData/kitchen.txt");
    const SceneHelper::Lines lines = files::ReadLines(path);
    ASSERT_THAT(lines, SizeIs(5));
    EXPECT_TRUE(files::Read(path).ends_with("}\n"));
    // The lines follow the room from each carrier down to what it carries: the table, its two
    // cups, the second table and then the loose cup.
    const Json tableLine = Json::parse(lines[0]), cupLine = Json::parse(lines[1]), looseCup = Json::parse(lines[4]);
    EXPECT_TRUE(tableLine["parentPlatInstanceID"].is_null());
    EXPECT_EQ(cupLine["parentPlatInstanceID"], tableLine["AllPlat"][0]["plat"]);
    EXPECT_EQ(Json::parse(lines[2])["parentPlatInstanceID"], tableLine["AllPlat"][1]["plat"]);
    EXPECT_EQ(cupLine["AllPlat"], Json::array());
    EXPECT_EQ(cupLine["scale"]["x"], -1) << "in the world, as the game reads it";
    EXPECT_EQ(looseCup["parentInstanceID"], "");

    // Without a filter the room is emptied, so what is compared afterwards can come only from the
    // file.
    SceneHelper::DeleteScene(nullptr);
    RunFrames();
    EXPECT_THAT(Room(), IsEmpty());
    EXPECT_EQ(Load([] { return SceneHelper::ReadLines("kitchen"); }), "");
    EXPECT_EQ(Room(), before);
    // The callback is told true as the load begins and false as it ends.
    EXPECT_THAT(begun, ElementsAre(true, false));

    // The items keep their ids from save to save.
    SceneHelper::Save("kitchen");
    const SceneHelper::Lines again = files::ReadLines(path);
    ASSERT_THAT(again, SizeIs(5));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A load that gave out new ids would make each later save differ from the one before.
        EXPECT_EQ(Json::parse(again[i])["instanceID"], Json::parse(lines[i])["instanceID"]);
    }
}

TEST_F(LayoutFileTest, WhatLayOnASurfaceThatIsNotFoundStaysInTheRoomAndIsSavedAgain) {
    const std::string table = R"({"assetID":1300,"instanceID":"1","AllPlat":[{"plat":null},{"plat":"3"}]})";
    // The surface's id serves as the cup's own id too, which makes it easy to tell the cups apart
    // in the room.
    const auto cupOn = [](const char* surface) {
        return fmt::format(R"({{"assetID":1200,"instanceID":"{0}","parentInstanceID":"1","parentPlatInstanceID":"{0}",)"
                           R"("position":{{"x":2,"y":1,"z":0}},"scale":{{"x":1,"y":1,"z":1}}}})",
                           surface);
    };
    const std::string blank;
    // The blank line is logged and skipped, and neither it nor a cup whose surface is missing
    // makes the load fail.
    EXPECT_EQ(Load(LinesOf({table, blank, cupOn("3"), cupOn("99")})), "");
    EXPECT_EQ(CountLogged(log::Level::kError, "kitchen>>>>>>>>>>>>"), 1) << "the blank line";
    // An entry without an id leaves that surface and every later one unnamed.
    EXPECT_THAT(Room(),
                ElementsAre(HasSubstr("1300 1 on room"), HasSubstr("1200 3 on room"), HasSubstr("1200 99 on room")));
    SceneHelper::Save("kitchen");
    // The blank line is not written back; the table and both cups are, so a surface that is not
    // found costs no item.
    EXPECT_THAT(SceneHelper::ReadLines("kitchen"), SizeIs(3));
}

TEST_F(LayoutFileTest, ItemsWhoseLinesSayThatEachCarriesTheOtherLoadAndOneOfThemStaysInTheRoom) {
    // The arguments are the table's id, the id of its one surface, and the id of the surface on
    // which it lies.
    const auto table = [](int id, int surface, int on) {
        return fmt::format(
            R"({{"assetID":1300,"instanceID":"{}","parentPlatInstanceID":"{}","AllPlat":[{{"plat":"{}"}}]}})", id, on,
            surface);
    };
    // Two tables on each other's surfaces, and one on its own, which the fuzz target of layouts found.
    EXPECT_EQ(Load(LinesOf({table(1, 3, 5), table(2, 5, 3), table(6, 7, 7)})), "");
    // Table 1 lies on surface 5 of table 2, and putting table 2 on surface 3 of table 1 would then
    // close a ring, so table 2 stays in the room. Table 6 would lie on its own surface 7 and stays
    // there too.
    EXPECT_THAT(Room(),
                ElementsAre(HasSubstr("1300 2 on room"), HasSubstr("1300 1 on 2/0"), HasSubstr("1300 6 on room")));
}

TEST_F(LayoutFileTest, ADamagedOrMissingLayoutLeavesTheRoomAsItWas) {
    Put(kTable, {4, -2, 0});
    const std::vector<std::string> before = Room();
    const std::string cup = R"({"assetID":1200})";
    // Each case fails before the first item is made. In the third the first line is good and still
    // makes no cup, so all lines are read before the room is touched.
    const struct {
        std::function<SceneHelper::Lines()> lines;
        const char* message;
    } cases[] = {
        {[] { return SceneHelper::ReadLines("nowhere"); }, "load error: File nowhere could not be found"},
        {[] { return SceneHelper::ReadLines("../kitchen"); }, "without \"/\""},
        {LinesOf({cup, R"({"assetID":1200,)"}), "parse error"},
        {LinesOf({R"({"assetID":1300,"AllPlat":[{"plat":"5"}]})", R"({"assetID":1300,"AllPlat":[{"plat":"5"}]})"}),
         "the surface id 5 is given twice"},
    };
    for (const auto& [lines, message] : cases) {
        EXPECT_THAT(Load(lines), HasSubstr(message));
        EXPECT_EQ(Room(), before) << message;
    }
    // `Put` goes through `Make` as well, which accounts for the one entry.
    EXPECT_THAT(made, SizeIs(1)) << "only the table put there by hand";
    // The callback is not told of a load that never began, so whoever listens has nothing to undo.
    EXPECT_THAT(begun, IsEmpty());
}

TEST_F(LayoutFileTest, ALoadThatStopsHalfWayKeepsWhatItMadeInTheRoom) {
    const std::string table = R"({"assetID":1300,"instanceID":"1","AllPlat":[{"plat":"3"}]})";
    const std::string cup = R"({"assetID":1200,"instanceID":"2","parentInstanceID":"1","parentPlatInstanceID":"3"})";
    EXPECT_THAT(Load(LinesOf({table, cup, R"({"assetID":666})", R"({"assetID":1200,"instanceID":"4"})"})),
                HasSubstr("a broken template"));
    // The third line throws, so the fourth is never made. The two items before it stay, and the
    // cup has still been put on its table.
    EXPECT_THAT(Room(), ElementsAre(HasSubstr("1300 1 on room"), HasSubstr("1200 2 on 1/0")));
    // The end is told even after a failure, so that whatever waits for it does not wait for ever.
    EXPECT_THAT(begun, ElementsAre(true, false));
}

TEST_F(LayoutFileTest, TheFilterLeavesItsTemplatesOutOfALoadAndInTheRoomOnAClear) {
    Put(kMarker, {0, 0, 0});
    Put(kCup, {1, -3, 0});
    // True means that the template is left out: a load does not build it, and a clear does not
    // remove it.
    const SceneHelper::Filter marker = [](std::int64_t assetId) { return assetId == kMarker; };
    const std::string unknown = R"({"assetID":777,"instanceID":"5"})";
    // A line that is left out names no surface, so a built table may give the same id.
    EXPECT_EQ(Load(LinesOf({R"({"assetID":0,"instanceID":"3","AllPlat":[{"plat":"9"}]})", unknown,
                            R"({"assetID":1300,"instanceID":"4","AllPlat":[{"plat":"9"}]})"}),
                   marker),
              "");
    // The first two come from `Put`. The marker's line asks for nothing, while the unknown
    // template is asked for and gives an empty reference.
    EXPECT_THAT(made, ElementsAre(kMarker, kCup, 777, kTable));
    // One missing template is logged and the load goes on, unlike a template that throws.
    EXPECT_EQ(CountLogged(log::Level::kError, "Create error: Unable to load 777"), 1);
    // The load cleared the cup but spared the marker that was in the room before.
    EXPECT_THAT(Room(), ElementsAre(HasSubstr("0 "), HasSubstr("1300 4 on room")));

    SceneHelper::DeleteScene(marker);
    RunFrames();
    EXPECT_THAT(Room(), ElementsAre(HasSubstr("0 ")));
}

TEST_F(LayoutFileTest, APathFollowsTheFolderFileElseTheSavedOrShippedLayouts) {
    const std::string saved = files::PersistentDataFolder() + "/sceneData/home.txt";
    const std::string shipped = files::PackagedDataFolder() + "/rooms/home.txt";
    // With true, the shipped layout stands in as long as no saved one exists. With false, the
    // saved path is given whether or not there is a file.
    EXPECT_EQ(SceneHelper::GetPath("home", true), shipped);
    EXPECT_EQ(SceneHelper::GetPath("home", false), saved);
    EXPECT_TRUE(files::FolderExists(files::PersistentDataFolder() + "/sceneData"));
    // An empty file is enough: what counts is that it exists, not what is in it.
    files::Replace(saved, "");
    EXPECT_EQ(SceneHelper::GetPath("home", true), saved);

    const std::filesystem::path working = std::filesystem::current_path();
    // "path.txt" is looked for in the working folder, so the test moves there. That setting
    // belongs to the whole process and is put back below for the tests that follow.
    std::filesystem::current_path(tempDir);
    files::Replace(tempDir + "/path.txt", tempDir + "/layouts/\n");
    // The folder named in the file wins over the saved layout, which still exists. The line break
    // at its end does not get into the path.
    EXPECT_EQ(SceneHelper::GetPath("home", true), tempDir + "/layouts/home.txt");
    EXPECT_TRUE(files::FolderExists(tempDir + "/layouts"));
    std::filesystem::current_path(working);

    // Either kind of slash is refused, and so are two dots anywhere, even inside a name as in
    // "home..old". The save has to refuse the same names as the path does.
    for (const char* outside : {"../home", "a/b", "a\\b", "..", "home..old"}) {
        EXPECT_ANY_THROW(SceneHelper::GetPath(outside, false)) << outside;
        EXPECT_ANY_THROW(SceneHelper::Save(outside)) << outside;
    }
}

TEST_F(LayoutFileTest, ASaveThatFailsLeavesTheOldFileWhole) {
    Put(kCup, {1, -3, 0});
    const std::string path = SceneHelper::Save("kitchen");
    const std::string old = files::Read(path);
    // The room now differs from the file, so a save that went through or stopped half way would
    // change the text.
    Put(kTable, {4, -2, 0});
    files::SetFileSystem(std::make_shared<FailingDisk>(1));
    EXPECT_ANY_THROW(SceneHelper::Save("kitchen"));
    // The ordinary file system is back before the file is read, so the comparison does not depend
    // on the failing one.
    files::SetFileSystem(std::make_shared<FileSystem>());
    EXPECT_EQ(files::Read(path), old);
}

}  // namespace
}  // namespace rt::GameEditor
