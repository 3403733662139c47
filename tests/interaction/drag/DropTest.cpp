/*
 * Drives whole drags with a simulated finger and checks where the released unit ends up. Two
 * tables feed parameterised tests: a row's functions build or alter the room, and the test body
 * drops the unit through the fixture's DropAt and compares holder and position, then listing and
 * scale or drawing order. The rows hold functions because the tables are filled before a fixture
 * exists. The remaining tests drop units that stay put or get wrapped in place of the usual
 * landing.
 */
#include <gmock/gmock.h>

#include <functional>

#include "DragTest.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/devices/GifeBoxFunction.h"
#include "functions/helpers/CreatCase.h"
#include "interaction/touch/ObjectStateRealComponent.h"

namespace rt {
namespace {

using namespace fixture;

constexpr std::int64_t kCrate = 1210;           ///< Its surface reaches below its own foot.
constexpr std::int64_t kCharactersOnly = 3329;  ///< A surface that takes characters alone.
constexpr std::int64_t kCharacterDrawer = 20;   ///< Holds what it is given at its own depth.

constexpr Vec3 kShelfAt{-3, -2, 0};  ///< Its board: x -4.5 to -1.5, y -1.24 to -0.6; its line at -1.
// Inside the board and 0.05 above its line, so a rest at y -1 shows that the unit was moved to the
// line and not just left where the finger let go.
constexpr Vec2 kOverShelf{-2.5f, -0.95f};
constexpr float kLaidZ = -1;       ///< In front of the surface that holds it.
// A row that expects this depth has the unit keep the depth of the drag, although its parent is
// the room again.
constexpr float kHangingZ = -480;  ///< Where a dragged unit hangs.

// The row names the fixture in a function signature and the fixture takes the row as its parameter
// type, so both names are needed before either definition.
class DropTest;
struct Drop;
void PrintTo(const Drop& drop, std::ostream* out);

/// One drop: a room, the unit let go with its foot at `foot`, and where it comes to rest.
struct Drop {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    std::int64_t dropped;
    /// Builds the room; gives the surface that the unit is to lie on, or nothing for the room itself.
    std::function<Ref<PlatformComponent>(DropTest&)> room;
    Vec2 foot;
    // World position, depth included.
    Vec3 restsAt;
    // Read only when `room` gives a surface; a row for the room itself may pass either value to
    // reach `alter`.
    bool listed = true;  ///< Listed by the surface that holds it.
    // Runs on the placed unit before its first frame, so it changes this one unit and leaves the
    // template alone.
    std::function<void(Unit&)> alter = nullptr;
};

// GoogleTest calls this to show a row in its messages; otherwise it would print the raw bytes of
// the struct.
void PrintTo(const Drop& drop, std::ostream* out) { *out << drop.name; }

// The using-declarations make protected helpers public, because the table's lambdas stand outside
// the class and could not call them.
class DropTest : public DragTest, public testing::WithParamInterface<Drop> {
public:
    using DragTest::Place;
    using DragTest::TemplateOf;

