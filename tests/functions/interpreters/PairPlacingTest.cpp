/*
 * Covers pairs in which a dragged unit is put somewhere: on a head, in a basket, over a manhole,
 * on a seat or shelf, in dye or in a box. The fixture prepares the anchor points and surfaces, and
 * the tests derive the expected places from them and from where the units stand. Many tests call
 * Hover before DropOn, because each case answers only one of the two and must leave the other
 * alone.
 */
#include "PairTest.h"

namespace rt {
namespace {

using namespace fixture;
using testing::AnyOf;

constexpr std::int64_t kHat = 1800, kDoll = 1801, kGiver = 1802, kBasket = 1803, kCover = 1804, kManhole = 1805;
constexpr std::int64_t kMagnet = 1806, kBoard = 1807, kChild = 1808, kBench = 1809, kSweet = 1810, kToyCar = 1811;
constexpr std::int64_t kBook = 1812, kShelf = 1813, kShirt = 1814, kRedShirt = 1815, kDye = 1816;
constexpr std::int64_t kToy = 1817, kToyBox = 1818;

/// Pairs of units where the dragged one is put somewhere: each dragged one first, then what it meets.
class PairPlacingTest : public PairTest {
protected:
    PairPlacingTest() {
        Template(kHat);
        Object& doll = Template(kDoll);
        // The hat goes to this point: with the doll at {3, 0, 0} it ends at {3, 2, 0}.
        Presentation(doll).HeadPosition = AddPart(doll, "head", {0, 2, 0});
        Template(kGiver);
        AddSurface(Template(kBasket), "inside", {{-0.4f, 0}, {0.4f, 0.4f}});
        Template(kCover);
        Object& manhole = Template(kManhole);
        AddSurface(manhole, "opening", {{-0.5f, 0}, {0.5f, 0.2f}});
        // The cover goes to the rim and not to the opening: with the manhole at {5, 0, 0} it ends
        // at {5.1, 0.3, 0}.
        Presentation(manhole).HeadPosition = AddPart(manhole, "rim", {0.1f, 0.3f, 0});
        Template(kMagnet);
        // The magnet's point lies at {1, 1, 0} from the board, so a board at {2, 0, 0} pulls it to
        // {3, 1, 0}.
        Presentation(Template(kBoard), {{1, 1, 0}});
        Template(kChild, ItemType::kCharacter);
        AddSurface(Template(kBench), "seat", {{-1, 0.3f}, {1, 0.6f}});
        Template(kBook);
        AddSurface(Template(kShelf), "board", {{-1, 1}, {1, 1.4f}});
        for (const std::int64_t id : {kSweet, kToyCar, kShirt, kRedShirt, kDye, kToy}) Template(id);
        // The raised picture lets the test tell whether the toy goes to the picture or to the
        // box's own position.
        Template(kToyBox).Find("sprite")->SetLocalPosition({0, 1, 0});
        // Codes beginning with 5 belong to the dragged units and those beginning with 4 to what
        // they meet. The giver's "1810&1811" lists the things it may give, and the shirt's "1815"
        // names the look it takes.
        Start({Row(kHat, "5015", "0", "0"), Row(kDoll, "4014", "0", "0"), Row(kGiver, "4069", "1810&1811", "0"),
               Row(kBasket, "5070", "0", "0"), Row(kCover, "5075", "0", "0"), Row(kManhole, "4074", "0", "0"),
               Row(kMagnet, "5092", "0", "0"), Row(kBoard, "4092", "0", "0"), Row(kChild, "5099", "0", "0"),
               Row(kBench, "4098", "0", "0"), Row(kBook, "5104", "0", "0"), Row(kShelf, "4104", "0", "0"),
               Row(kShirt, "5106", "1815", "0"), Row(kDye, "4107", "0", "0"), Row(kToy, "5126", "0", "0"),
               Row(kToyBox, "4125", "0", "0")});
    }

