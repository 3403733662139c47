/*
 * Drives a gift belt from its open button to the gifts lying loose, and checks the results by
 * reading the children of surfaces. The fixture registers box, basket and belt templates in the
 * shared unit table; a test then places a belt, usually sets its gift list, and calls the button's
 * handler. Boxes land as children of the belt's inner surface, and their gifts as children of the
 * box's own. Moving, dropping and tapping go through the drag helpers of the base class. One test
 * uses a plain conveyor on a tray instead, and the last fills the gift list from a loaded table.
 */
#include <gmock/gmock.h>

#include "behaviours/props/BeltGift.h"
#include "behaviours/props/BeltGiftBox.h"
#include "behaviours/props/BoMoveBeltX.h"
#include "engine/anim/Animator.h"
#include "engine/anim/VideoPlayer.h"
#include "engine/core/Time.h"
#include "interaction/drag/DragTest.h"
#include "interaction/touch/MouseEvent.h"

namespace rt {
namespace {

constexpr std::int64_t kBelt = 2400;
constexpr std::int64_t kBasket = 1300;  ///< A container with an inner surface.
constexpr std::int64_t kBox = 3285;

/// A gift belt 4 wide whose riding band is its surface "content", the three gift boxes and a basket, each with a
/// hidden inner surface, among the templates of the drag's room.
class GiftBeltTest : public DragTest {
protected:
    GiftBeltTest() {
        // A reference, so the assignments below land in the shared map itself and not in a copy.
        std::map<std::int64_t, Ref<Object>>& table = UnitsAll::Inst->AllGame;
        for (const std::int64_t id : BeltGift::kBoxes) {
            Object& box = MakeTemplate(id, 0, {0.6f, 0.6f});
            AddSurface(box, "content", {{-0.3f, 0}, {0.3f, 0.6f}});
            box.AddComponent<BeltGiftBox>();
            table[id] = box;
        }
        Object& basket = MakeTemplate(kBasket, 0, {0.8f, 0.5f});
        AddSurface(basket, "content", {{-0.4f, 0}, {0.4f, 0.5f}});
        table[kBasket] = basket;

        Object& belt = MakeTemplate(kBelt, 0, {4, 1});
        AddSurface(belt, "content", {{-2, 0.2f}, {2, 0.8f}});
        Object::Create("beltOpen", belt).AddComponent<Animator>();
        Object::Create("orderOpen", belt);
        Object::Create("touchVideo", belt);
        Object::Create("video", belt).AddComponent<VideoPlayer>();
        // The closed pair starts hidden and the open pair shown, so closing the belt shows up as a
        // change on all four parts.
        for (const char* closed : {"orderClose", "beltClose"}) Object::Create(closed, belt).SetActive(false);
        BeltGift& gifts = belt.AddComponent<BeltGift>();
        // These limits match the left and right edges of "content", which makes one round 4 units
        // long.
        gifts.startX = -2;
        gifts.endX = 2;
        table[kBelt] = belt;
    }

    // Must run before Band, Part, PressOpen or Riding, which all dereference `beltUnit`. Returns
    // the component of the placed belt, so a test configures the belt it goes on to press.
    BeltGift& PlaceBelt() {
        beltUnit = Place(kBelt, {0, -1, 0});
        return *beltUnit->GetComponent<BeltGift>();
    }
    Object& Band() const { return *BeltGiftBox::InnerSurface(beltUnit->Entity()); }
    Object& Part(std::string_view name) const { return *beltUnit->Entity().Find(name); }
    // Calls the handler directly, with no pointer or hit test. The fixture puts only an Animator
    // on this part, so the MouseEvent has to come from the belt's own set-up.
    void PressOpen() { Part("beltOpen").GetComponent<MouseEvent>()->MouseUp(); }
    /// What rides on the belt, by template id; any gift box counts as `kBox`.
    std::vector<std::int64_t> Riding() const {
        std::vector<std::int64_t> ids;
        for (const Ref<Object>& each : Band().Children()) {
            const std::int64_t id = each->GetComponent<Item>()->assetId;
            // Which of the box templates is handed out does not matter to the tests, so they are
            // all folded into one id.
            ids.push_back(std::ranges::find(BeltGift::kBoxes, id) != BeltGift::kBoxes.end() ? kBox : id);
        }
        return ids;
    }
    // Keeps the raw ids in child order, unlike Riding, so the expectations also pin the order in
    // which gifts were laid.
    static std::vector<std::int64_t> IdsIn(Object& place) {
        std::vector<std::int64_t> ids;
        for (const Ref<Object>& each : place.Children()) ids.push_back(each->GetComponent<Item>()->assetId);
        return ids;
    }
    // Press and lift at the same point with no carry between, then frames for the result to
    // settle.
    void Tap(Unit& unit) {
        Press(HoldOf(unit));
        Lift();
        RunFrames();
    }

