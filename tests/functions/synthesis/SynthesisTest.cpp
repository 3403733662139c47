/*
 * Checks the combination tables by themselves, then the drops that use them in a room, and last
 * the effect shown while eating. The table tests call Build on a manager of their own and query it
 * directly. The room fixture fills one manager with fixed rows, and its tests drop units through
 * SynthesisAction and look at which units are still live, where they stand and whether the puff is
 * shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../FunctionTest.h"
#include "framework/fx/EffectsManager.h"
#include "framework/fx/FxNames.h"
#include "functions/helpers/ActionCase.h"
#include "functions/synthesis/SynthesisAction.h"
#include "functions/synthesis/SynthesisManager.h"
#include "interaction/drag/ObjectDragRealComponent.h"

namespace rt {
namespace {

using namespace fixture;

/// Asset ids of the combination tables: a bun and a sausage make a hot dog, raw dough counts as a bun, and a cake
/// is a finished food with no combination.
constexpr std::int64_t kBun = kBowl;
constexpr std::int64_t kSausage = kCup;
constexpr std::int64_t kHotDog = 1300;
constexpr std::int64_t kDough = 1301;
constexpr std::int64_t kCake = 1302;
constexpr std::int64_t kSoup = 1303;  ///< What a cake with a sausage would make, but it has no template.

// The rows hold int while asset ids are 64 bits wide, so ids used here must fit in an int.
SynthesisConfig Combination(std::int64_t a, std::int64_t b, std::int64_t result) {
    SynthesisConfig row;
    row.unitA = static_cast<int>(a);
    row.unitB = static_cast<int>(b);
    row.result = static_cast<int>(result);
    return row;
}

Stock2FinishedProduct Ingredient(std::int64_t source, std::int64_t result) {
    Stock2FinishedProduct row;
    row.source = static_cast<int>(source);
    row.result = static_cast<int>(result);
    return row;
}

/// The tables alone, filled by the test rather than from the configuration.
class SynthesisTable : public EngineTest {
protected:
    // The holder is made inactive before the manager is added, so that the component does not wake
    // and Build alone fills the tables. Each call gives a fresh manager on a holder of its own.
    SynthesisManager& NewTables() {
        Object& holder = Object::Create("tables");
        holder.SetActive(false);
        return holder.AddComponent<SynthesisManager>();
    }
};

TEST_F(SynthesisTable, AnswersBothOrdersAndCountsRawIngredientsAsTheirFood) {
    SynthesisManager& tables = NewTables();
    // The second ingredient row makes the cake a food that some raw ingredient turns into, as the
    // first does for the bun. That is why bun on cake is an overlap, while the sausage and the
    // soup, which no ingredient row gives, yield nothing on or under another food.
    tables.Build({Combination(kBun, kSausage, kHotDog)}, {Ingredient(kDough, kBun), Ingredient(kDough + 10, kCake)});
    struct Drop {
        std::int64_t dropped, below;
        SynthesisState state;
    };
    for (const Drop drop :
         {Drop{kBun, kSausage, SynthesisState::kCreate}, Drop{kSausage, kBun, SynthesisState::kCreate},
          Drop{kDough, kSausage, SynthesisState::kCreate}, Drop{kSausage, kDough, SynthesisState::kCreate},
          Drop{kBun, kCake, SynthesisState::kOverlap}, Drop{kDough, kCake, SynthesisState::kOverlap},
          Drop{kSausage, kCake, SynthesisState::kNone}, Drop{kBun, kSoup, SynthesisState::kNone}}) {
        // Starts at -1, so the check below also proves that the result is written for kCreate and
        // left alone for the other states.
        std::int64_t result = -1;
        EXPECT_EQ(tables.Synthesis(drop.dropped, drop.below, result), drop.state)
            << drop.dropped << " on " << drop.below;
        EXPECT_EQ(result, drop.state == SynthesisState::kCreate ? kHotDog : -1) << drop.dropped << " on " << drop.below;
    }
    EXPECT_EQ(tables.GetFood(kDough), kBun);
    EXPECT_EQ(tables.GetFood(kSausage), kSausage);
}

// Build takes the combinations before the ingredients and keeps what it stored before the repeated
// key. A bad combination therefore leaves the ingredients unread, and dough is not known as a bun;
// a repeated ingredient leaves its first row in force, so dough still gives a bun and not a cake.
TEST_F(SynthesisTable, ARepeatedKeyStopsTheBuildAtItsRow) {
    struct Case {
        std::string what;
        std::vector<SynthesisConfig> combinations;
        std::vector<Stock2FinishedProduct> stock;
        bool ingredientsKept;
    };
    // A pair is stored under both orders. That makes sausage with bun a repeat of bun with
    // sausage, and makes a cake with a cake collide with itself inside a single row.
    for (const Case& c : std::vector<Case>{{"pair in the other order",
                                            {Combination(kBun, kSausage, kHotDog), Combination(kSausage, kBun, kCake)},
                                            {Ingredient(kDough, kBun)},
                                            false},
                                           {"asset with itself",
                                            {Combination(kBun, kSausage, kHotDog), Combination(kCake, kCake, kSoup)},
                                            {Ingredient(kDough, kBun)},
                                            false},
                                           {"ingredient twice",
                                            {Combination(kBun, kSausage, kHotDog)},
                                            {Ingredient(kDough, kBun), Ingredient(kDough, kCake)},
                                            true}}) {
        SynthesisManager& tables = NewTables();
        EXPECT_ANY_THROW(tables.Build(c.combinations, c.stock)) << c.what;
        // The first combination is sound in each case and must survive the throw.
        std::int64_t result = 0;
        EXPECT_EQ(tables.Synthesis(kBun, kSausage, result), SynthesisState::kCreate) << c.what;
        EXPECT_EQ(tables.GetFood(kDough) == kBun, c.ingredientsKept) << c.what;
    }
}

/// A room with the combination tables and the effect that a combination plays.
class SynthesisDrop : public FunctionTest {
protected:
    static constexpr const char* kPuff = "combine puff";

    // The effects bundle is installed before EffectsManager is awaited, since its template and the
    // puff come from there. The key Effect::kCombine leads to a template named kPuff, which is the
    // name that CountShown looks for.
    SynthesisDrop() {
        BundleWriter effects;
        effects.Add("skeleton:puff", {{"animations", {{{"name", "pop"}, {"seconds", 1}}}}});
        effects.Add(
            "template:puff",
            {{"name", kPuff}, {"components", {{{"class", "SkeletonAnimation"}, {"skeleton", "skeleton:puff"}}}}});
        effects.Add(
            "template:EffectsManager",
            {{"name", "EffectsManager"},
             {"components",
              {{{"class", "NamedReferences"}, {"data", {{{"key", Effect::kCombine}, {"value", "template:puff"}}}}}}}});
        Install("effectsmanager.vbundle", effects.List("EffectsManager", "template:EffectsManager").Bytes());
        // The soup gets no template here although a combination below names it as its result; the
        // test of a dish that cannot be made rests on that.
        for (const std::int64_t id : {kHotDog, kCake}) {
            UnitsAll::Inst->AllGame[id] = MakeTemplate(id, ItemType::kFood, {1, 0.4f});
        }

        LoadCases({});
        Await(Game::Scene().AddComponent<EffectsManager>().OnAwake());
        Game::Scene().AddComponent<ActionCase>();
        tables = Game::Scene().AddComponent<SynthesisManager>();
        tables->Build({Combination(kBun, kSausage, kHotDog), Combination(kCake, kSausage, kSoup)},
                      {Ingredient(kDough, kBun), Ingredient(kDough + 10, kCake)});
        action = Game::Scene().AddComponent<SynthesisAction>();
    }

    bool Drop(Unit& unit) { return action->OnExecute(unit, InputState::kDragEnd); }
    // A unit is live while the manager still finds it under its entity's engine id.
    bool IsLive(const Unit& unit) const { return static_cast<bool>(manager->Get(unit.Entity().EngineId())); }
    int CountLive(std::int64_t id) const {
        int count = 0;
        for (const Ref<Unit>& unit : manager->GetAll()) count += unit->GetItem()->assetId == id;
        return count;
    }
    // Walks the whole current scene and counts an object only when it and its parents are active,
    // so an effect that is hidden but kept does not count.
    static int CountShown(std::string_view name) {
        int count = 0;
        for (const Ref<Object>& object : Scene::Current().Root().Subtree()) {
            count += object->Name() == name && object->IsActiveInHierarchy();
        }
        return count;
    }

    Ref<SynthesisManager> tables;
    Ref<SynthesisAction> action;
};

// The partner's place is told from the dropped unit's by its numbers: the bun is at (3.2, 0.1) and
// the sausage at (3, 0), and the dish must appear at the bun's.
TEST_F(SynthesisDrop, TwoIngredientsMakeTheirDishWhereThePartnerStood) {
    Unit& sausage = Place(kSausage, {3, 0, 0});
    Unit& bun = Place(kBun, {3.2f, 0.1f, 0});

    EXPECT_TRUE(Drop(sausage));
    EXPECT_FALSE(IsLive(sausage));
    EXPECT_FALSE(IsLive(bun));
    const Ref<Unit> hotDog = manager->GetUnitByAsset(kHotDog);
    ASSERT_TRUE(hotDog);
    EXPECT_EQ(hotDog->Entity().Parent(), &GameObjectRoot::RootScene());
    EXPECT_FLOAT_EQ(hotDog->Position().x, 3.2f);
    EXPECT_FLOAT_EQ(hotDog->Position().y, 0.1f);
    EXPECT_TRUE(hotDog->GetComponent<ObjectDragRealComponent>()) << "the dish is set up to be dragged on";
    EXPECT_EQ(CountShown(kPuff), 1);
}

// Bun and cake have no combination but are both foods, so neither is used up. The bun takes the
// cake's parent, the tray's surface, and its x goes from -1.6 to the cake's -2. The puff plays
// here too.
TEST_F(SynthesisDrop, AFoodLaidOnAnotherFoodGoesWhereItStands) {
    Unit& tray = Place(kTray, {-2, 0, 0});
    Unit& cake = Place(kCake, {-2, 0.5f, 0});
    cake.Entity().SetParent(SurfaceOf(tray).Entity());
    Unit& bun = Place(kBun, {-1.6f, 0.6f, 0});

    EXPECT_TRUE(Drop(bun));
    EXPECT_TRUE(IsLive(bun));
    EXPECT_TRUE(IsLive(cake));
    EXPECT_EQ(bun.Entity().Parent(), cake.Entity().Parent());
    EXPECT_FLOAT_EQ(bun.Position().x, -2);
    EXPECT_EQ(CountShown(kPuff), 1);
}

TEST_F(SynthesisDrop, NothingCombinesWithWhatTheUnitCarriesOrIntoADishWithoutATemplate) {
    // A tray that carries a bun is dropped on nothing else; the bun is not its partner.
    Unit& tray = Place(kTray, {0, 0, 0});
    Unit& carried = Place(kBun, {0, 0.3f, 0});
    carried.Entity().SetParent(SurfaceOf(tray).Entity());
    // Stands at the very spot of the bun and would make a hot dog with it, so only its place below
    // the bun in the hierarchy rules it out.
    Unit& sausage = Place(kSausage, {0, 0.3f, 0});
    sausage.Entity().SetParent(carried.Entity());
    EXPECT_FALSE(Drop(carried)) << "the bun carries the sausage it would combine with";
    EXPECT_TRUE(IsLive(carried));
    EXPECT_TRUE(IsLive(sausage));

    // A cake and a sausage would make soup, which has no template: both stay.
    Unit& cake = Place(kCake, {4, 0, 0});
    Unit& other = Place(kSausage, {4.1f, 0, 0});
    EXPECT_FALSE(Drop(other));
    EXPECT_TRUE(IsLive(cake));
    EXPECT_TRUE(IsLive(other));
    EXPECT_EQ(CountLive(kHotDog), 0);
    EXPECT_EQ(CountShown(kPuff), 0);
}

TEST_F(SynthesisDrop, OnlyADropIsHandledAndAUnitThatCannotBeDraggedIsConsumed) {
    Unit& sausage = Place(kSausage, {3, 0, 0});
    Unit& bun = Place(kBun, {3, 0, 0});
    // The two units overlap and would combine on a drop, yet a drag in progress returns true and
    // leaves both as they are.
    EXPECT_TRUE(action->OnExecute(sausage, InputState::kDrag));
    // Without its drag component the bun's drop still returns true, but no hot dog is made from
    // the pair.
    DestroyNow(bun.GetComponent<ObjectDragRealComponent>());
    EXPECT_TRUE(Drop(bun));
    EXPECT_TRUE(IsLive(sausage));
    EXPECT_TRUE(IsLive(bun));
    EXPECT_EQ(CountShown(kPuff), 0);
}

TEST_F(SynthesisDrop, AnEatingEffectPlaysForItsTimeAndIsNotRestartedWhilePlaying) {
    constexpr std::int64_t kEater = 1310;
    Object& eater = MakeTemplate(kEater, ItemType::kCharacter, {1, 1});
    Object& effect = Object::Create("eating", eater);
    effect.AddComponent<SkeletonAnimation>().skeleton =
        fixture::LoadAsset<SkeletonData>(R"({"animations": [{"name": "chew", "seconds": 0.5}]})");
    eater.AddComponent<FunctionSprite>();
    UnitsAll::Inst->AllGame[kEater] = eater;
    Unit& unit = Place(kEater);
    // Nothing in the test assigns Effect; the placed unit's FunctionSprite must already have it,
    // with its skeleton not yet shown.
    const Ref<SkeletonAnimation> skeleton =
        unit.GetComponent<FunctionSprite>()->Effect->GetComponent<SkeletonAnimation>();
    ASSERT_FALSE(skeleton->IsActiveAndEnabled());

    action->EatEffectPlay(unit, 2, true);
    EXPECT_TRUE(skeleton->IsActiveAndEnabled());
    EXPECT_EQ(skeleton->Current(0)->name, "chew");
    EXPECT_FLOAT_EQ(skeleton->timeScale, 2);
    RunSeconds(1);
    // Comes one second into the first effect. It asks for 0.5, so a restart would show in
    // timeScale; the further 1.1 seconds bring the total to 2.1, just past the two that the effect
    // lasts.
    action->EatEffectPlay(unit, 0.5f, true);
    EXPECT_FLOAT_EQ(skeleton->timeScale, 2) << "a playing effect is left as it is";
    RunSeconds(1.1f);
    EXPECT_FALSE(skeleton->IsActiveAndEnabled()) << "hidden after its two seconds";
}

}  // namespace
}  // namespace rt
