/*
 * Checks the surfaces that units are laid on: what they accept, how width counts, what laying on
 * and taking off do, and how a carrier goes back to its pool. Add makes the unit a child of the
 * surface before the listeners run, while Remove takes it off the list and leaves the parent to
 * the caller. Units mostly come from Place, which creates, sets up and places them; some tests
 * take these steps apart to look in between. The shelf's board is 3 wide, which the worked widths
 * rest on.
 */
#include <gmock/gmock.h>

#include "SurfaceTest.h"
#include "interaction/surfaces/UnitPlacePlatformComponent.h"

namespace rt {
namespace {

using namespace fixture;
using testing::ElementsAre;

using PlatformTest = SurfaceTest;

TEST_F(PlatformTest, AcceptanceGoesByRoomThenListsThenItsCheckThenItsDefault) {
    // What becomes of the bowl beside the cup: laid and active it takes up room; switched off, or
    // moved to another parent without Remove, it does not, even if the board still lists it.
    enum class Bowl { kNone, kLaid, kLaidSwitchedOff, kListedButGone };
    struct Case {
        const char* name;
        std::function<void(PlatformComponent&)> set;
        Bowl bowl;
        bool accepted;
    };
    const auto check = [](bool answer) {
        return [answer](PlatformComponent& p) { p.CheckFunc = {p.Entity(), [answer](Unit&) { return answer; }}; };
    };
    // The order shows in the pairs: a kind in both lists is accepted, so types comes before
    // deTypes, and a refused kind stays refused though the check says yes. A check that says no
    // falls through to the default, which is true unless a case turns it off, and so that cup is
    // accepted.
    const std::vector<Case> cases = {
        {"nothing decides", [](auto& p) { p.defaultAll = false; }, Bowl::kNone, false},
        {"a listed kind", [](auto& p) { p.defaultAll = false, p.types = {ItemType::kDrink}; }, Bowl::kNone, true},
        {"a listed template", [](auto& p) { p.defaultAll = false, p.idArr = {kCup}; }, Bowl::kNone, true},
        {"a kind listed and refused", [](auto& p) { p.types = p.deTypes = {ItemType::kDrink}; }, Bowl::kNone, true},
        {"a refused kind", [](auto& p) { p.deTypes = {ItemType::kDrink}; }, Bowl::kNone, false},
        {"a refused template", [](auto& p) { p.deIdArr = {kCup}; }, Bowl::kNone, false},
        {"a refusal before the check", [&](auto& p) { p.deTypes = {ItemType::kDrink}, check(true)(p); }, Bowl::kNone,
         false},
        {"the check says yes", [&](auto& p) { p.defaultAll = false, check(true)(p); }, Bowl::kNone, true},
        {"the check says no", check(false), Bowl::kNone, true},
        {"full, whatever the lists", [](auto& p) { p.defaulCount = 1, p.types = {ItemType::kDrink}; }, Bowl::kLaid,
         false},
        {"room beside a switched-off unit", [](auto& p) { p.defaulCount = 1; }, Bowl::kLaidSwitchedOff, true},
        {"room when the listed unit has left", [](auto& p) { p.defaulCount = 1; }, Bowl::kListedButGone, true},
    };
    const Ref<Unit> cup = Place(kCup, {5, 0, 0});
    for (const Case& c : cases) {
        // A new shelf for each case, so no list, check or load carries over from the one before.
        PlatformComponent& board = SurfaceOf(Place(kShelf));
        c.set(board);
        if (c.bowl != Bowl::kNone) {
            Unit& bowl = Place(kBowl, {0, 1, 0});
            board.Add(bowl);
            if (c.bowl == Bowl::kLaidSwitchedOff) bowl.Entity().SetActive(false);
            if (c.bowl == Bowl::kListedButGone) bowl.Entity().SetParent(GameObjectRoot::RootScene());
        }
        EXPECT_EQ(board.CheckUnit(*cup), c.accepted) << c.name;
    }
}

TEST_F(PlatformTest, TheUnitTableGivesTheKindAndSizeThatSurfacesGoBy) {
    LoadUnitTable({{{"Id", kBowl}, {"type", ItemType::kDrink}, {"size", 3}}});
    PlatformComponent& board = SurfaceOf(Place(kShelf));
    // With the default off, a listed kind is what gets a unit accepted. The bowl's template says
    // food, so its yes can come only from the row.
    board.defaultAll = false;
    board.types = {ItemType::kDrink};
    Unit& bowl = Place(kBowl);
    EXPECT_TRUE(board.CheckUnit(bowl)) << "the table makes the bowl a drink";
    EXPECT_EQ(bowl.stateComponent->size, 3);
    EXPECT_FALSE(board.CheckUnit(Place(kTray))) << "without a row, the tray is what its template says";
}

TEST_F(PlatformTest, LineSurfacesRefuseWhatIsWiderAndShiftWhatOverhangs) {
    PlatformComponent& board = SurfaceOf(Place(kShelf));
    Unit& bench = Place(kBench, {0, 1, 0});
    EXPECT_TRUE(board.CheckWidthLimit(Place(kBowl, {0, 1, 0})));
    EXPECT_FALSE(board.CheckWidthLimit(bench));
    // At half scale the bench would be 1.6 wide and fit, so the refusal shows that its own scale
    // is left out.
    bench.SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_FALSE(board.CheckWidthLimit(bench)) << "measured as it stands in the room, not as it is shrunk";
    bench.SetLocalScale({-1, 1, 1});
    EXPECT_FALSE(board.CheckWidthLimit(bench)) << "mirrored, it is as wide";
    board.isLine = false;
    EXPECT_TRUE(board.CheckWidthLimit(bench)) << "only line surfaces limit the width";
    board.isTopLine = true;
    EXPECT_FALSE(board.CheckWidthLimit(bench));

    Unit& cup = Place(kCup);
    cup.SetLocalScale({1.3f, 1.3f, 1});  // as it is while carried
    // The board reaches from -1.5 to 1.5 and the cup 0.3 to each side of its middle. At 1.4 its
    // edge is at 1.7, so it shifts by -0.2; at 1.2 it just touches 1.5 and stays. Were the scale
    // of 1.3 counted, the shift at 1.4 would be -0.29.
    for (const auto& [x, offset] : {std::pair{0.0f, 0.0f}, {1.4f, -0.2f}, {-1.4f, 0.2f}, {1.2f, 0.0f}}) {
        cup.SetPosition({x, 1, 0});
        EXPECT_NEAR(board.CountWidthLimitOffset(cup), offset, 1e-4f) << x;
    }

    Unit& child = Place(kChild, {0, 1, 0});
    child.Entity().Find("drag")->GetComponent<BoxCollider2D>()->SetSize({4, 1.2f});
    EXPECT_FALSE(board.CheckWidthLimit(child));
    board.SitPos = Object::Create("seat", board.Entity());
    EXPECT_TRUE(board.CheckWidthLimit(child)) << "a character sits on a seat, however wide";
}

TEST_F(PlatformTest, LayingOnMakesAChildInFrontAndTellsTheListenersAfterwards) {
    Unit& shelf = Place(kShelf, {2, 0, 5});
    PlatformComponent& board = SurfaceOf(shelf);
    Unit& cup = Place(kCup, {2.5f, 1.2f, 3});
    Unit& tray = Place(kTray, {1.5f, 1.3f, 0});
    std::vector<int> counts;
    std::vector<std::string> heard;
    board.onCountChanged = {shelf.Entity(), [&](int count) { counts.push_back(count); }};
    // The parent is checked inside the callback, since a check after Add could not show that the
    // cup was a child before the listeners ran.
    board.AddCallBack.Subscribe(shelf.Entity(), [&](Unit& laid, PlatformComponent& on) {
        EXPECT_EQ(laid.Entity().Parent(), Ref(on.Entity())) << "it is already there";
        heard.push_back("on " + std::to_string(laid.assetId) + " " + std::to_string(on.Count()));
    });
    board.RemoveCallBack.Subscribe(shelf.Entity(), [&](Unit& taken, PlatformComponent& from) {
        heard.push_back("off " + std::to_string(taken.assetId) + " " + std::to_string(from.Count()));
    });

    board.Add(cup);
    board.Add(tray);
    EXPECT_EQ(cup.Entity().Parent(), Ref(board.Entity()));
    EXPECT_TRUE(Near(cup.Position(), {2.5f, 1.2f, 4})) << "where it was, a little in front of the shelf";
    EXPECT_EQ(tray.GetComponent<UnitPlacePlatformComponent>()->parent, Ref(board));
    EXPECT_THAT(board.GetAll(), ElementsAre(Ref(cup), Ref(tray)));

    board.Remove(cup);
    // Taking off a unit that is already off is allowed: RemoveCallBack runs again with the count
    // still 1, but onCountChanged does not, which is why counts holds a single 1 after the 2.
    board.Remove(cup);
    board.Remove(tray);
    EXPECT_EQ(cup.Entity().Parent(), Ref(board.Entity())) << "whoever takes it off moves it";
    EXPECT_EQ(tray.GetComponent<UnitPlacePlatformComponent>()->parent, Ref(board)) << "it stays the last surface";
    EXPECT_EQ(board.Count(), 0);

    Unit& shapeless = Object::Create("shapeless", GameObjectRoot::RootScene()).AddComponent<Unit>();
    board.Add(shapeless);
    EXPECT_EQ(board.Count(), 0) << "a unit without its state is not laid anywhere";
    EXPECT_THAT(counts, ElementsAre(1, 2, 1, 0));
    EXPECT_THAT(heard, ElementsAre("on 1200 1", "on 1202 2", "off 1200 1", "off 1200 1", "off 1202 0"));
}

TEST_F(PlatformTest, ASetUpUnitKnowsItsSurfacesBeforeItIsPlaced) {
    // The template is changed before Create, so that the new unit has the second surface.
    AddSurface(TemplateOf(kShelf), "spare", {{-1, 2}, {1, 2.5f}});
    TemplateOf(kShelf).Find("Platform/spare")->SetActive(false);
    const Ref<Unit> shelf = manager->Create(kShelf);
    shelf->Init(true);
    const Ref<UnitPlatformComponent> surfaces = shelf->GetComponent<UnitPlatformComponent>();
    const std::vector<Ref<PlatformComponent>> all = surfaces->GetAll();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->Entity().Name(), "board");
    EXPECT_EQ(all[1]->Entity().Name(), "spare") << "switched off, it still counts";
    for (const Ref<PlatformComponent>& surface : all) {
        EXPECT_EQ(surface->unit, shelf);
        EXPECT_EQ(surfaces->Get(surface->Entity().EngineId()), surface);
    }
    EXPECT_FALSE(surfaces->Get(shelf->Entity().EngineId()));
    EXPECT_TRUE(shelf->GetComponent<UnitPlacePlatformComponent>());
    EXPECT_FALSE(manager->Create(kCup)->GetComponent<UnitPlacePlatformComponent>());

