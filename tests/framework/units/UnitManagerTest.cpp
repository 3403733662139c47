/*
 * Exercises the life of a unit from catalogue template through manager to pool, and the searches
 * over units and templates. Each test starts from a scene whose catalogue lists three templates;
 * the manager makes units from these by asset id, and removing a unit sends it back to a pool for
 * the next request. The manager finds a placed unit by its own engine id and by that of its touch
 * collider, and the two are dropped at different times. Tests of the catalogue alone build a
 * second one with the ids they need.
 */
#include <gmock/gmock.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "framework/assets/NamedReferences.h"
#include "framework/core/Game.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "framework/units/UnitsAll.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

constexpr std::int64_t kCup = 1200, kPlate = 1201, kLamp = 1202;

/// A scene with a catalogue of three small templates and the unit manager, as start-up leaves them.
class UnitManagerTest : public EngineTest {
protected:
    UnitManagerTest() {
        Object& group = Scene::Current().NewTemplate("All");
        NamedReferences& table = group.AddComponent<NamedReferences>();
        for (const std::int64_t id : {kCup, kPlate, kLamp})
            table.data.push_back({std::to_string(id), &MakeTemplate(id)});
        Object& units = Scene::Current().NewTemplate("Units");
        units.AddComponent<NamedReferences>().data.push_back({"All", &group});
        Object& scene = Object::Create("Init");
        // Units has to be set before the catalogue becomes active, so the holder stays inactive
        // while the component is added.
        scene.SetActive(false);
        scene.AddComponent<UnitsAll>().Units = units;
        scene.SetActive(true);
        manager = Game::Scene().AddComponent<UnitManager>();
    }

    // Builds root, sprite and drag as a chain, and names the last two in the root's
    // NamedReferences. DragId relies on this nesting through its path "sprite/drag".
    Object& MakeTemplate(std::int64_t id) {
        Object& root = Scene::Current().NewTemplate("unit-" + std::to_string(id));
        root.AddComponent<Item>().assetId = id;
        // The lamp is the one template that takes no touch, which the test of Init depends on.
        root.AddComponent<ItemStateComponent>().isNotTouch = id == kLamp;
        root.SetLocalScale({1, 1, 1});
        Object& sprite = Object::Create("sprite", root);
        sprite.AddComponent<SpriteRenderer>();
        Object& drag = Object::Create("drag", sprite);
        drag.AddComponent<BoxCollider2D>().SetSize({0.6f, 0.4f});
        NamedReferences& parts = root.AddComponent<NamedReferences>();
        parts.data.push_back({"sprite", &sprite});
        parts.data.push_back({"drag", &drag});
        return root;
    }

    /// Creates a unit and places it in the room, as a room loader does.
    Unit& Place(std::int64_t id) {
        // Id stays 0 until the unit has been active, so tests that look a unit up by id go through
        // Place rather than call Create alone.
        const Ref<Unit> unit = manager->Create(id);
        unit->Init(true);
        unit->Entity().SetParent(GameObjectRoot::RootScene());
        return *unit;
    }

    /// A catalogue of its own, whose one group lists templates of these ids in this order.
    Ref<UnitsAll> Catalogue(std::initializer_list<std::int64_t> ids) {
        Object& group = Scene::Current().NewTemplate("Listed");
        NamedReferences& table = group.AddComponent<NamedReferences>();
        for (const std::int64_t id : ids) table.data.push_back({std::to_string(id), &MakeTemplate(id)});
        Object& units = Scene::Current().NewTemplate("Units");
        units.AddComponent<NamedReferences>().data.push_back({"Listed", &group});
        Object& holder = Object::Create("catalogue");
        holder.SetActive(false);
        const Ref<UnitsAll> catalogue = holder.AddComponent<UnitsAll>();
        catalogue->Units = units;
        holder.SetActive(true);
        return catalogue;
    }

    static int DragId(Unit& unit) { return unit.Entity().Find("sprite/drag")->EngineId(); }

    Ref<UnitManager> manager;
};

TEST_F(UnitManagerTest, ARecycledUnitComesBackAsItsTemplateMadeIt) {
    Unit& cup = Place(kCup);
    const int id = cup.Entity().EngineId(), dragId = DragId(cup);
    EXPECT_EQ(cup.Id, id);
    EXPECT_EQ(cup.Entity().Name(), fmt::format("{}-{}-c", kCup, id));
    EXPECT_EQ(manager->Get(dragId), Ref(cup));

    // Both changes would show on the next cup if recycling did not undo them.
    cup.SetLocalScale({0, 0, 0});
    cup.Entity().SetLocalEulerAngles({0, 0, 30});
    manager->Remove(cup);
    EXPECT_FALSE(manager->Get(id));
    EXPECT_EQ(manager->Get(dragId), Ref(cup)) << "a collider stays registered until the room is cleared";
    EXPECT_FALSE(cup.Entity().IsActiveInHierarchy());

    Unit& again = Place(kCup);
    // The same engine id shows that the pool gave back the old object instead of a new one.
    EXPECT_EQ(again.Entity().EngineId(), id);
    EXPECT_EQ(again.Entity().Name(), fmt::format("{}-{}-c", kCup, id));
    EXPECT_TRUE(Near(again.LocalScale(), {1, 1, 1}));
    EXPECT_TRUE(Near(again.Entity().LocalEulerAngles(), {0, 0, 0}));
}

