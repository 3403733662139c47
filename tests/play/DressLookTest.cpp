/*
 * Checks the outfit table place by place, and draws sheets of characters in outfits, garments,
 * hats, masks and glasses to be looked over. The fixture builds a scene with the unit manager and
 * the dress table; a test then places units in it, dresses them, runs frames and shoots a picture.
 * The room is emptied between sheets because the sheets of one test share a scene. The table test
 * compares data, while the drawing tests ask of their pictures only that the last one has a width.
 */
#include <gmock/gmock.h>

#include <set>
#include <string>

#include "app/Boot.h"
#include "app/Types.h"
#include "engine/assets/Resources.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/assets/BundleHelper.h"
#include "framework/assets/NamedReferences.h"
#include "framework/assets/ResourcesComponent.h"
#include "framework/config/ConfigComponent.h"
#include "framework/fx/EffectsManager.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "framework/units/UnitsAll.h"
#include "interaction/characters/BodyParts.h"
#include "interaction/characters/HandComponent.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/dress/DressConfigComponent.h"
#include "interaction/dress/ReplacementClothingComponent.h"
#include "interaction/surfaces/UnitParts.h"
#include "interaction/touch/MouseEvent.h"
#include "support/RenderTest.h"

namespace rt {
namespace {

constexpr int kPlaces = 262;     ///< The dress table reaches the prisoner's outfit at 261.
// With kCuts places from here on, the cuts test wears places 98 to 121.
constexpr int kFirstExtra = 98;  ///< The places after the characters' own outfits.
constexpr int kCuts = 24;        ///< The extra outfits step through the cuts in this many places.
// A garment's id is its base plus the place in the table, so place 103 hangs as 102103 and lies
// folded as 103103.
constexpr std::int64_t kHanging = 102000, kFolded = 103000;
constexpr std::int64_t kDoctor = 100000, kBoy = 100006, kGranny = 100035, kChef = 100005, kMessyBoy = 100013;
// Each kind is numbered without gaps from its first id: hats 104000 to 104011, masks 104100 to
// 104105, glasses 104200 to 104205.
constexpr std::int64_t kFirstHat = 104000, kFirstMask = 104100, kFirstGlasses = 104200;
constexpr int kHats = 12, kMasks = 6, kGlasses = 6;
constexpr std::int64_t kApple = 10200, kCup = 10109;
constexpr Color kCream{1, 0.957f, 0.878f, 1};

/// The shipped cast and dress table, set up as start-up and a room loader set them up, before the cream of the
/// standard sheets.
class DressLookTest : public RenderTest {
protected:
    DressLookTest() {
        engine->Settings().packagedDataDir = FindPackagedData();
        RegisterTypes(TypeRegistry::Current());
        Game::Scene().AddComponent<ResourcesComponent>();
        Await(BundleHelper::DownloadBundle());
        Await(Game::Scene().AddComponent<EffectsManager>().OnAwake());
        Await(Game::Scene().AddComponent<ConfigComponent>().OnAwake());
        const Ref<Object> layout = resources::Load<Object>(std::string(resources::kSceneFolder) + "Init");
        Object& catalogue = Object::Create("UnitsAll");
        // The holder stays inactive until its Units are filled in, so whatever runs on activation
        // finds the list complete.
        catalogue.SetActive(false);
        catalogue.AddComponent<UnitsAll>().Units = layout->GetComponentInChildren<UnitsAll>(Inactive::kInclude)->Units;
        catalogue.SetActive(true);
        manager = Game::Scene().AddComponent<UnitManager>();
        table = Game::Scene().AddComponent<DressConfigComponent>();
        // Awaited here so that the rows are there before a test indexes the table.
        Await(table->OnAwake());
        AddCamera().background = kCream;
    }

    // Creates a unit and stands it in the root scene. The position is set after the parent, so the
    // change of parent cannot disturb it. Only units with a PlayerComponent get the time value;
    // garments and other things pass through without it.
    Unit& Place(std::int64_t id, Vec2 at) {
        const Ref<Unit> unit = manager->Create(id);
        unit->Init(true);
        unit->Entity().SetParent(GameObjectRoot::RootScene());
        unit->SetPosition({at, 0});
        if (const Ref<PlayerComponent> player = unit->GetComponent<PlayerComponent>()) player->time = 1000;
        return *unit;
    }

