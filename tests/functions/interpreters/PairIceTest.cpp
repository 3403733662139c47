/*
 * Takes a pear through the freezer into a block of ice and out again at the fire. The fixture
 * places the freezer at the origin and the fire at x = 4, and each test lands things on them and
 * lets time run. Freezing is finished within 2.6 seconds and melting within 1.1, so the waits are
 * chosen to fall before or after those ends. Pear and block refer to each other, which lets the
 * same block serve again.
 */
#include "PairTest.h"
#include "functions/devices/GifeBoxFunction.h"

namespace rt {
namespace {

using namespace fixture;

// No row names the ice block as the freezer's product, so 4068 has to agree with the id that the
// freezing case uses by itself.
constexpr std::int64_t kFreezer = 1700, kCampfire = 1701, kPear = 1702, kIceBlock = 4068;

/// A freezer with a shelf, a campfire, a pear and the ice block.
class PairIceTest : public PairTest {
protected:
    PairIceTest() {
        AddSurface(Template(kFreezer), "shelf", {{-0.5f, 1}, {0.5f, 1.5f}});
        Template(kCampfire);
        Template(kPear, ItemType::kFood);
        Template(kIceBlock);
        Start({Row(kFreezer, "4080", "0", "0"), Row(kCampfire, "4082", "0", "0"), Row(kIceBlock, "1007", "0", "0")});
        freezer = PlaceWithCases(kFreezer, {0, 0, 0});
        fire = PlaceWithCases(kCampfire, {4, 0, 0});
    }

    // The surface's own object is both where the pear glides to and the parent of whatever lies on
    // the shelf.
    Object& Shelf() { return SurfaceOf(*freezer->GetComponent<Unit>()).Entity(); }

    Ref<FunctionCompent> freezer, fire;
};

TEST_F(PairIceTest, AFrozenPearMeltsOutAtABurningFireAndKeepsItsBlockForNextTime) {
    Object& pear = Place(kPear, {2, 0, 0}).Entity();
    EXPECT_FALSE(Land(pear, freezer->Entity()));
    RunSeconds(1.5f);
    EXPECT_TRUE(Near(pear.Position(), Shelf().Position())) << "it glides onto the shelf";
    const float alpha = PictureOf(pear)->color.a;
    EXPECT_TRUE(alpha > 0 && alpha < 1) << "and fades: " << alpha;
    // That is 2.6 seconds in all, past the end of the fade, when the block has taken over.
    RunSeconds(1.1f);
    ASSERT_EQ(CountLive(kIceBlock), 1);
    Object& ice = manager->GetUnitByAsset(kIceBlock)->Entity();
    EXPECT_FALSE(pear.IsActiveSelf());
    EXPECT_TRUE(ice.IsActiveSelf());
    EXPECT_TRUE(Near(ice.Position(), {Shelf().Position().x, Shelf().Position().y, -0.1f})) << "in the pear's place";
    EXPECT_EQ(PictureOf(pear)->color.a, 1) << "whole again inside";
    // The link is checked both ways: the block knows what is inside it, and the pear knows its
    // block.
    EXPECT_EQ(ice.GetComponent<GifeBoxFunction>()->TargetGame, Ref(pear));
    EXPECT_EQ(pear.GetComponent<FunctionCompent>()->IceGame, Ref(ice));
    const Ref<FunctionCompent> iceCases = ice.GetComponent<FunctionCompent>();
    EXPECT_TRUE(iceCases && iceCases->HadCase(Case::kSoundOnce)) << "a new block comes with its own cases";
    EXPECT_TRUE(functions->IsColliderGame(kIceBlock));
    EXPECT_EQ(CountShown(kSparkle), 1);

    ice.SetPosition({4, 0.5f, 0});
    // IsDrippy has not been set yet, so the fire counts as unlit.
    Land(ice, fire->Entity());
    RunSeconds(1.5f);
    EXPECT_FALSE(pear.IsActiveSelf()) << "an unlit fire melts nothing";

    fire->IsDrippy = true;
    Land(ice, fire->Entity());
    // The two waits put the melt between 0.9 and 1.1 seconds after landing.
    RunSeconds(0.9f);
    EXPECT_FALSE(pear.IsActiveSelf());
    RunSeconds(0.2f);
    EXPECT_TRUE(pear.IsActiveSelf());
    EXPECT_FALSE(ice.IsActiveSelf());
    EXPECT_TRUE(Near(pear.Position(), {4, 0.5f, 0}));

    Land(pear, freezer->Entity());
    RunSeconds(2.6f);
    EXPECT_EQ(CountLive(kIceBlock), 1) << "the pear's own block again";
    EXPECT_TRUE(ice.IsActiveSelf());
}

TEST_F(PairIceTest, AnIceBlockPutBackIntoTheFreezerIsNotFrozenAgainAndStillMeltsOutItsPear) {
    Object& pear = Place(kPear, {2, 0, 0}).Entity();
    Land(pear, freezer->Entity());
    RunSeconds(2.6f);
    ASSERT_EQ(CountLive(kIceBlock), 1);
    Object& ice = manager->GetUnitByAsset(kIceBlock)->Entity();
    ice.SetPosition({2, 0, 0});

    Land(ice, freezer->Entity());
    // The first test shows that 2.6 seconds is enough to freeze something, so a second block would
    // have appeared by now.
    RunSeconds(2.6f);
    EXPECT_EQ(CountLive(kIceBlock), 1) << "no block around the block";
    EXPECT_TRUE(ice.IsActiveSelf());
    EXPECT_EQ(PictureOf(ice)->color.a, 1) << "nor does it fade";

    fire->IsDrippy = true;
    ice.SetPosition({4, 0.5f, 0});
    Land(ice, fire->Entity());
    RunSeconds(1.1f);
    EXPECT_TRUE(pear.IsActiveSelf()) << "one melt brings the pear out";
}

TEST_F(PairIceTest, AFreezerWithSomethingOnItsShelfFreezesNothingMore) {
    // Being a child of the shelf's object is enough to count as lying on it.
    Place(kPear, {0, 1, 0}).Entity().SetParent(Shelf());
    Object& pear = Place(kPear, {2, 0, 0}).Entity();
    Land(pear, freezer->Entity());
    // Longer than a complete freeze, so a late start would be noticed as well.
    RunSeconds(3);
    EXPECT_TRUE(Near(pear.Position(), {2, 0, 0}));
    EXPECT_EQ(CountLive(kIceBlock), 0);
}

}  // namespace
}  // namespace rt