    PlatformComponent& Shelf(Vec3 at = kShelfAt) { return SurfaceOf(Place(kShelf, at)); }
    // Makes a unit whose surface has the shelf's measures, so that only the id differs. At the
    // default place the board reaches from y -2 + 0.76 = -1.24 to -2 + 1.4 = -0.6, and kOverShelf
    // lies in it as well. The template is registered before Place asks for the id.
    PlatformComponent& SurfaceOfNew(std::int64_t id, Vec3 at = kShelfAt) {
        Object& unitTemplate = MakeTemplate(id, 0, {3, 1});
        AddSurface(unitTemplate, "board", {{-1.5f, 0.76f}, {1.5f, 1.4f}});
        UnitsAll::Inst->AllGame.emplace(id, unitTemplate);
        return SurfaceOf(Place(id, at));
    }
    // The empty reference tells the test to expect the room as the holder and to skip the listing
    // check.
    static Ref<PlatformComponent> InTheRoom() { return nullptr; }

protected:
    DropTest() {
        Object& crate = MakeTemplate(kCrate, 0, {1, 0.5f});
        // With the foot let go at (3, -1) this surface spans y -1.3 to -0.7 and so contains the
        // foot itself. A search that did not leave out the dropped unit would find it before the
        // floor at -2.
        AddSurface(crate, "inside", {{-0.5f, -0.3f}, {0.5f, 0.3f}});
        UnitsAll::Inst->AllGame.emplace(kCrate, crate);
    }
};

const Drop kDrops[] = {
    {"OnAShelfsLine", kCup, [](DropTest& t) { return Ref(t.Shelf()); }, kOverShelf, {-2.5f, -1, kLaidZ}},
    {"OnTheLaterOfTwoOverlappingSurfaces",
     kCup,
     [](DropTest& t) {
         // The boards span x -4.5 to -1.5 and -3.5 to -0.5, so x -2.2 lies in both. Their lines
         // are at the same height, and the resting place cannot tell them apart; the listing check
         // on the second board does.
         t.Shelf();
         return Ref(t.Shelf({-2, -2, 0}));
     },
     {-2.2f, -0.95f},
     {-2.2f, -1, kLaidZ}},
    {"AtASurfacesAnchor",
     kCup,
     [](DropTest& t) {
         PlatformComponent& board = t.Shelf();
         // The anchor replaces both the finger's x and the line's y: the cup rests at -3.5 and
         // -0.8 instead of -2.5 and -1. Its depth is still the one of a laid unit.
         board.PlacePos = Object::Create("anchor", board.Entity());
         board.PlacePos->SetPosition({-3.5f, -0.8f, 0});
         return Ref(board);
     },
     kOverShelf,
     {-3.5f, -0.8f, kLaidZ}},
    {"HangingFromATopAnchorWhichWins",
     kCup,
     [](DropTest& t) {
         PlatformComponent& board = t.Shelf();
         board.PlacePos = Object::Create("anchor", board.Entity());
         // With both anchors set, the hook decides. The cup hangs below it: the foot comes to -0.7
         // - 0.4 = -1.1, where 0.4 is twice the height of the handle in the middle of the cup.
         board.TopPlacePos = Object::Create("hook", board.Entity());
         board.TopPlacePos->SetPosition({-3.5f, -0.7f, 0});
         return Ref(board);
     },
     kOverShelf,
     {-3.5f, -1.1f, kLaidZ}},
    {"PastASurfaceThatRefusesItToTheFloorBelow",
     kCup,
     [](DropTest& t) {
         // The board is in reach and refuses by type alone; the cup keeps its x of -2.5 and comes
         // down to the floor's top at -2.
         t.Shelf().deTypes = {ItemType::kDrink};
         return DropTest::InTheRoom();
     },
     kOverShelf,
     {-2.5f, -2, 0}},
    {"PastALineSurfaceTooNarrowForIt",
     kBowl,
     [](DropTest& t) {
         // The tray stands right under the bowl, so the bowl's place is the same as if it had
         // missed the tray; the holder is what shows that it was not taken.
         t.Place(kTray, {2, -2, 0});
         return DropTest::InTheRoom();
     },
     {2, -1.5f},
     {2, -2, 0}},
    {"NeverOntoItsOwnSurface", kCrate, [](DropTest&) { return DropTest::InTheRoom(); }, {3, -1}, {3, -2, 0}},
    {"OverNothingToTheFloorsNearestPoint",
     kCup,
     [](DropTest&) { return DropTest::InTheRoom(); },
     {6.5f, 1},
     {6, -2, 0}},
    {"PastASurfaceForCharactersAlone",
     kCup,
     [](DropTest& t) {
         // The cup keeps its ordinary type here. The next row makes the same drop with the type
         // set to character and is taken.
         t.SurfaceOfNew(kCharactersOnly);
         return DropTest::InTheRoom();
     },
     kOverShelf,
     {-2.5f, -2, 0}},
    {"ACharacterOnASurfaceForCharactersAlone",
     kCup,
     [](DropTest& t) { return Ref(t.SurfaceOfNew(kCharactersOnly)); },
     kOverShelf,
     {-2.5f, -1, kLaidZ},
     true,
     [](Unit& cup) { cup.GetComponent<ItemStateComponent>()->type = ItemType::kCharacter; }},
    {"ACharacterPastAPlainShelfToTheFloorBelow",
     kCup,
     [](DropTest& t) {
         t.Shelf();
         return DropTest::InTheRoom();
     },
     kOverShelf,
     {-2.5f, -2, 0},
     true,
     [](Unit& cup) { cup.GetComponent<ItemStateComponent>()->type = ItemType::kCharacter; }},
    {"PastAClothesHangerToTheFloorBelow",
     kCup,
     [](DropTest& t) {
         // The case belongs to the unit and not to the board, hence the way up to the parent. It
         // must be there before the drop, which then passes the board.
         Object& hanger = t.Shelf().Entity().GetComponentInParent<Unit>()->Entity();
         hanger.AddComponent<FunctionCompent>().AllCase = {{.OwnNode = Case::kClothesHanger}};
         return DropTest::InTheRoom();
     },
     kOverShelf,
     {-2.5f, -2, 0}},
    {"OnAMirroredShelfUnmirrored",
     kCup,
     [](DropTest& t) {
         PlatformComponent& board = t.Shelf();
         // The board is symmetrical about x -3, so mirroring leaves its span unchanged. For the
         // cup to show a world scale of 1 below a parent scaled by -1, its own x scale has to
         // become -1.
         board.Entity().GetComponentInParent<Unit>()->SetLocalScale({-1, 1, 1});
         return Ref(board);
     },
     kOverShelf,
     {-2.5f, -1, kLaidZ}},
    {"PastACharactersPalm",
     kCup,
     [](DropTest& t) {
         // The tag alone turns the board into something the drop passes; its place and measures
         // are those of the first row.
         t.Shelf().Entity().SetTag("rightHandCollider");
         return DropTest::InTheRoom();
     },
     kOverShelf,
     {-2.5f, -2, 0}},
    {"IntoTheCharacterDrawerAtItsDepth",
     kCup,
     [](DropTest& t) { return Ref(t.SurfaceOfNew(kCharacterDrawer)); },
     kOverShelf,
     {-2.5f, -1, 0}},
    {"ACharacterPastTheClosedCharacterDrawer",
     kCup,
     [](DropTest& t) {
         // The preceding row lays a plain cup in this same drawer; here the character type alone
         // sends it to the floor.
         t.SurfaceOfNew(kCharacterDrawer);
         return DropTest::InTheRoom();
     },
     kOverShelf,
     {-2.5f, -2, 0},
     true,
     [](Unit& cup) { cup.GetComponent<ItemStateComponent>()->type = ItemType::kCharacter; }},
    {"OnAWrappingTableUnlisted",
     kCup,
     [](DropTest& t) {
         PlatformComponent& table = t.Shelf();
         // The tag keeps the cup out of the surface's list while the cup still becomes its child,
         // so holder and listing differ in this row.
         table.Entity().SetTag("PackageTable");
         return Ref(table);
     },
     kOverShelf,
     {-2.5f, -1, kLaidZ},
     false},
    {"WhereItWasLetGoOverASurfaceOfNoKnownUnit",
     kCup,
     [](DropTest& t) {
         // The shelf is instantiated straight from the template instead of through Place. The cup
         // then neither snaps to the line at -1 nor falls to the floor, but stays at y -0.95.
         Instantiate(t.TemplateOf(kShelf), GameObjectRoot::RootScene()).SetPosition(kShelfAt);
         return DropTest::InTheRoom();
     },
     kOverShelf,
     {kOverShelf, kHangingZ}},
    {"WhereItWasLetGoWithoutItsTouchCompanion",
     kCup,
     [](DropTest& t) {
         // The shelf could take the cup, as in the first row. What differs is that the cup's
         // ObjectStateRealComponent is destroyed before the drag, and the cup stays at the point
         // of release.
         t.Shelf();
         return DropTest::InTheRoom();
     },
     kOverShelf,
     {kOverShelf, kHangingZ},
     false,
     [](Unit& cup) { DestroyNow(cup.GetComponent<ObjectStateRealComponent>()); }},
};

// The order matters: the room is built first, then the unit is placed clear of the shelf and
// altered, and a frame passes before the finger comes down. DropAt itself waits for the landing.
TEST_P(DropTest, TheUnitComesToRest) {
    const Drop& drop = GetParam();
    const Ref<PlatformComponent> surface = drop.room(*this);
    Unit& unit = Place(drop.dropped, {0, kFloorTop, 0});
    if (drop.alter) drop.alter(unit);
    RunFrames();
    DropAt(unit, drop.foot);

    EXPECT_EQ(HolderOf(unit), surface ? surface->Entity().Name() : "room");
    EXPECT_TRUE(Near(unit.Position(), drop.restsAt, 0.02f))
        << unit.Position().x << ' ' << unit.Position().y << ' ' << unit.Position().z;
    if (surface) {
        // Compares two truths: a listed unit must be the sole entry, and an unlisted one must not
        // be.
        EXPECT_EQ(surface->GetAll() == std::vector{Ref(unit)}, drop.listed);
    }
    // Exact on purpose: it catches a growth from the drag that was not fully undone as well as a
    // mirroring taken over from the parent.
    EXPECT_EQ(unit.Entity().WorldScale(), Vec3(1)) << "its own size, as it shows";
}

INSTANTIATE_TEST_SUITE_P(Drops, DropTest, testing::ValuesIn(kDrops),
                         [](const testing::TestParamInfo<Drop>& info) { return std::string(info.param.name); });

/// The foot of furniture that stands on the floor, before its far edge at y -2.
constexpr float kFurnitureFoot = -2.6f;

/// Furniture on the floor that does not take the unit let go over it.
struct Refusal {
    const char* name;
    std::int64_t dropped;
    std::int64_t furniture;
    Vec2 foot;  ///< Where the unit is let go, over the furniture's surface.
    // Called with both units placed. It stays empty for the tray, whose width is reason enough.
    std::function<void(Unit& furniture, Unit& dropped)> refuse = nullptr;
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class RefusedDropTest : public DragTest, public testing::WithParamInterface<Refusal> {};

// The table's lambdas cannot reach the fixture's protected helpers, so this finds the first
// surface through the unit's own component.
PlatformComponent& BoardOf(Unit& furniture) { return *furniture.GetComponent<UnitPlatformComponent>()->GetAll().at(0); }
void MakeCharacter(Unit&, Unit& dropped) { dropped.GetComponent<ItemStateComponent>()->type = ItemType::kCharacter; }

// The shelf's foot is at -2.6 here, so its board spans y -1.84 to -1.2 with the line at -1.6.
// Letting go at -1.55 is again 0.05 above the line.
const Refusal kRefusals[] = {
    {"ADrinkByAShelfForNoDrinks",
     kCup,
     kShelf,
     {-2.5f, -1.55f},
     [](Unit& shelf, Unit&) { BoardOf(shelf).deTypes = {ItemType::kDrink}; }},
    {"ABowlByATrayTooNarrowForIt", kBowl, kTray, {-3, kFurnitureFoot + 0.4f}},
    {"ACharacterByAPlainShelf", kCup, kShelf, {-2.5f, -1.55f}, MakeCharacter},
    {"AThingByAClothesHanger",
     kCup,
     kShelf,
     {-2.5f, -1.55f},
     [](Unit& hanger, Unit&) {
         hanger.Entity().AddComponent<FunctionCompent>().AllCase = {{.OwnNode = Case::kClothesHanger}};
     }},
    {"AThingByACharactersPalm",
     kCup,
     kShelf,
     {-2.5f, -1.55f},
     [](Unit& shelf, Unit&) { BoardOf(shelf).Entity().SetTag("rightHandCollider"); }},
};

// The fault this guards against: what came down past the furniture met the floor at its far edge, behind the
// furniture's foot, and was drawn under it, out of sight and out of a finger's reach.
TEST_P(RefusedDropTest, WhatFurnitureDoesNotTakeComesDownBeforeItsFootAndIsDrawnInFrontOfIt) {
    const Refusal& refusal = GetParam();
    Unit& furniture = Place(refusal.furniture, {-3, kFurnitureFoot, 0});
    // Waits at x 2, clear of furniture around x -3, so that the pick-up touches nothing but the
    // unit itself.
    Unit& dropped = Place(refusal.dropped, {2, kFloorTop, 0});
    if (refusal.refuse) refusal.refuse(furniture, dropped);
    RunFrames();
    DropAt(dropped, refusal.foot);

    EXPECT_EQ(HolderOf(dropped), "room");
    // The expected height is the furniture's foot at -2.6 and not the floor's far edge at -2,
    // which is where a plain fall would end.
    EXPECT_TRUE(Near(dropped.Position(), {refusal.foot.x, kFurnitureFoot, 0}, 0.02f))
        << dropped.Position().x << ' ' << dropped.Position().y;
    // A later sibling is drawn in front.
    EXPECT_GT(dropped.Entity().SiblingIndex(), furniture.Entity().SiblingIndex());
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedDropTest, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

using FunctionStateDropTest = DragTest;

TEST_F(FunctionStateDropTest, AThingAtAStayPointStaysThereWhenLetFallAndLandsAsUsualWhenCarriedOff) {
    Unit& shelf = Place(kShelf, kShelfAt);
    Unit& cup = PlaceOn(kCup, shelf);
    PlatformComponent& board = SurfaceOf(shelf);
    FunctionCompent& function = cup.Entity().AddComponent<FunctionCompent>();
    function.IsStay = true;
    RunFrames();
    const Vec3 seat = cup.Position();
    // Falls without a finger, so nothing has carried the cup away. It must keep its seat exactly,
    // with no snapping, and the flag is used up by this one landing.
    cup.GetComponent<ObjectStateRealComponent>()->Fall();
    RunSeconds(0.3f);
    EXPECT_EQ(HolderOf(cup), board.Entity().Name());
    EXPECT_EQ(board.GetAll(), std::vector{Ref(cup)});
    EXPECT_EQ(cup.Position(), seat);
    EXPECT_FALSE(function.IsStay);

    // Set again because the fall has cleared it. This time the cup is carried to y -2.5, inside
    // the floor, and lands there a hundredth lower, at -2.51.
    function.IsStay = true;
    DropAt(cup, {1, -2.5f});
    EXPECT_EQ(HolderOf(cup), "room");
    EXPECT_TRUE(Near(cup.Position(), {1, -2.51f, 0}));
}

TEST_F(FunctionStateDropTest, OnAWrappingTableAGiftBoxClosesAndAThingThatHoldsAGiftIsWrappedInIt) {
    PlatformComponent& table = SurfaceOf(Place(kShelf, kShelfAt));
    table.Entity().SetTag("PackageTable");
    // The first round lays a cup that holds a gift, the second a bowl that is a gift box itself.
    // Both must end hidden with the tray showing in their place.
    for (const bool isBox : {false, true}) {
        Unit& laid = Place(isBox ? kBowl : kCup, {0, kFloorTop, 0});
        Unit& wrapping = Place(kTray, {3, kFloorTop, 0});
        FunctionCompent& function = laid.Entity().AddComponent<FunctionCompent>();
        if (isBox) {
            laid.Entity().AddComponent<GifeBoxFunction>();
            function.AllCase = {{.OwnNode = Case::kGiftBox}};
        }
        function.SetGiftGame(wrapping.Entity(), false);
        RunFrames();
        // The two rounds use places 1.5 apart on the one table, so the second drop does not come
        // down on the result of the first.
        DropAt(laid, {isBox ? -2.5f : -4, -0.95f});

        EXPECT_FALSE(laid.Entity().IsActiveInHierarchy()) << isBox;
        // The hidden unit keeps the table as its parent, yet the table counts nothing, neither the
        // unit nor its wrapping.
        EXPECT_EQ(HolderOf(laid), table.Entity().Name());
        EXPECT_TRUE(wrapping.Entity().IsActiveInHierarchy());
        EXPECT_TRUE(Near(Vec2(wrapping.Position()), Vec2(laid.Position())));
        EXPECT_EQ(table.Count(), 0);
    }
}

TEST_F(FunctionStateDropTest, OnAWrappingTableAThingIsWrappedInItsOwnBoxOrOneOfAnyColourAndInTheSameOneAgain) {
    constexpr std::int64_t kOwnBox = 1290;
    // Whichever box is picked needs a template. Assignment is used so that an entry already
    // present for an id is replaced.
    for (const std::int64_t box : {kOwnBox, 3272L, 3274L, 3276L, 3278L, 3280L}) {
        UnitsAll::Inst->AllGame[box] = MakeTemplate(box, 0, {0.5f, 0.5f});
    }
    PlatformComponent& table = SurfaceOf(Place(kShelf, kShelfAt));
    table.Entity().SetTag("PackageTable");
    for (const bool hasOwnBox : {false, true}) {
        SCOPED_TRACE(hasOwnBox);
        Unit& cup = Place(kCup, {0, kFloorTop, 0});
        // CaseType carries the id as text and must match kOwnBox. In the first round the test adds
        // no FunctionCompent, so the one looked up after the drop has to come from elsewhere.
        if (hasOwnBox)
            cup.Entity().AddComponent<FunctionCompent>().AllCase = {{.OwnNode = Case::kOwnGiftBox, .CaseType = "1290"}};
        RunFrames();
        DropAt(cup, {-2.5f, -0.95f});
        const Ref<FunctionCompent> inside = cup.GetComponent<FunctionCompent>();
        // Asserted because the lines below dereference both.
        ASSERT_TRUE(inside && inside->GifGame);
        Object& box = *inside->GifGame;
        const std::int64_t boxId = box.GetComponent<Item>()->assetId;
        if (hasOwnBox) {
            EXPECT_EQ(boxId, kOwnBox);
        } else {
            EXPECT_THAT(CreatCase::GifeType, testing::Contains(boxId));
        }
        EXPECT_FALSE(cup.Entity().IsActiveSelf());
        EXPECT_TRUE(box.IsActiveInHierarchy());
        EXPECT_TRUE(Near(Vec2(box.Position()), Vec2(cup.Position())));
        ASSERT_TRUE(box.GetComponent<GifeBoxFunction>());
        // The link runs both ways: GifGame leads from the cup to its box, and TargetGame leads
        // back, which is what unwrapping follows.
        EXPECT_EQ(box.GetComponent<GifeBoxFunction>()->TargetGame, Ref(cup.Entity()));

        box.GetComponent<GifeBoxFunction>()->ChangeToTarget();
        ASSERT_TRUE(cup.Entity().IsActiveSelf()) << "unwrapped";
        // Counted after unwrapping and before the second drop, so that a newly made box would
        // raise the number.
        const std::size_t units = manager->GetAll().size();
        DropAt(cup, {-3, -0.95f});
        EXPECT_EQ(inside->GifGame, Ref(box)) << "the same box again";
        EXPECT_TRUE(box.IsActiveInHierarchy());
        EXPECT_EQ(manager->GetAll().size(), units) << "no further box";
    }
}

}  // namespace
}  // namespace rt