    /// The character in the outfit at that place.
    Unit& Dressed(std::int64_t id, int place, Vec2 at) {
        Unit& character = Place(id, at);
        const DressConfig& row = (*table)[place];
        // The place only picks the row. The clothing component is given the row's own Id, with
        // textures looked up from that same row, so the two cannot disagree. The character must
        // have a ReplacementClothingComponent, as the result is used unchecked.
        character.GetComponent<ReplacementClothingComponent>()->UpdateTo(row.Id, table->GetTextures(row));
        return character;
    }

    /// Lays out one unit of each template in rows, `perRow` to a row, from the top left of the screen.
    void Sheet(const std::vector<std::int64_t>& ids, int perRow, Vec2 spacing, float top) {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // Centres each row on x = 0. With 10 to a row and a spacing of 1.3 the columns run
            // from -5.85 to 5.85; item 25 falls in column 5 of row 2, at x = 0.65.
            const float x = (float(i % perRow) - (perRow - 1) / 2.0f) * spacing.x;
            Place(ids[i], {x, top - float(i / perRow) * spacing.y});
        }
    }

    // Frames are run after the removals so that the next sheet begins in a room already updated
    // without the old units.
    void ClearRoom() {
        for (const Ref<Unit>& unit : manager->GetAll()) manager->Remove(*unit);
        RunFrames();
    }

