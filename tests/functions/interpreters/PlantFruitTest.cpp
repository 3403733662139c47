/*
 * Follows a plant from seed to fruit and checks picking, clearing away, and the planter's full
 * mark. The rows link the stages by id, and each stage's template has the animation it plays when
 * it leaves. Units come into the room either with their cases, through PlaceWithCases or SetUp, or
 * bare through Place, and several tests depend on that difference. Fruit is picked by pressing the
 * plant's child points, which react only once a case has armed them.
 */
#include "PairTest.h"
#include "functions/cases/FunctionComponent.h"
#include "functions/devices/MustonComponent.h"
#include "functions/helpers/FunctionReferenceTable.h"
#include "interaction/touch/MouseEvent.h"
#include "interaction/touch/TouchEvent.h"

namespace rt {
namespace {

using namespace fixture;

constexpr std::int64_t kTomatoPlant = 1502, kStrawberryPlant = 5913, kFlowering = 1134, kSprout = 2031;
constexpr std::int64_t kTomato = 2020, kPlanter = 2021, kSeeds = 1212, kCan = 2022, kStump = 2023;

/// A ripe plant with three fruit parts, the stage before it and a sprout, a planter, seeds and a watering can.
class PlantFruitTest : public PairTest {
protected:
    PlantFruitTest() {
        for (const std::int64_t id : {kTomato, kSeeds, kCan, kStump}) Template(id);
        Template(kPlanter, 0, {2, 1});
        for (const std::int64_t id : {kTomatoPlant, kStrawberryPlant}) {
            WithAnimations(Template(id), "xiaoshi");
            // WithAnimations has already added the presentation data. Presentation reuses that
            // component, so the three points join it and no second one is made.
            Presentation(TemplateOf(id), {{-0.3f, 0.6f, 0}, {0.3f, 0.8f, 0}, {0, 1, 0}});
        }
        WithAnimations(Template(kFlowering), "2-3");
        WithAnimations(Template(kSprout), "1-2");
        // The ids form a chain: seeds 1212 name sprout 2031, which names flowering 1134, which
        // names tomato plant 1502. In "2020&3" the part before the sign is the fruit's id and the
        // part after it how many points are armed.
        Start({Row(kTomatoPlant, "3062", "2020&3", "0"), Row(kStrawberryPlant, "3062", "2020&2", "0"),
               Row(kFlowering, "4058", "1502", "0"), Row(kSprout, "4058", "1134", "0"), Row(kPlanter, "4060", "0", "0"),
               Row(kSeeds, "5061", "2031", "0"), Row(kCan, "5059", "0", "0")});
        // A picked fruit comes into the finger.
        Game::Scene().AddComponent<TouchEvent>();
    }