    Ref<Unit> beltUnit;
};

using testing::ElementsAre;

TEST_F(GiftBeltTest, EachOpeningWrapsAGiftAndTheThirdClosesTheBelt) {
    BeltGift& belt = PlaceBelt();
    // The height within the band is left open; only its distance from the middle line is bounded,
    // by half the band's height.
    const float band = belt.height / 2;

    // Straight into the box.
    belt.listGiftConfig = {GiftConfig{{1}, 0, "1200&1201"}};
    PressOpen();
    ASSERT_THAT(Riding(), ElementsAre(kBox));
    Object& box = Band().Child(0);
    EXPECT_NEAR(box.LocalPosition().x, belt.startX, 1e-4f) << "a new box starts at the beginning of the belt";
    EXPECT_LE(std::abs(box.LocalPosition().y), band);
    Object& inner = *BeltGiftBox::InnerSurface(box);
    EXPECT_FALSE(inner.IsActiveSelf()) << "the gift is hidden until the box is opened";
    EXPECT_THAT(IdsIn(inner), ElementsAre(fixture::kCup, fixture::kBowl));
    EXPECT_FLOAT_EQ(inner.Child(0).LocalPosition().z, -0.005f);

    // In a basket inside the box; the id that names nothing is left out.
    belt.listGiftConfig = {GiftConfig{{2}, static_cast<int>(kBasket), "1200&nothing&1201"}};
    PressOpen();
    ASSERT_EQ(Band().ChildCount(), 2);
    Object& second = *BeltGiftBox::InnerSurface(Band().Child(1));
    ASSERT_THAT(IdsIn(second), ElementsAre(kBasket));
    EXPECT_THAT(IdsIn(*BeltGiftBox::InnerSurface(second.Child(0))), ElementsAre(fixture::kCup, fixture::kBowl));
    // The unknown id costs one error and nothing else: the ids before and after it still arrived,
    // in order.
    EXPECT_EQ(CountLogged(log::Level::kError, "\"nothing\""), 1);

    EXPECT_TRUE(Part("beltOpen").IsActiveSelf());
    // The list still holds its single basket entry, so one entry can serve more than one opening;
    // it is the number of openings that closes the belt.
    PressOpen();
    EXPECT_EQ(Band().ChildCount(), 3);
    EXPECT_FALSE(Part("beltOpen").IsActiveSelf());
    EXPECT_FALSE(Part("orderOpen").IsActiveSelf());
    EXPECT_TRUE(Part("beltClose").IsActiveSelf());
    EXPECT_TRUE(Part("orderClose").IsActiveSelf());
    // Part still finds the hidden button and its handler is called directly, so the belt itself
    // has to refuse, not merely hide the button.
    PressOpen();
    EXPECT_EQ(Band().ChildCount(), 3) << "a closed belt hands out nothing";
}

TEST_F(GiftBeltTest, WhatRidesCirclesFromStartToEnd) {
    BeltGift& belt = PlaceBelt();
    belt.listGiftConfig = {GiftConfig{{1}, 0, "1200"}};
    PressOpen();
    Object& box = Band().Child(0);
    // About 400 fixed steps a round at 0.01 a step over 4.
    RunSeconds(200 * time::kFixedStep);
    // 200 steps of 0.01 carry the box 2 units, from -2 to the middle.
    EXPECT_NEAR(box.LocalPosition().x, 0, 0.05f);
    RunSeconds(200 * time::kFixedStep);
    // At the turn the box may stand just before 2 or already be back at -2, hence the absolute
    // value.
    EXPECT_NEAR(std::abs(box.LocalPosition().x), 2, 0.05f) << "back at the turn after one round";
    RunSeconds(10 * time::kFixedStep);
    // Ten more steps add 0.1 to the start at -2.
    EXPECT_NEAR(box.LocalPosition().x, -1.9f, 0.05f);
}

TEST_F(GiftBeltTest, AnOpenedBoxLeavesItsGiftOnTheBeltOrBesideIt) {
    BeltGift& belt = PlaceBelt();
    belt.listGiftConfig = {GiftConfig{{1}, 0, "1200&1201"}};
    // A standing belt keeps the boxes where the test puts them, so the gifts' positions can be
    // compared exactly.
    belt.speed = 0;
    PressOpen();
    PressOpen();
    // Both boxes are looked up before either moves, because taking one off the band or opening it
    // shifts the child indices.
    Unit& riding = *Band().Child(0).GetComponent<Unit>();
    Unit& taken = *Band().Child(1).GetComponent<Unit>();
    riding.Entity().SetLocalPosition({-1, 0, 0});
    taken.Entity().SetParent(GameObjectRoot::RootScene());
    taken.SetPosition({4, kFloorTop, 0});

    Tap(riding);
    EXPECT_THAT(Riding(), ElementsAre(fixture::kCup, fixture::kBowl)) << "the tapped box is gone";
    for (const int at : {0, 1}) EXPECT_NEAR(Band().Child(at).LocalPosition().x, -1, 1e-3f);

    Tap(taken);
    // Still the cup and bowl of the first box: the second box was off the belt, so its gift must
    // not land there.
    EXPECT_EQ(Band().ChildCount(), 2);
    int beside = 0;
    for (const Ref<Object>& each : GameObjectRoot::RootScene().Children()) {
        // The Item check comes first because objects in the room need not have one; the comparison
        // then adds 1 for a cup at the box's x.
        beside += each->GetComponent<Item>() && each->GetComponent<Item>()->assetId == fixture::kCup &&
                  std::abs(each->Position().x - 4) < 1e-3f;
    }
    EXPECT_EQ(beside, 1) << "out of a box in the room, the gift stays where the box was";
}

TEST_F(GiftBeltTest, EachPromptPlaysItsWholeTimeBeforeTheLoop) {
    BeltGift& belt = PlaceBelt();
    belt.PlayVedio("first");
    // The second prompt starts at 2 s, and the checks fall 1.5 s and 3.1 s into it. Were the first
    // prompt's switch due after 3 s and still pending, it would strike at 3 s, before the first
    // check at 3.5 s.
    RunSeconds(2);
    belt.PlayVedio("second");
    RunSeconds(1.5f);
    EXPECT_FALSE(belt.video->loop) << "the first prompt's switch to the loop does not cut the second short";
    RunSeconds(1.6f);
    EXPECT_TRUE(belt.video->loop);
}

TEST_F(GiftBeltTest, ADroppedThingRidesAtItsPlaceAndTappingTheBeltKeepsIt) {
    BeltGift& belt = PlaceBelt();
    belt.speed = 0;
    Unit& cup = Place(fixture::kCup, {4, kFloorTop, 0});
    // The belt stands at y -1 and its band spans 0.2 to 0.8 above that, so -0.6 lies inside the
    // band; the cup started at x 4, well off the belt.
    DropAt(cup, {0.5f, -0.6f});
    ASSERT_THAT(Riding(), ElementsAre(fixture::kCup));
    EXPECT_NEAR(cup.Entity().LocalPosition().x, 0.5f, 0.05f);
    EXPECT_LE(std::abs(cup.Entity().LocalPosition().y), belt.height / 2);

    Tap(*beltUnit);
    EXPECT_EQ(beltUnit->Entity().Parent(), Ref(GameObjectRoot::RootScene())) << "the belt never rides on itself";
}

TEST_F(GiftBeltTest, APlainConveyorMovesEachListingUntilTheEnd) {
    Unit& tray = Place(fixture::kTray);
    PlatformComponent& surface = SurfaceOf(tray);
    Object& holder = Object::Create("conveyor", tray.Entity());
    // Kept inactive until the fields are set, so the conveyor does not start without its surface.
    holder.SetActive(false);
    BoMoveBeltX& conveyor = holder.AddComponent<BoMoveBeltX>();
    conveyor.platformComponent = surface;
    conveyor.endX = 0.3f;
    conveyor.speed = 0.1f;
    holder.SetActive(true);
    Unit& cup = Place(fixture::kCup);
    cup.Entity().SetParent(surface.Entity());
    cup.Entity().SetLocalPosition({0, 0, 0});
    surface.Add(cup);
    // A second listing of the same cup on purpose: the surface keeps duplicates, and the conveyor
    // takes one step per listing.
    surface.Add(cup);

    RunFrames(1);
    EXPECT_NEAR(cup.Entity().LocalPosition().x, 0.2f, 1e-4f) << "listed twice, it moves twice a frame";
    // Takes away one of the two listings, so the cup now moves 0.1 a frame, from 0.2 to 0.3.
    surface.Remove(cup);
    RunFrames(1);
    EXPECT_NEAR(cup.Entity().LocalPosition().x, 0.3f, 1e-4f);
    // At 0.3 the cup has reached the end but not passed it, so one more step is made, to 0.4;
    // after that it stays although it is still listed.
    RunFrames(1);
    EXPECT_NEAR(cup.Entity().LocalPosition().x, 0.4f, 1e-4f);
    RunFrames(3);
    EXPECT_NEAR(cup.Entity().LocalPosition().x, 0.4f, 1e-4f) << "past the end it stays";
}

TEST_F(GiftBeltTest, TheBeltTakesTheGiftTableInTheGameOnly) {
    std::string rows;
    for (const Json& row : {Json{{"Id", 7}, {"unitA", 0}, {"unitB", "1200"}},
                            Json{{"Id", 8}, {"unitA", kBasket}, {"unitB", "1201&1200"}}}) {
        rows += row.dump() + '\n';
    }
    Texts tables{{"GiftConfig", rows}};
    for (const char* name : {"DressConfig", "FixedConfig", "HairConfig", "ReplaceConfig", "Stock2FinishedProduct",
                             "SynthesisConfig", "UnitConfig"}) {
        tables.try_emplace(name);
    }
    // The order matters: the bundle is installed before start-up, the tables are awaited, and only
    // then is the belt placed, since it takes its gift list while being set up.
    Install("config.vbundle", HolderBundle("Config", tables));
    StartUp();
    Await(Game::Scene().AddComponent<ConfigComponent>().OnAwake());

    BeltGift& belt = PlaceBelt();
    ASSERT_EQ(belt.listGiftConfig.size(), 2u);
    EXPECT_EQ(belt.listGiftConfig[1].unitA, kBasket);
    EXPECT_EQ(belt.listGiftConfig[1].unitB, "1201&1200");
    EXPECT_TRUE(Part("touchVideo").GetComponent<MouseEvent>());

    // An editor's copy of the belt, elsewhere than in the game's scene, is inert.
    Scene::Current().Load("Editor", Scene::Current().NewTemplate("Editor"));
    Object& copy = Instantiate(TemplateOf(kBelt));
    EXPECT_TRUE(copy.GetComponent<BeltGift>()->listGiftConfig.empty());
    EXPECT_FALSE(copy.Find("beltOpen")->GetComponent<MouseEvent>());
    EXPECT_FALSE(copy.Find("touchVideo")->GetComponent<MouseEvent>());
}

}  // namespace
}  // namespace rt
