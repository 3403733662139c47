/*
 * Packs small made-up contents and checks the reports, the bundles and the files left in the
 * output folder. A test declares its content, packs it, then opens the bundles again through
 * `Table` and `Lines` and compares what the game would read. The expected numbers follow from the
 * declared ones: lengths are divided by 100, and a thing on a surface adds the surface's place to
 * that of its carrier. Tests that pack several times depend on the order of their steps, since
 * each pack meets the output and cache of the one before.
 */
#include "engine/assets/BundleManifest.h"
#include "engine/assets/TextAsset.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/assets/NamedReferences.h"
#include "framework/rooms/BackgroundComponent.h"
#include "tools/PackTest.h"

namespace rt::pack {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class PackerTest : public PackTest {
protected:
    // Opens the bundle anew at each call and returns the table on the object that is its first
    // asset. An empty bundle throws at `at(0)`.
    NamedReferences& Table(const std::string& bundle) {
        return *bundles.emplace_back(settings.output / bundle)
                    .LoadAll()
                    .at(0)
                    .asset.As<Object>()
                    ->GetComponent<NamedReferences>();
    }

    std::vector<Json> Lines(const std::string& bundle, const std::string& key) {
        std::vector<Json> lines;
        // The text is trimmed first because a table's text ends in a line break, and an empty last
        // line would not parse as JSON.
        for (const std::string& line : Split(Trim(Table(bundle).Get<TextAsset>(key)->text), '\n')) {
            lines.push_back(Json::parse(line));
        }
        return lines;
    }

    // Reads through `float`, so compare the result with `Near` and not for equality.
    static Vec3 Position(const Json& line) {
        return {line["position"]["x"].get<float>(), line["position"]["y"].get<float>(),
                line["position"]["z"].get<float>()};
    }