    // This hides the inherited function of the same name, so the call inside has to name PairTest
    // to reach the version that takes a Unit.
    PlatformComponent& SurfaceOf(FunctionCompent& owner) { return PairTest::SurfaceOf(*owner.GetComponent<Unit>()); }
};

TEST_F(PairPlacingTest, AHatDroppedOnADollSitsOnItsHeadAndIsNotLaidDown) {
    Object& hat = PlaceWithCases(kHat, {1, 1, 0}).Entity();
    Object& doll = PlaceWithCases(kDoll, {3, 0, 0}).Entity();
    ASSERT_TRUE(Hover(hat, doll));
    EXPECT_TRUE(Near(hat.Position(), {1, 1, 0})) << "only a drop puts it on";
    DropOn(hat, doll);
    EXPECT_TRUE(Near(hat.Position(), {3, 2, 0}));
    EXPECT_TRUE(FunctionRule::LayDownState(Case::kPutOnHead));
}

TEST_F(PairPlacingTest, ABasketHeldOverTheGiverGetsOneRandomThing) {
    FunctionCompent& basket = PlaceWithCases(kBasket);
    Object& giver = PlaceWithCases(kGiver, {2, 0, 0}).Entity();
    DropOn(basket.Entity(), giver);
    EXPECT_EQ(SurfaceOf(basket).Entity().ChildCount(), 0) << "it gives while held over it";
    Hover(basket.Entity(), giver);
    // The second hover finds the basket already holding something and must add nothing.
    Hover(basket.Entity(), giver);
    ASSERT_EQ(SurfaceOf(basket).Entity().ChildCount(), 1) << "one at a time";
    Object& gift = SurfaceOf(basket).Entity().Child(0);
    EXPECT_THAT(AssetOf(gift), AnyOf(kSweet, kToyCar));
    EXPECT_TRUE(Near(gift.LocalPosition(), {0, 0.325f, 0}));
    EXPECT_TRUE(Near(gift.LocalScale(), Vec3(1)));
}

TEST_F(PairPlacingTest, AManholeShowsItsOpeningWhileTheCoverIsHeldOverItAndHidesItWhenTheCoverIsDropped) {
    Object& cover = PlaceWithCases(kCover, {2, 1, 0}).Entity();
    Object& manhole = PlaceWithCases(kManhole, {5, 0, 0}).Entity();
    // The surface's object is found as "Platform", not by the "opening" given to AddSurface.
    Object& opening = *manhole.Find("Platform");
    // Scale carries the state, 1 for shown and 0 for hidden. Starting from 0 makes the change on
    // hover visible.
    opening.SetLocalScale(Vec3(0));
    Hover(cover, manhole);
    EXPECT_TRUE(Near(opening.LocalScale(), Vec3(1)));
    // The manhole's text is also the beginning of the cover's, so counting it catches both units'
    // lines. Taking away the cover's leaves only the manhole's: two matches less one is one.
    const auto manholeLines = [&] {
        return CountLogged(log::Level::kDebug, "井") - CountLogged(log::Level::kDebug, "井盖");
    };
    EXPECT_EQ(manholeLines(), 0) << "the manhole's answer waits for the drop";

    DropOn(cover, manhole);
    EXPECT_EQ(manholeLines(), 1);
    EXPECT_TRUE(Near(opening.LocalScale(), Vec3(0)));
    EXPECT_EQ(cover.Parent(), manhole.Parent());
    EXPECT_EQ(cover.SiblingIndex(), manhole.SiblingIndex() + 1) << "in front of the manhole";
    EXPECT_TRUE(Near(cover.Position(), {5.1f, 0.3f, 0}));
    EXPECT_TRUE(FunctionRule::LayDownState(Case::kManholeCover));
}

TEST_F(PairPlacingTest, AMagnetSnapsToTheBoardsPoint) {
    Object& magnet = PlaceWithCases(kMagnet).Entity();
    Hover(magnet, PlaceWithCases(kBoard, {2, 0, 0}).Entity());
    EXPECT_TRUE(Near(magnet.Position(), {3, 1, 0}));
}

TEST_F(PairPlacingTest, ASeatTakesAChildWhileItHoldsTwoAtMostAndAShelfOnlyWhenEmpty) {
    for (int seated = 0; seated <= 3; ++seated) {
        FunctionCompent& bench = PlaceWithCases(kBench, {10.0f * seated, 0, 0});
        // These children are put on the surface directly, to set up the count without going
        // through the seating case.
        for (int i = 0; i < seated; ++i) SurfaceOf(bench).Add(Place(kChild));
        Object& child = PlaceWithCases(kChild).Entity();
        Hover(child, bench.Entity());
        EXPECT_EQ(SurfaceOf(bench).Count(), seated) << "a child is only seated by a drop";
        DropOn(child, bench.Entity());
        // Starting with 0, 1, 2 and 3 seated, the drop should leave 1, 2, 3 and 3: the fourth
        // child is turned away.
        EXPECT_EQ(SurfaceOf(bench).Count(), std::min(seated + 1, 3)) << seated << " seated before";
    }
    EXPECT_EQ(CountLogged(log::Level::kError, "眼镜架"), 4) << "the seat answers each drop, and no hover";

    FunctionCompent& shelf = PlaceWithCases(kShelf);
    DropOn(PlaceWithCases(kBook).Entity(), shelf.Entity());
    // The shelf already holds the first book, so this one must not be added.
    DropOn(PlaceWithCases(kBook).Entity(), shelf.Entity());
    EXPECT_EQ(SurfaceOf(shelf).Count(), 1);
}

TEST_F(PairPlacingTest, AShirtDroppedInDyeTakesTheLookThatItsCaseNames) {
    Object& shirt = PlaceWithCases(kShirt).Entity();
    DropOn(shirt, PlaceWithCases(kDye).Entity());
    EXPECT_EQ(PictureOf(shirt)->sprite, PictureOfTemplate(kRedShirt));
}

TEST_F(PairPlacingTest, AToyDroppedOnItsBoxShrinksIntoItAndIsPutAway) {
    FunctionCompent& box = PlaceWithCases(kToyBox, {2, 0, 0});
    box.SetMusic(Case::kStorage, {Clip(1)});
    Object& toy = PlaceWithCases(kToy, {0, 2, 0}).Entity();
    DropOn(toy, box.Entity());
    EXPECT_TRUE(box.GetComponent<AudioSource>()->IsPlaying());
    // The toy is under half its size but still live after 0.15 seconds, and gone by 0.25.
    RunSeconds(0.15f);
    EXPECT_LT(toy.LocalScale().x, 0.5f);
    EXPECT_TRUE(IsLive(toy));
    RunSeconds(0.1f);
    EXPECT_FALSE(IsLive(toy));
    EXPECT_TRUE(Near(toy.Position(), {2, 1, 0}, 0.01f)) << "gone into the box's picture";
    EXPECT_TRUE(FunctionRule::LayDownState(Case::kPutAway));
}

}  // namespace
}  // namespace rt