TEST_F(UnitManagerTest, AnUnknownAssetGivesNothingAndChangesNothing) {
    Place(kCup);
    EXPECT_FALSE(manager->Create(99));
    EXPECT_EQ(CountLogged(log::Level::kError, "create error: Failed to create a unit 99"), 1);
    EXPECT_EQ(manager->GetAll().size(), 1u);
    // Create logs the message and returns nothing, while GetUnitSprit fails with the same text.
    EXPECT_THAT(FailureOf([&] { manager->GetUnitSprit(99); }), "create error: Failed to create a unit 99");
}

TEST_F(UnitManagerTest, AUnitThatWasNeverPlacedCanStillBeRemoved) {
    const Ref<Unit> plate = manager->Create(kPlate);
    EXPECT_EQ(plate->Id, 0) << "it has not been active yet";
    manager->Remove(*plate);
    EXPECT_TRUE(manager->GetAll().empty());
    EXPECT_EQ(manager->Create(kPlate), plate) << "it went back to its pool";
}

TEST_F(UnitManagerTest, SearchesByAssetGoOnPastDestroyedUnits) {
    Unit& first = Place(kCup);
    Unit& plate = Place(kPlate);
    Unit& second = Place(kCup);
    EXPECT_EQ(manager->GetUnitByAsset(kCup), Ref(first));
    // The object goes without a call to Remove, so the search has to pass over whatever the
    // manager still holds for it.
    DestroyNow(first.Entity());
    EXPECT_EQ(manager->GetUnitByAsset(kCup), Ref(second));
    EXPECT_EQ(manager->GetUnitByAsset(kPlate), Ref(plate));
    EXPECT_FALSE(manager->GetUnitByAsset(kLamp));
}

TEST_F(UnitManagerTest, InitSetsWhetherATouchableUnitCanBeDragged) {
    Unit& cup = Place(kCup);
    EXPECT_TRUE(cup.stateComponent->isSceneDrag);
    cup.Init(false);
    EXPECT_FALSE(cup.stateComponent->isSceneDrag);

    const Ref<Unit> lamp = manager->Create(kLamp);
    // It is set before Init(false), the call that switched it off for the cup, so an unconditional
    // write would show.
    lamp->GetComponent<ItemStateComponent>()->isSceneDrag = true;
    lamp->Init(false);
    EXPECT_TRUE(lamp->stateComponent->isSceneDrag) << "a unit that takes no touch keeps what it was given";
}

TEST_F(UnitManagerTest, ClearingRecyclesEveryUnitAndDropsEveryPool) {
    Unit& cup = Place(kCup);
    const int dragId = DragId(cup);
    // This Ref turns empty once the object is destroyed, which tells destruction apart from a mere
    // return to the pool.
    const Ref<Object> cupObject = cup.Entity();
    Place(kPlate);
    Await(manager->Clear());
    RunFrames();
    EXPECT_TRUE(manager->GetAll().empty());
    // Remove leaves a collider's id registered; clearing is what drops it.
    EXPECT_FALSE(manager->Get(dragId));
    EXPECT_FALSE(cupObject) << "the pools destroyed their instances";
    EXPECT_EQ(GameObjectPool::HideParent().ChildCount(), 0);
    EXPECT_TRUE(manager->Create(kCup)) << "the catalogue makes a new pool";
}

TEST_F(UnitManagerTest, TheCatalogueTakesIdsFromZeroTo300000) {
    // 300000 is the last id accepted and 300001 the first refused, so both ends of the range are
    // inclusive.
    const Ref<UnitsAll> catalogue = Catalogue({0, 300000, 300001});
    Ref<Object> found;
    EXPECT_TRUE(catalogue->GetGame(0, found));
    EXPECT_TRUE(catalogue->GetGame(300000, found));
    EXPECT_FALSE(catalogue->GetGame(300001, found));
}

TEST_F(UnitManagerTest, APictureNamesTheFirstTemplateListedThatShowsIt) {
    constexpr std::int64_t kRedHat = 1300, kSpareHat = 1250;
    const Ref<UnitsAll> catalogue = Catalogue({kRedHat, kSpareHat, kCup});
    Sprite& hat = Sprite::Create(Texture::Create(Bitmap(4, 4)), {40, 40});
    for (const std::int64_t id : {kRedHat, kSpareHat}) {
        Ref<Object> found;
        // GetGame hands out the template itself, so the picture set here is what HadGame later
        // finds.
        catalogue->GetGame(id, found);
        found->Find("sprite")->GetComponent<SpriteRenderer>()->sprite = hat;
    }
    std::int64_t id = 0;
    EXPECT_TRUE(catalogue->HadGame(hat, id));
    EXPECT_EQ(id, kRedHat) << "listed first, though its id is the higher";
    // A second picture made in the same way does not match: the object counts, not its look. The
    // miss also replaces the id found before with -1.
    EXPECT_FALSE(catalogue->HadGame(Sprite::Create(Texture::Create(Bitmap(4, 4)), {40, 40}), id));
    EXPECT_EQ(id, -1);
}

}  // namespace
}  // namespace rt
