/*
 * Plays pairs of units against each other and checks what changes in the room: seeds sown in a
 * planter, a watered plant giving way to its next stage, a sausage browning on a grill. The
 * fixture's constructor builds the templates and loads the case rows, and each test then places
 * its own units. Hover or DropOn starts a pair, and RunFrames or RunSeconds lets its delayed
 * effects happen, so checks made before and after a wait look at different phases of the same
 * case.
 */
#include "PairTest.h"
#include "engine/anim/ParticleSystem.h"

namespace rt {
namespace {

using namespace fixture;

constexpr std::int64_t kRedbudSeeds = 1214, kPotatoSeeds = 5584, kPlanter = 2001, kSeedling = 2000;
constexpr std::int64_t kWateringCan = 2010, kPlant = 2011, kFruitingPlant = 1502, kStrangePlant = 2012;
constexpr std::int64_t kSausage = 2020, kGrill = 2021;

constexpr Color kBrowned{0.772549f, 0.6426725f, 0.2f, 1};

/// A planter with three points and a bed, seed bags, a plant with its next stage, and a grill with its flames.
class PairPlantsTest : public PairTest {
protected:
    PairPlantsTest() {
        for (const std::int64_t id : {kRedbudSeeds, kPotatoSeeds, kSeedling, kWateringCan, kSausage}) Template(id);
        Object& planter = Template(kPlanter);
        // The order of the points matters: they are appended to AllChildGame as given, and the
        // sowing test expects a seedling at the last one, x 1.
        Presentation(planter, {{-1, 0.5f, 0}, {0, 0.5f, 0}, {1, 0.5f, 0}});
        AddSurface(planter, "bed", {{-1.5f, 0}, {1.5f, 0.5f}});
        // All three get the same growth effect, so a difference in how they behave as a next stage
        // comes from their ids.
        for (const std::int64_t id : {kPlant, kFruitingPlant, kStrangePlant}) WithGrowth(Template(id));
        Object& grill = Template(kGrill);
        AddSurface(grill, "grate", {{-1, 0.5f}, {1, 1}});
        Object& flames = Object::Create("flames", grill);
        flames.AddComponent<ParticleSystem>();
        // The flames become entry 0 of AllChildGame, which is where the grill test looks them up.
        Presentation(grill).AllChildGame.push_back(flames);
        // Both seed bags carry "2000", the id of kSeedling, yet the tests expect a seedling from
        // the redbud bag alone.
        Start({Row(kRedbudSeeds, "5061", "2000", "0"), Row(kPotatoSeeds, "5061", "2000", "0"),
               Row(kPlanter, "4060", "0", "0"), Row(kWateringCan, "5059", "0", "0"), Row(kPlant, "4058", "0", "0"),
               Row(kSausage, "5017", "0", "0"), Row(kGrill, "4016", "0", "0")});
    }

    /// A skeletal effect with the animation of the last step of growth.
    static void WithGrowth(Object& unitTemplate) {
        // The effect is only made as a child here. Tests reach it through FunctionSprite::Effect,
        // which this function does not set itself.
        Object& effect = Object::Create("growth", unitTemplate);
        effect.AddComponent<SkeletonAnimation>().skeleton =
            LoadAsset<SkeletonData>(R"({"animations": [{"name": "2-3", "seconds": 1}]})");
        Presentation(unitTemplate);
    }