    // Keeps the opened bundles until the test ends. A deque does not move its elements when it
    // grows at the end, so a bundle opened earlier stays where it is while another is added.
    std::deque<Bundle> bundles;
};

TEST_F(PackerTest, ReportsEachMistakeWithItsFileAndKey) {
    // `key` is what the report says after the file name, and `what` is a part of the message. With
    // an empty `key` only the file name is matched at the start.
    const struct {
        const char *declarations, *key, *what;
    } cases[] = {
        {"rt.item(2, 'table', components=[rt.component('Nonsense')])", "unit 2", "unknown component \"Nonsense\""},
        {"rt.kv('A', rt.picture('a', 'table', fields={tint: 1}))", "entry KV A", "unknown field \"tint\""},
        {"rt.kv('A', rt.node('a', [rt.references({b: '#gone'})]))", "entry KV A", "dangling reference \"#gone\""},
        {"rt.kv('A', rt.node('a', [rt.references({b: '#@gone'})]))", "entry KV A", "dangling reference"},
        {"rt.item(1, 'table')", "unit 1", "repeated id; first in base.jsonnet"},
        {"rt.item(2, 'table', parts=[rt.node('more', key='drag')])", "unit 2", "repeated key \"drag\""},
        {"rt.item(2, 'chair')", "", "missing picture: there is no art/chair.svg"},
        {"rt.pictures({a: 'icon/no-such'})", "resource Picture/a", "missing picture"},
        {"rt.clips({a: 'ding'})", "resource music/a", "missing sound"},
        {"rt.clips({a: 'silent'})", "resource music/a", "sounds/silent.sox: it is silent"},
        {"rt.kv('A', 'template:unit/9')", "entry KV A", "missing template"},
        {"rt.casesOf(1, [rt.case(1001, parameter=rt.effectId(7))])", "row FixedConfig 1", "missing effect 7"},
        {"rt.row('FixedConfig', {Id: 1, music: '0,ding'})", "row FixedConfig 1", "missing sound music/ding"},
        {"rt.row('SynthesisConfig', {Id: 4, result: 9})", "row SynthesisConfig 4", "result: missing template"},
        {"rt.row('GiftConfig', {Id: 4, unitB: '1&9'})", "row GiftConfig 4", "unitB: missing template"},
        {"rt.row('UnitConfig', {Id: 1, weight: 2})", "row UnitConfig 1", "unknown field weight"},
        {"[rt.row('UnitConfig', {Id: 1}) for i in [1, 2]]", "row UnitConfig 1", "repeated id"},
        {"rt.room('A', [rt.place(9)])", "room A", "missing template"},
        {"rt.room('A', '{\"assetID\": 1}\\n{\"assetID\": 9}')", "room A, line 2", "missing template"},
        {"rt.room('A', [rt.place(1, on=[rt.place(1, surface='lid')])])", "room A", "table has no surface \"lid\""},
        {"rt.room('config', [])", "", "repeated bundle name"},
        {"rt.section(0, [rt.place('sofa')])", "section 0", "missing template"},
    };
    // Unit 1 gives the cases something valid to refer to, so that "1&9" fails for its 9 alone. It
    // is also the first holder of the id that one case repeats.
    Declare("base.jsonnet", "rt.furniture(1, 'table')");
    Write("sounds/silent.sox", "trim 0 0.1");
    for (const auto& [declarations, key, what] : cases) {
        // Each case overwrites the same file, so the mistake of the case before is gone and
        // exactly one is expected. A second report that merely follows from the first would fail
        // the test too.
        Declare("faulty.jsonnet", declarations);
        EXPECT_THAT(Pack(settings).mistakes,
                    ElementsAre(AllOf(StartsWith(std::string("faulty.jsonnet: ") + key), HasSubstr(what))))
            << declarations;
    }
    // None of the packs above may have written a file, since each had a mistake.
    EXPECT_THAT(ListFiles(settings.output), IsEmpty());
}

TEST_F(PackerTest, StandsThingsOnTheSurfacesOfTheirCarriers) {
    Draw("cup", 20, 30);
    // The top runs from 0 to 80 at height 90 and the rail from -50 to 50 at height 70, both
    // measured from the table's pivot. The table itself is flipped, which is what makes the uneven
    // top worth testing.
    Declare("room.jsonnet", R"(
        rt.furniture(1, 'table', [rt.surface('top', 0, 80, 90), rt.rail('rail', -50, 50, 70)]),
        rt.item(2, 'cup', 1, 'drink'),
        rt.room('Home', [rt.place('table', 1000, 75, flip=true, on=[rt.place('cup'), rt.place(2, 30, surface='rail')])]))");
    PackWell();

    const auto lines = Lines("scenemanager.vbundle", "Home");
    ASSERT_EQ(lines.size(), 3u);
    // The table is placed at 1000, 75 and comes out at 10, -3. The lines come in the order carrier
    // first, then what stands on it.
    EXPECT_TRUE(Near(Position(lines[0]), {10, -3, 0}));
    // The middle of the top is 40, mirrored to -40, so x is 10 - 0.4 = 9.6 and y is -3 + 0.9 =
    // -2.1.
    EXPECT_TRUE(Near(Position(lines[1]), {9.6f, -2.1f, -1})) << "in the middle of the mirrored top";
    // The offset of 30 is not mirrored, so x is 10 + 0.3. The rail is at -3 + 0.7 = -2.3, and the
    // touch area of 0.6 hangs below it: -2.9.
    EXPECT_TRUE(Near(Position(lines[2]), {10.3f, -2.9f, -1})) << "hanging by the top of its touch area";
    // A thing names the surface it is on by that surface's instance id. `AllPlat` keeps the
    // declared order: the top is 0 and the rail is 1.
    EXPECT_EQ(lines[1]["parentPlatInstanceID"], lines[0]["AllPlat"][0]["plat"]);
    EXPECT_EQ(lines[2]["parentPlatInstanceID"], lines[0]["AllPlat"][1]["plat"]);
    EXPECT_EQ(lines[0]["isDrag"], false);
    EXPECT_EQ(lines[1]["isDrag"], true);

    NamedReferences& room = Table("home.vbundle");
    // The room's own bundle lists the units that the room uses, by id.
    EXPECT_THAT(room.GetAll(), ElementsAre("1", "2"));
    EXPECT_THAT(room.Get<NamedReferences>("2")->GetAll(), ElementsAre("drag", "mousePos", "sprite"));
    // The picture is 20 by 30, yet the touch area is 0.6 each way: it is larger than so small a
    // picture.
    EXPECT_TRUE(Near(room.Get<NamedReferences>("2")->Get<BoxCollider2D>("drag")->Size(), Vec2{0.6f, 0.6f}));
}

TEST_F(PackerTest, SeatsACharacterOnASeatAtThePlaceForItsSize) {
    Draw("bench", 200, 80);
    Draw("characters/成人-身体", 60, 120);
    Draw("characters/child-body", 50, 90);
    // Both seats give one place for an adult and another for a child. The two units are of the
    // same kind and differ in id, name and art, and they are seated side by side to compare the
    // heights.
    Declare("room.jsonnet", R"(
        rt.furniture(1, 'bench', [rt.seat('left', -100, 0, 80, adult=[-50, 40], child=[-50, 60]),
                                  rt.seat('right', 0, 100, 80, adult=[50, 40], child=[50, 60])]),
        rt.item(2, 'characters/成人-身体', kind='character', name='grown-up',
                parts=[rt.picture('body', 'characters/成人-身体', key=true)]),
        rt.item(3, 'characters/child-body', kind='character', name='child',
                parts=[rt.picture('body', 'characters/child-body', key=true)]),
        rt.room('Home', [rt.place('bench', 1000, 0, on=[rt.place('grown-up', surface='left'),
                                                        rt.place('child', surface='right')])]))");
    PackWell();

    const auto lines = Lines("scenemanager.vbundle", "Home");
    ASSERT_EQ(lines.size(), 3u);
    // The seat's adult place is -50, 40 and the bench stands at 10, -3.75, which gives 9.5, -3.35.
    // The child's place 50, 60 gives 10.5, -3.15.
    EXPECT_TRUE(Near(Position(lines[1]), {9.5f, -3.35f, -1})) << "a grown-up sits lower than a child";
    EXPECT_TRUE(Near(Position(lines[2]), {10.5f, -3.15f, -1}));
}

TEST_F(PackerTest, GathersTableRowsFromAllFiles) {
    Write("sounds/ding.sox", "synth 0.1 sine 800");
    // The item has no name of its own and is found as "table", after its picture. The first row
    // for "Stock2FinishedProduct" has no Id, and the file after it declares one with Id 5.
    Declare("a.jsonnet",
            "rt.item(7, 'table') + rt.cases([rt.case(1003, 'ding', [rt.id('table'), 2]), rt.case(5001)]),"
            "rt.row('Stock2FinishedProduct', {source: 'table', result: 7})");
    Declare("b.jsonnet", "rt.row('Stock2FinishedProduct', {Id: 5, source: 7, result: rt.id('table')})");
    PackWell();

    // The cases of one unit share a row: cases are joined by commas, the parameters of one case by
    // "&", and a case without a sound or parameter leaves "0" in its place.
    EXPECT_THAT(Lines("config.vbundle", "FixedConfig"),
                ElementsAre(Json::parse(R"({"Id":7,"casetype":"7&2,0","music":"ding,0","type":"1003,5001"})")));
    // The row without an Id gets the one after the largest, 5 + 1 = 6, although its file comes
    // first. Names have become ids in both rows.
    EXPECT_THAT(Lines("config.vbundle", "Stock2FinishedProduct"),
                ElementsAre(Json::parse(R"({"Id":5,"result":7,"source":7})"),
                            Json::parse(R"({"Id":6,"result":7,"source":7})")));
    // No clips were declared: naming the sound in a case is enough to make it loadable.
    EXPECT_TRUE(resources::Load<Asset>("music/ding"));
}

TEST_F(PackerTest, RepacksWhatChangedAndOnlyThat) {
    Draw("cup", 20, 30);
    Write("templates/size.libsonnet", "1");
    // Noise is random by nature and the tune is rendered from a score, so both put the
    // reproducible bytes checked below to the test.
    Write("sounds/hiss.sox", "synth 0.2 pinknoise");
    Write("sounds/tune.abc", "X:1\nL:1/4\nK:C\nCE|\n");
    Declare("templates/home.jsonnet",
            "rt.furniture(1, 'table', size=import 'size.libsonnet'), rt.room('Home', [rt.place(1)])");
    Declare("templates/shop.jsonnet",
            "rt.item(2, 'cup'), rt.room('Shop', [rt.place(2)]), rt.clips({a: 'hiss', b: 'tune'})");
    PackWell();
    EXPECT_THAT(PackWell(), IsEmpty());

    Draw("table", 300, 100);
    // The table is used in Home and not in Shop, so a new drawing of it must reach the one bundle
    // and leave the other alone.
    EXPECT_THAT(PackWell(), AllOf(Contains("home.vbundle"), Not(Contains("shop.vbundle"))));
    // The declaring file stays the same here. What it imports has to count as a change as well.
    Write("templates/size.libsonnet", "2");
    EXPECT_THAT(PackWell(), Contains("home.vbundle"));
    // The content is unchanged, so this bundle can come back only if the packer looks at what is
    // really in the output folder.
    WriteFile(settings.output / "shop.vbundle", "damaged");
    EXPECT_THAT(PackWell(), ElementsAre("shop.vbundle"));

    // Without the cache the results are made afresh, and they must equal the files already there
    // byte for byte for nothing to be written.
    fs::remove_all(settings.cache);
    EXPECT_THAT(PackWell(), IsEmpty()) << "the cache held something stale, or the bytes are not reproducible";

    // A bundle whose room is no longer declared must be deleted from the output, not just left out
    // of the next pack.
    fs::remove(settings.content / "templates/shop.jsonnet");
    PackWell();
    EXPECT_FALSE(fs::exists(settings.output / "shop.vbundle"));
    const Json versions = Json::parse(ReadFile(settings.output / "Version.txt"));
    std::vector<std::string> downloadable = ListFiles(settings.output);
    // Layouts below "rooms/" are not for download and so have no entry in the version file.
    std::erase_if(downloadable, [](const std::string& name) { return name.starts_with("rooms/"); });
    EXPECT_EQ(versions["FileInfoDict"].size(), downloadable.size() - 2)
        << "all but itself, the built-ins and the rooms' layouts";
    for (const auto& [name, entry] : versions["FileInfoDict"].items()) {
        EXPECT_EQ(entry["MD5"], Md5(ReadFile(settings.output / name)));
    }
    // The manifest is itself a bundle, and its first asset is the list of the others'
    // dependencies.
    Bundle manifest(settings.output / BundleManifest::kBundleName);
    EXPECT_TRUE(manifest.LoadAll().at(0).asset.As<BundleManifest>()->dependencies.contains("home.vbundle"));
}

TEST_F(PackerTest, GroupsTheCatalogueByRoomAndKindForTheDeveloperScenes) {
    // The background types have to be known before packing, or the two units below would be
    // reported for unknown components.
    TypeRegistry::Current().Add<BackgroundComponent, BackgroundSkyComponent>();
    Declare("templates/home.jsonnet",
            "rt.item(11, 'table'), rt.unit(10, 'walls', [rt.component('BackgroundComponent')])");
    // A file in the folder "templates/home" counts with "templates/home.jsonnet", so units 11 and
    // 12 share the group "home".
    Declare("templates/home/things.jsonnet", "rt.item(12, 'table', name='stool')");
    Declare("templates/shop.jsonnet", "rt.item(13, 'table', name='counter')");
    Declare("templates/characters.jsonnet",
            "rt.unit(100000, 'baker', kind='character'), rt.unit(100100, 'hair-curls')");
    Declare("templates/monsters.jsonnet", "rt.unit(105000, 'blob', kind='pet')");
    // This file's units would go to "common", but the background component is looked at first, so
    // unit 9 lands in "background".
    Declare("templates/room.jsonnet", "rt.unit(9, 'sky', [rt.component('BackgroundSkyComponent')])");
    Declare("templates/drawer.jsonnet", "rt.unit(20, 'drawer')");
    Declare("map/fixed.jsonnet", "rt.unit(91, 'far-sky')");
    Declare("scenes/look.jsonnet", "rt.resource('Grouped', rt.groupedCatalogue)");
    PackWell();

    const Ref<Object> catalogue = resources::Load<Object>("Grouped");
    ASSERT_TRUE(catalogue);
    std::map<std::string, std::vector<std::string>> groups;
    const NamedReferences& table = *catalogue->GetComponent<NamedReferences>();
    for (const std::string& group : table.GetAll()) groups[group] = table.Get<NamedReferences>(group)->GetAll();
    // Within a group the ids are in the order of their numbers, so "9" stands before "10". The map
    // sorts the groups themselves, so their order is checked separately below.
    EXPECT_EQ(groups, (std::map<std::string, std::vector<std::string>>{{"Hair", {"100100"}},
                                                                       {"Main", {"91"}},
                                                                       {"background", {"9", "10"}},
                                                                       {"common", {"20"}},
                                                                       {"home", {"11", "12"}},
                                                                       {"monster", {"105000"}},
                                                                       {"player", {"100000"}},
                                                                       {"shop", {"13"}}}));
    // First the groups named after files, by name, then the kinds in their fixed order.
    EXPECT_THAT(table.GetAll(),
                ElementsAre("home", "shop", "player", "Hair", "monster", "background", "common", "Main"));
    EXPECT_EQ(table.Get<NamedReferences>("home")->Get<Item>("12")->assetId, 12);
}

}  // namespace
}  // namespace rt::pack