    // Placing renames the surfaces to their ids, so the checks by name had to come first.
    shelf->Entity().SetParent(GameObjectRoot::RootScene());
    EXPECT_EQ(all[0]->Entity().Name(), std::to_string(all[0]->Entity().EngineId())) << "room files name it so";
    // The template puts the rim at sibling index 1, so finding it last shows that it was moved on
    // the way into the room.
    Unit& tray = Place(kTray);
    EXPECT_EQ(tray.Entity().Child(tray.Entity().ChildCount() - 1).Name(), "rim") << "the rim is drawn over the load";
}

TEST_F(PlatformTest, ACarrierGoesBackToItsPoolWithoutItsLoad) {
    Unit& shelf = Place(kShelf);
    Unit& tray = Place(kTray, {0, 1, 0});
    SurfaceOf(shelf).Add(tray);
    Unit& cup = Place(kCup, {-0.2f, 1.2f, 0});
    Unit& child = Place(kChild, {0.2f, 1.2f, 0});
    Unit& held = Place(kCup, {0.5f, 1.8f, 0});
    SurfaceOf(child).Add(held);
    SurfaceOf(tray).Add(cup);
    SurfaceOf(tray).Add(child);
    child.Entity().SetLocalEulerAngles({0, 0, 90});  // lying down
    const Vec3 childAt = child.Position();
    // Kept before the removal, as the manager is asked for the cup by this id afterwards.
    const int cupId = cup.Entity().EngineId();
    std::vector<std::string> heard;
    SurfaceOf(tray).RemoveCallBack.Subscribe(
        tray.Entity(), [&](Unit& taken, PlatformComponent&) { heard.push_back(std::to_string(taken.assetId)); });

    // Works through the whole load in the order of laying: the cup leaves the manager as the tray
    // does, while the child, a character, goes to the room with what she holds.
    manager->Remove(tray);
    EXPECT_EQ(SurfaceOf(shelf).Count(), 0) << "the tray has left the shelf";
    EXPECT_FALSE(manager->Get(cupId)) << "the cup went with it";
    EXPECT_FALSE(cup.Entity().IsActiveInHierarchy());
    EXPECT_FALSE(cup.Entity().IsWithin(tray.Entity()));
    EXPECT_THAT(heard, ElementsAre("1200", "100000"));
    EXPECT_EQ(child.Entity().Parent(), Ref(GameObjectRoot::RootScene())) << "the child is set down in the room";
    EXPECT_TRUE(Near(child.Position(), childAt));
    EXPECT_TRUE(held.Entity().IsWithin(child.Entity())) << "and keeps what she holds";
    EXPECT_EQ(manager->Get(held.Entity().EngineId()), Ref(held));
    RunSeconds(1);
    EXPECT_TRUE(Near(child.Entity().EulerAngles(), {0, 0, 0})) << "upright";

    const Ref<Unit> again = manager->Create(kTray);
    EXPECT_EQ(again, Ref(tray));
    EXPECT_EQ(SurfaceOf(*again).Count(), 0);
    // Inactive units are searched too, so a cup left behind switched off would be found; the one
    // hit is the tray itself.
    EXPECT_EQ(again->Entity().GetComponentsInChildren<Unit>(Inactive::kInclude).size(), 1u);

    // Set up but never given a parent in the room, so its Id has to be 0 still after the removal.
    const Ref<Unit> unplaced = manager->Create(kShelf);
    unplaced->Init(true);
    manager->Remove(*unplaced);
    EXPECT_EQ(unplaced->Id, 0) << "removing a unit that was never placed does not wake it";
}

}  // namespace
}  // namespace rt