    static void WithAnimations(Object& unitTemplate, const char* name) {
        Object& effect = Object::Create("growth", unitTemplate);
        effect.AddComponent<SkeletonAnimation>().skeleton =
            LoadAsset<SkeletonData>(std::string(R"({"animations": [{"name": ")") + name + R"(", "seconds": 1}]})");
        Presentation(unitTemplate);
    }

    /// A unit of the room given its cases as one made during play is.
    Unit& SetUp(std::int64_t id, Vec3 at = Vec3(0)) {
        Unit& unit = Place(id, at);
        functions->InstanGame(unit);
        return unit;
    }

    static std::vector<Ref<Object>>& Fruit(Unit& plant) { return plant.GetComponent<FunctionSprite>()->AllChildGame; }
    static void Press(Object& part) {
        // A part without a relay is passed over silently, so a press alone does not show that the
        // part was armed. The tests count tomatoes for that.
        if (const Ref<MouseEvent> relay = part.GetComponent<MouseEvent>()) relay->MouseDown();
    }
};

TEST_F(PlantFruitTest, FruitIsPickedOneByOneAndTheLastPickClearsThePlantAwayAndFreesItsPlanter) {
    FunctionCompent& planter = PlaceWithCases(kPlanter);
    // Set by hand because this plant was placed, not sown. The last pick must clear it again.
    planter.IsFull = true;
    Unit& plant = SetUp(kTomatoPlant, {0, 0.3f, 0});
    Unit& stump = Place(kStump, {4, 0, 0});
    // The stump starts at x 4, so finding it at the plant's position later shows that it was moved
    // there.
    plant.GetComponent<FunctionCompent>()->SetChangeGame(stump.Entity(), false);
    for (const Ref<Object>& fruit : Fruit(plant)) ASSERT_TRUE(fruit->IsActiveSelf());

    Press(*Fruit(plant)[0]);
    EXPECT_EQ(CountLive(kTomato), 1);
    EXPECT_FALSE(Fruit(plant)[0]->IsActiveSelf());
    Press(*Fruit(plant)[0]);
    EXPECT_EQ(CountLive(kTomato), 1) << "a picked fruit is gone";
    Press(*Fruit(plant)[1]);
    EXPECT_TRUE(planter.IsFull);
    // One entry is left of three after two picks; pressing the first fruit a second time took
    // nothing further off.
    EXPECT_TRUE(plant.GetComponent<FunctionComponent>()->MountGame.size() == 1);

    Press(*Fruit(plant)[2]);
    EXPECT_EQ(CountLive(kTomato), 3);
    EXPECT_FALSE(planter.IsFull) << "the planter takes a new seed";
    EXPECT_TRUE(plant.GetComponent<FunctionCompent>()->IsPlayingOwn()) << "vanishing";
    // The vanishing animation lasts 1 second: the plant is still there at 0.8 and gone at 1.2.
    RunSeconds(0.8f);
    EXPECT_TRUE(IsLive(plant.Entity()));
    RunSeconds(0.4f);
    EXPECT_FALSE(IsLive(plant.Entity()));
    EXPECT_TRUE(stump.Entity().IsActiveSelf());
    EXPECT_TRUE(Near(stump.Position(), {0, 0.3f, 0})) << "in the plant's place";
}

TEST_F(PlantFruitTest, AFruitParameterArmsThePartsItCanAndAMalformedOneArmsNone) {
    struct Example {
        const char* parameter;
        int armed;
    };
    // "2020&5" asks for more than the plant has and arms its three points. "2020" lacks a count,
    // "tomato&2" has no numeric id and "2020&two" no numeric count, so these arm none.
    for (const Example example : {Example{"2020&2", 2}, Example{"2020&5", 3}, Example{"2020", 0},
                                  Example{"tomato&2", 0}, Example{"2020&two", 0}}) {
        // The plant is put together by hand instead of through SetUp, because giving it its cases
        // there could arm the points from the row's own "2020&3" before the example is tried.
        Unit& plant = Place(kTomatoPlant);
        plant.Entity().AddComponent<FunctionComponent>();
        plant.Entity().AddComponent<FunctionCompent>().Initialized(functions->Data.at(kTomatoPlant));
        FunctionReferenceTable::ChackCase(Case::kFruitMounts, example.parameter, plant.Entity(), false);
        int armed = 0;
        for (const Ref<Object>& fruit : Fruit(plant))
            armed += static_cast<bool>(fruit->GetComponent<MustonComponent>());
        EXPECT_EQ(armed, example.armed) << example.parameter;
    }
}

TEST_F(PlantFruitTest, ASownPlantGrowsToFruitLeavingNoSpentStagesBehind) {
    FunctionCompent& planter = PlaceWithCases(kPlanter, {5, 0, 0});
    // The planter's template has no child points, so this one unit gets the point where the seed
    // goes.
    Presentation(planter.Entity(), {{0, 0.5f, 0}});
    Unit& seeds = SetUp(kSeeds);
    Hover(seeds.Entity(), planter.Entity());
    RunFrames(1);
    const Ref<Unit> sprout = manager->GetUnitByAsset(kSprout);
    ASSERT_TRUE(sprout);
    ASSERT_TRUE(sprout->GetComponent<FunctionCompent>()) << "the sprout has its cases";
    // Sowing makes the whole chain at once: the flowering and the ripe plant are live one frame
    // after the hover, long before their turn.
    EXPECT_EQ(CountLive(kFlowering), 1) << "its next stages wait hidden";
    EXPECT_EQ(CountLive(kTomatoPlant), 1);

    Unit& can = SetUp(kCan);
    Hover(can.Entity(), sprout->Entity());
    RunSeconds(1.45f);
    const Ref<Unit> flowering = manager->GetUnitByAsset(kFlowering);
    // A flowering unit has been live since the sowing, so finding one proves nothing. That it is
    // active shows that the sprout has grown.
    ASSERT_TRUE(flowering && flowering->Entity().IsActiveSelf());
    EXPECT_EQ(CountLive(kSprout), 0) << "the spent stage goes";
    Hover(can.Entity(), flowering->Entity());
    RunSeconds(1.1f);
    EXPECT_EQ(CountLive(kFlowering), 0);
    const Ref<Unit> ripe = manager->GetUnitByAsset(kTomatoPlant);
    ASSERT_TRUE(ripe && ripe->Entity().IsActiveSelf());
    for (const Ref<Object>& fruit : Fruit(*ripe)) {
        // Being shown is not enough: the ripe stage was made in advance, and its fruit must also
        // be armed for picking.
        EXPECT_TRUE(fruit->IsActiveSelf() && fruit->GetComponent<MustonComponent>());
    }
}

TEST_F(PlantFruitTest, ARestoredRoomFillsThePlantersUnderStandingPlantsOnly) {
    FunctionCompent& planted = PlaceWithCases(kPlanter);
    FunctionCompent& bare = PlaceWithCases(kPlanter, {5, 0, 0});
    Place(kStrawberryPlant, {0, 0.3f, 0});
    // This plant stands over its planter just as the first one does; being hidden is the one
    // difference, so it alone decides that the planter stays free.
    Place(kStrawberryPlant, {5, 0.3f, 0}).Entity().SetActive(false);
    // Both plants were placed without cases, and this call, which names no unit, handles the room
    // as a whole. The planters are filled by it and not by any sowing.
    functions->InstanGame(true);
    EXPECT_TRUE(planted.IsFull);
    EXPECT_FALSE(bare.IsFull) << "a hidden stage stands nowhere";
}

}  // namespace
}  // namespace rt
