/*
 * Lands units on two receptacles, a bin and a piggy bank, and follows what happens to the unit and
 * to the receptacle over time. Land plays the receptacle's case directly instead of looking up a
 * pair. The tests then sample positions, scales and pictures at chosen moments, so the lengths of
 * the waits belong to what is checked.
 */
#include "PairTest.h"
#include "functions/helpers/DragPhysics.h"

namespace rt {
namespace {

using namespace fixture;

constexpr std::int64_t kBin = 1400, kPiggyBank = 1401, kCoin = 1402, kFullPiggyBank = 1403, kPebble = 1404;

/// A bin with its opening marked, a piggy bank that shows a full one while it takes a coin in, and what they take.
class PairReceptaclesTest : public PairTest {
protected:
    PairReceptaclesTest() {
        Object& bin = Template(kBin);
        // The child with DragPhysics marks the opening, 0.8 above the bin's origin. The pebble
        // starts at height 0 and is expected to climb toward it.
        Object::Create("opening", bin).AddComponent<DragPhysics>().Entity().SetLocalPosition({0, 0.8f, 0});
        Object& bank = Template(kPiggyBank);
        AddPart(bank, "mask").AddComponent<SpriteRenderer>();
        AddSurface(bank, "slot", {{-0.5f, 0}, {0.5f, 0.5f}});
        Template(kFullPiggyBank);
        Template(kCoin);
        Template(kPebble);
        // The bank's "1403" is the id of kFullPiggyBank, whose picture it takes on. kPebble has no
        // row, which makes it the thing without cases in the bank's test.
        Start({Row(kBin, "4013", "0", "0"), Row(kPiggyBank, "4103", "1403", "0"), Row(kCoin, "1007", "0", "0")});
    }
};

TEST_F(PairReceptaclesTest, ABinSwallowsWhatLandsOnItAndGulps) {
    Object& bin = PlaceWithCases(kBin, {0, 0, 0}).Entity();
    Object& pebble = Place(kPebble, {2, 0, 0}).Entity();
    EXPECT_FALSE(Land(pebble, bin)) << "the drop goes on as usual";

    RunSeconds(0.25f);
    // Held separately because the picture is read again after the pebble has left the room.
    const Ref<SpriteRenderer> picture = PictureOf(pebble);
    EXPECT_LT(picture->Entity().LocalScale().x, 0.95f) << "it shrinks as it goes in";
    EXPECT_LT(pebble.Position().x, 1.5f);
    EXPECT_GT(pebble.Position().y, 0.2f) << "toward the opening";
    // At 0.55 seconds in all the pebble is gone while the bin is still swollen; the bin is back to
    // its own size by 1.05.
    RunSeconds(0.3f);
    EXPECT_FALSE(IsLive(pebble)) << "back in its pool";
    EXPECT_TRUE(Near(picture->Entity().LocalScale(), Vec3(1))) << "and whole again for its next use";
    EXPECT_GT(bin.LocalScale().x, 1);
    RunSeconds(0.5f);
    EXPECT_TRUE(Near(bin.LocalScale(), Vec3(1)));
}

TEST_F(PairReceptaclesTest, APiggyBankTakesACoinInAndShowsItselfFullOnlyOnceAtATime) {
    FunctionCompent& bank = PlaceWithCases(kPiggyBank, {0, 0, 0});
    bank.SetMusic(Case::kFillUnderDispenser, {Clip(0.5f)});
    const Ref<Sprite> empty = PictureOf(bank.Entity())->sprite, full = PictureOfTemplate(kFullPiggyBank);

    Land(Place(kPebble, {1, 0, 0}).Entity(), bank.Entity());
    EXPECT_EQ(PictureOf(bank.Entity())->sprite, empty) << "a thing without cases is not taken in";

    Object& coin = PlaceWithCases(kCoin, {1, 0.5f, 0}).Entity();
    Land(coin, bank.Entity());
    EXPECT_EQ(PictureOf(bank.Entity())->sprite, full);
    EXPECT_EQ(PartRendererOf(bank.Entity(), "mask")->sprite, full);
    RunSeconds(0.25f);
    PlatformComponent& slot = SurfaceOf(*bank.GetComponent<Unit>());
    EXPECT_EQ(coin.Parent(), Ref(slot.Entity()));
    EXPECT_EQ(slot.Count(), 1);
    EXPECT_NEAR(coin.Position().x, 0, 1e-4f) << "in line with the bank";

    Object& second = PlaceWithCases(kCoin, {2, 0.5f, 0}).Entity();
    // Only 0.25 seconds after the first coin, so the bank is still in its own play and leaves this
    // one where it was placed.
    Land(second, bank.Entity());
    RunSeconds(0.25f);
    EXPECT_TRUE(Near(second.Position(), {2, 0.5f, 0})) << "the bank is busy";

    // By now 3.1 seconds have passed since the first coin landed (0.25 + 0.25 + 2.6). Played once,
    // a clip of 0.5 seconds can only be heard here if it started late in the bank's play, not at
    // the landing.
    RunSeconds(2.6f);
    EXPECT_FALSE(bank.IsPlayingOwn());
    EXPECT_TRUE(bank.GetComponent<AudioSource>()->IsPlaying()) << "it says that it is done";
    EXPECT_EQ(PictureOf(bank.Entity())->sprite, full) << "and stays full";
}

}  // namespace
}  // namespace rt