    Ref<UnitManager> manager;
    Ref<DressConfigComponent> table;
};

TEST_F(DressLookTest, EveryPlaceUpToThePrisonersHasAnOutfitWithBothGarments) {
    ASSERT_EQ(table->dressConfigs.size(), kPlaces);
    std::set<std::string> looks;
    for (int place = 0; place < kPlaces; ++place) {
        SCOPED_TRACE(place);
        const DressConfig& row = (*table)[place];
        // The last three digits of a row's Id are its place, which holds as long as there are no
        // more than 1000 places.
        EXPECT_EQ(row.Id % 1000, place);
        const OutfitPictures pictures = table->GetTextures(row);
        EXPECT_TRUE(pictures.body && pictures.foot && pictures.curveFoot);
        // Hand pictures are optional, but the straight and the curved one come together or not at
        // all.
        EXPECT_EQ(static_cast<bool>(pictures.hand), static_cast<bool>(pictures.curveHand));
        // An outfit's look is the joined names of its body, foot and hand pictures, with nothing
        // added when it has no hand picture. The set drops repeats, so it reaches 262 only if no
        // two places share a look.
        looks.insert(pictures.body->Name() + pictures.foot->Name() + (pictures.hand ? pictures.hand->Name() : ""));
        for (const auto& [form, type] :
             {std::pair{row.hitch, ItemType::kHangingGarment}, {row.fold, ItemType::kFoldedGarment}}) {
            Unit& garment = Place(form, {0, 0});
            EXPECT_EQ(unit_parts::TypeOf(garment), type);
            const DressConfig* found = table->IdToConfig(form);
            // A garment that leads to no row is compared as 0, so the check reports it instead of
            // reading through a null pointer.
            EXPECT_EQ(found ? found->Id : 0, row.Id);
            manager->Remove(garment);
        }
    }
    EXPECT_EQ(looks.size(), kPlaces) << "no two outfits alike";
    EXPECT_EQ(CountLogged(log::Level::kError, ""), 0);
}

TEST_F(DressLookTest, EveryCutWornByAGrownUpAndAChild) {
    // One outfit of each cut, a grown-up above and a child below.
    for (int cut = 0; cut < kCuts; ++cut) {
        // Two rows of twelve: cut 13 is column 1 of the second row, at x = -4.95 and y = -3.3.
        // Even cuts go to the doctor and odd ones to the granny.
        const int column = cut % 12;
        const float x = (float(column) - 5.5f) * 1.1f;
        const float y = cut < 12 ? 0.6f : -3.3f;
        Dressed(cut % 2 == 0 ? kDoctor : kGranny, kFirstExtra + cut, {x, y});
    }
    RunFrames();
    Shoot();
    // The grown-ups go before the boy is placed, so his 24 outfits fill a sheet of their own at
    // the same columns.
    ClearRoom();
    for (int cut = 0; cut < kCuts; ++cut) {
        const int column = cut % 12;
        Dressed(kBoy, kFirstExtra + cut, {(float(column) - 5.5f) * 1.1f, cut < 12 ? 0.9f : -2.9f});
    }
    RunFrames();
    Shoot();
    EXPECT_GT(shot.width, 0);
}

TEST_F(DressLookTest, TheGarmentsHangingAndFolded) {
    std::vector<std::int64_t> ids;
    for (int place = 0; place < kPlaces; ++place) ids.push_back(kHanging + place);
    constexpr int kPerSheet = 40;
    // 262 garments at 40 to a sheet make seven sheets. The last starts at 240 and holds 22, which
    // is why the end of the range is capped at the size of the list.
    for (std::size_t from = 0; from < ids.size(); from += kPerSheet) {
        Sheet({ids.begin() + from, ids.begin() + std::min(ids.size(), from + kPerSheet)}, 10, {1.3f, 1.75f}, 2.2f);
        RunFrames();
        Shoot();
        ClearRoom();
    }
    // Every folded garment, a third of them on each sheet.
    for (int first = 0; first < 3; ++first) {
        ids.clear();
        // Steps of three from 0, 1 and 2 give sheets of 88, 87 and 87 garments, so each place is
        // drawn exactly once.
        for (int place = first; place < kPlaces; place += 3) ids.push_back(kFolded + place);
        Sheet(ids, 15, {0.86f, 0.62f}, 3.1f);
        RunFrames();
        Shoot();
        ClearRoom();
    }
    EXPECT_GT(shot.width, 0);
}

TEST_F(DressLookTest, HatsMasksAndGlassesOnAGrownUpAndAChild) {
    // Puts an item on a character by its type: 30 goes to the head, 31 over the face, 32 to the
    // eyes, and other types are ignored. The item has to be a live unit for the setter to take;
    // afterwards it is removed so that it does not show in the picture at the origin.
    const auto wear = [&](Unit& character, std::int64_t item) {
        ReplacementClothingComponent& clothes = *character.GetComponent<ReplacementClothingComponent>();
        Unit& worn = Place(item, {0, 0});
        const std::int64_t kind = unit_parts::TypeOf(worn);
        if (kind == 30) clothes.SetHeadgear(worn);
        if (kind == 31) clothes.SetFaceMask(worn);
        if (kind == 32) clothes.SetBlinder(worn);
        manager->Remove(worn);
    };
    std::vector<std::int64_t> items;
    for (int i = 0; i < kHats; ++i) items.push_back(kFirstHat + i);
    for (int i = 0; i < kMasks; ++i) items.push_back(kFirstMask + i);
    for (int i = 0; i < kGlasses; ++i) items.push_back(kFirstGlasses + i);
    for (const std::int64_t id : {kDoctor, kBoy}) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const int column = static_cast<int>(i % 12);
            // Whole-number division, made before the cast: the 12 hats fill row 0, and the 6 masks
            // and 6 glasses share row 1.
            const float row = static_cast<float>(i / 12);
            wear(Place(id, {(float(column) - 5.5f) * 1.1f,
                            (id == kDoctor ? 0.4f : 0.9f) - row * (id == kDoctor ? 3.6f : 3.2f)}),
                 items[i]);
        }
        RunFrames();
        Shoot();
        ClearRoom();
    }
    // What a character wears from the start is the item it looks like, and comes off as one.
    Unit& chef = Place(kChef, {0, 0});
    EXPECT_EQ(chef.GetComponent<ReplacementClothingComponent>()->headgearID, kFirstHat);
    EXPECT_TRUE(chef.GetComponent<NamedReferences>()->Get<MouseEvent>("_hat"));
    manager->Remove(chef);

    // And held, sitting and asleep in a hat and glasses.
    for (const auto& [id, y] : std::vector<std::pair<std::int64_t, float>>{{kChef, 0.6f}, {kMessyBoy, -3}}) {
        Unit& holding = Place(id, {-3, y});
        for (const auto& [thing, hand] :
             std::vector<std::pair<std::int64_t, std::string_view>>{{kApple, Hand::kLeft}, {kCup, Hand::kRight}}) {
            // Made without Place, because its parent is to be the hand it is added to and not the
            // root scene.
            const Ref<Unit> held = manager->Create(thing);
            held->Init(true);
            holding.GetComponent<PlayerComponent>()->SetDrag(hand);
            holding.GetComponent<HandComponent>()->AddToPlatform(*held, hand);
        }
        wear(holding, kFirstGlasses);
        Unit& seated = Place(id, {0, y});
        seated.GetComponent<PlayerComponent>()->SetSit();
        wear(seated, kFirstHat + 6);
        // The test turns the sleeper on its side itself, apart from SetSleep, and raises it by
        // 0.45 above the line the other two stand on.
        Unit& sleeper = Place(id, {3.5f, y + 0.45f});
        sleeper.Entity().SetLocalEulerAngles({0, 0, 90});
        sleeper.GetComponent<PlayerComponent>()->SetSleep(true);
        wear(sleeper, kFirstMask + 1);
    }
    RunFrames(20);
    Shoot();
    EXPECT_GT(shot.width, 0);
}

}  // namespace
}  // namespace rt
