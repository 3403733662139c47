// Rooms and the editor's layout files: the packer writes each room as one, and takes one as a room.
#include <deque>

#include "editor/layout/SceneData.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/TextAsset.h"
#include "tools/PackTest.h"

namespace rt::pack {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// Starts with a table that has one surface and a cup to put on it; the tests add the rooms.
class RoomLayoutsTest : public PackTest {
protected:
    RoomLayoutsTest() {
        Draw("cup", 20, 30);
        // Both tests use these ids: 1 is the table and 2 the cup. Any other id in a layout is a
        // missing template.
        Declare("units.jsonnet", "rt.furniture(1, 'table', [rt.surface('top', -80, 80, 90)]), rt.item(2, 'cup')");
    }

    /// The game's lines of a room.
    std::vector<std::string> RoomLines(const std::string& room) {
        Bundle& bundle = bundles.emplace_back(settings.output / "scenemanager.vbundle");
        const Ref<NamedReferences> table = bundle.LoadAll().at(0).asset.As<Object>()->GetComponent<NamedReferences>();
        return Split(table->Get<TextAsset>(room)->text, '\n');
    }

    // Holds the opened bundles until the test ends, without moving them when another is added.
    std::deque<Bundle> bundles;
};

// Reads the written layout with the editor's own parser, so the test fails if packer and editor
// come to disagree on the format.
TEST_F(RoomLayoutsTest, EachRoomIsAlsoALayoutThatTheEditorOpens) {
    Declare("rooms/home.jsonnet", "rt.room('home', [rt.place('table', 1000, 75, on=[rt.place('cup')])])");
    PackWell();
    const fs::path file = settings.output / "rooms/home.txt";
    const std::string text = ReadFile(file);
    EXPECT_TRUE(text.ends_with("}\n"));
    // These two fields must stay out of the layout file.
    EXPECT_THAT(text, AllOf(Not(HasSubstr("changeGameID")), Not(HasSubstr("isCaseChange"))));
    const std::vector<std::string> lines = Split(Trim(text), '\n');
    ASSERT_THAT(lines, SizeIs(2));
    const GameEditor::SceneData table = *GameEditor::SceneData::Parse(lines[0]);
    const GameEditor::SceneData cup = *GameEditor::SceneData::Parse(lines[1]);
    EXPECT_EQ(table.AssetID, 1);
    ASSERT_THAT(table.plat, SizeIs(1));
    // The link between the two lines is by instance id, once to the surface and once to the table,
    // so the ids in one file have to match each other.
    EXPECT_EQ(cup.ParentPlatInstanceID, table.plat[0].InstanceID);
    EXPECT_EQ(cup.ParentInstanceID, table.InstanceID);
    EXPECT_THAT(cup.plat, testing::IsEmpty());
    // The layouts lie in the output folder but are not offered for download.
    EXPECT_THAT(ReadFile(settings.output / "Version.txt"), Not(HasSubstr("rooms/")));

    // The same declaring file now makes another room, so the next pack has to remove the old
    // layout and write the new one.
    Declare("rooms/home.jsonnet", "rt.room('shop', [rt.place('cup')])");
    PackWell();
    EXPECT_FALSE(fs::exists(file)) << "the room is gone";
    EXPECT_TRUE(fs::exists(settings.output / "rooms/shop.txt"));
}

TEST_F(RoomLayoutsTest, ALayoutInTheRoomsFolderIsPackedAsThatRoomInPlaceOfOneDeclared) {
    // The declared room holds just a cup. Two lines in the result therefore prove that the layout
    // file took its place.
    Declare("rooms/home.jsonnet", "rt.room('home', [rt.place('cup')])");
    const std::string table = R"({"assetID":1,"instanceID":"8","AllPlat":[{"plat":"9"}]})";
    const std::string cup = R"({"assetID":2,"instanceID":"10","parentPlatInstanceID":"9","isDrag":true})";
    // The blank line between the two is skipped: two lines are expected back, with the instance
    // ids 8, 9 and 10 as they were written.
    Write("rooms/home.txt", table + "\n\n" + cup + "\n");
    PackWell();
    const std::vector<std::string> lines = RoomLines("home");
    ASSERT_THAT(lines, SizeIs(2));
    EXPECT_EQ(Json::parse(lines[0]), Json::parse(table));
    EXPECT_EQ(Json::parse(lines[1]), Json::parse(cup));
    // A room that comes from a layout gets its own bundle just as a declared one does.
    EXPECT_TRUE(fs::exists(settings.output / "home.vbundle"));

    // No unit 7 exists. The report names the layout file and the line in it, not the file with the
    // declaration that it replaces.
    Write("rooms/home.txt", table + "\n" + R"({"assetID":7})" + "\n");
    EXPECT_THAT(Pack(settings).mistakes,
                ElementsAre(AllOf(StartsWith("rooms/home.txt: room home, line 2"), HasSubstr("missing template"))));
}

}  // namespace
}  // namespace rt::pack