    // Places the watered plant at x 3 and hands it the next stage as its ChangeGame. The next
    // stage is given no position, so finding it at x 3 later shows that the growth moved it.
    FunctionCompent& PlantGrowingInto(std::int64_t next) {
        FunctionCompent& plant = PlaceWithCases(kPlant, {3, 0, 0});
        plant.SetChangeGame(Place(next).Entity(), false);
        return plant;
    }
};

TEST_F(PairPlantsTest, ASeedBagSowsOneSeedlingAtItsPointOfThePlanter) {
    FunctionCompent& bag = PlaceWithCases(kRedbudSeeds);
    FunctionCompent& planter = PlaceWithCases(kPlanter, {5, 0, 0});
    Hover(bag.Entity(), planter.Entity());
    // The seedling is looked for one frame after the hover, not straight after it.
    RunFrames(1);
    ASSERT_EQ(CountLive(kSeedling), 1);
    const Ref<Unit> seedling = manager->GetUnitByAsset(kSeedling);
    // The planter's x 5 plus the third point's 1 gives 6, and the height is that point's 0.5. The
    // depth of -10 does not come from the point, whose z is 0.
    EXPECT_TRUE(Near(seedling->Position(), {6, 0.5f, -10})) << "the third point, in front";
    EXPECT_EQ(seedling->Entity().Parent(), Ref(GameObjectRoot::RootScene()));
    EXPECT_TRUE(planter.IsFull);
    EXPECT_EQ(CountLogged(log::Level::kError, "紫荆花种子"), 1);

    // The bag has to finish its own play first. Otherwise the second hover could be ignored
    // because the bag is busy, and would say nothing about the full planter.
    RunSeconds(2.5f);
    EXPECT_FALSE(bag.IsPlayingOwn()) << "the bag has turned back and rested";
    Hover(bag.Entity(), planter.Entity());
    RunSeconds(3);
    EXPECT_EQ(CountLive(kSeedling), 1) << "a full planter takes no more";

    // No case has sown in this planter and the test does not set its IsFull, so the refusal rests
    // on the seedling put on its surface. The bag is checked without letting time pass: a refused
    // hover does not set it playing.
    FunctionCompent& sown = PlaceWithCases(kPlanter, {9, 0, 0});
    SurfaceOf(*sown.GetComponent<Unit>()).Add(Place(kSeedling));
    Hover(bag.Entity(), sown.Entity());
    EXPECT_EQ(CountLogged(log::Level::kError, "已种植植物"), 1);
    EXPECT_FALSE(bag.IsPlayingOwn());
}

TEST_F(PairPlantsTest, APotatoBagOnlySaysWhatItIsAndNeverSowsAgain) {
    FunctionCompent& bag = PlaceWithCases(kPotatoSeeds);
    Object& planter = PlaceWithCases(kPlanter, {5, 0, 0}).Entity();
    Hover(bag.Entity(), planter);
    RunSeconds(3);
    // The bag is still marked as playing after three seconds, so this second hover adds no log
    // line and the count stays at 1.
    Hover(bag.Entity(), planter);
    EXPECT_EQ(CountLogged(log::Level::kError, "土豆种子"), 1);
    EXPECT_EQ(CountLive(kSeedling), 0);
    EXPECT_TRUE(bag.IsPlayingOwn());
}

TEST_F(PairPlantsTest, AWateredPlantGrowsIntoItsFruitingStage) {
    FunctionCompent& plant = PlantGrowingInto(kFruitingPlant);
    Object& fruiting = *plant.ChangeGame;
    const Ref<Object> fruitingEffect = fruiting.GetComponent<FunctionSprite>()->Effect;
    // The effect is shown and the picture hidden on purpose, the reverse of what the growth must
    // leave behind. Both checks at the end would otherwise pass without the growth touching
    // either.
    fruitingEffect->SetActive(true);
    PictureOf(fruiting)->Entity().SetActive(false);
    Hover(PlaceWithCases(kWateringCan).Entity(), plant.Entity());
    // The line reports False while the next check finds the plant playing, so it is logged before
    // the plant is marked as busy.
    EXPECT_EQ(CountLogged(log::Level::kDebug, "方案:58 Name:" + plant.Entity().Name() + "IsPlayingOwn:False"), 1);
    EXPECT_TRUE(plant.IsPlayingOwn());
    const Ref<SkeletonAnimation> growth =
        plant.GetComponent<FunctionSprite>()->Effect->GetComponent<SkeletonAnimation>();
    EXPECT_EQ(growth->Current(0)->name, "2-3");

    // The growth animation lasts 1 second; the extra 0.1 leaves room for the exchange that follows
    // it.
    RunSeconds(1.1f);
    EXPECT_FALSE(plant.Entity().IsActiveSelf());
    EXPECT_TRUE(fruiting.IsActiveSelf());
    EXPECT_TRUE(Near(fruiting.Position(), {3, 0, 0})) << "in the plant's place";
    EXPECT_TRUE(PictureOf(fruiting)->Entity().IsActiveSelf());
    EXPECT_FALSE(fruitingEffect->IsActiveSelf());
    EXPECT_FALSE(plant.IsPlayingOwn());
}

TEST_F(PairPlantsTest, APlantWhoseNextStageGrowsFromNothingKnownDoesNotReact) {
    FunctionCompent& plant = PlantGrowingInto(kStrangePlant);
    Hover(PlaceWithCases(kWateringCan).Entity(), plant.Entity());
    RunSeconds(2);
    EXPECT_FALSE(plant.IsPlayingOwn());
    EXPECT_TRUE(plant.Entity().IsActiveSelf());
}

TEST_F(PairPlantsTest, ASausageBrownsOnlyIfItIsStillOnTheGrillAndTheGrillQuietsWhenEmpty) {
    FunctionCompent& grill = PlaceWithCases(kGrill);
    grill.SetMusic(Case::kGrill, {Clip(0.5f)});
    PlatformComponent& grate = SurfaceOf(*grill.GetComponent<Unit>());
    Object& taken = PlaceWithCases(kSausage, {0, 1, 0}).Entity();
    // DropOn only plays the pair and does not put the sausage on the grate. Leaving out the
    // grate.Add call used further down stands for a sausage that was taken off again.
    DropOn(taken, grill.Entity());
    RunSeconds(2);
    EXPECT_EQ(PictureOf(taken)->color, kWhite) << "taken off before it could brown";

    Object& sausage = PlaceWithCases(kSausage, {0, 1, 0}).Entity();
    DropOn(sausage, grill.Entity());
    grate.Add(sausage.GetComponent<Unit>());
    RunSeconds(1.6f);
    const Ref<ParticleSystem> flames =
        grill.GetComponent<FunctionSprite>()->AllChildGame[0]->GetComponent<ParticleSystem>();
    EXPECT_TRUE(flames->IsPlaying());
    // Together with the 1.6 seconds before, 3.6 seconds have passed since the drop when the colour
    // is compared.
    RunSeconds(2);
    EXPECT_EQ(PictureOf(sausage)->color, kBrowned);
    EXPECT_TRUE(grill.GetComponent<AudioSource>()->IsPlaying()) << "the sizzle loops";

    // No time runs between this call and the checks, so the flames and the sound must stop within
    // the removal itself.
    grate.Remove(sausage.GetComponent<Unit>());
    EXPECT_FALSE(flames->Entity().IsActiveSelf());
    EXPECT_FALSE(grill.GetComponent<AudioSource>()->IsPlaying());
}

}  // namespace
}  // namespace rt
