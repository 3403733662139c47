/*
 * Checks where garments end up: on a body, folded on the floor or a surface, still hanging on a
 * rail, or on a clothes hanger. The fixture adds a shelf and a hanger to the catalogue, and each
 * test places what it needs. Most tests drag with the finger and then look up which form of the
 * garment is live, because a garment's hanging and folded forms are separate units with ids of
 * their own. The hanger tests call `ReplacementClothingDetection` directly, which lets them choose
 * the input state.
 */
#include <gmock/gmock.h>

#include <functional>

#include "DressTest.h"
#include "engine/physics/BoxCollider2D.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/devices/FunctionSprite.h"
#include "interaction/surfaces/UnitPlatformComponent.h"

namespace rt {
namespace {

using namespace dress;

constexpr std::int64_t kShelf = 7000;   ///< 3 wide, with a surface whose line is 1 above its foot.
constexpr std::int64_t kHanger = 7100;  ///< A clothes hanger, 1 wide and 2 high, whose hook is 1.8 up.
// World height of that line: -2 + 1 = -1.
constexpr float kShelfLine = kFloorTop + 1;

/// The room of the dress tests with its dress table, a shelf and a clothes hanger in the catalogue.
class GarmentTest : public DressTest {
public:
    /// The surface of a shelf standing at `x`.
    PlatformComponent& ShelfAt(float x) {
        // Public because the room set-ups in `Landing` are lambdas outside the class. They change
        // the lists of the surface returned here, so it has to be the one of the shelf just
        // placed.
        Unit& shelf = Place(kShelf, {x, kFloorTop, 0});
        return *shelf.GetComponent<UnitPlatformComponent>()->GetAll().at(0);
    }

protected:
    GarmentTest() {
        LoadDressTable();
        Object& shelf = MakeUnit(kShelf, 0, {3, 1.2f});
        Object& surfaces = Part(shelf, "Platform", shelf);
        Object& board = Object::Create("board", surfaces);
        board.SetLayer(Layer("Platform"));
        board.AddComponent<BoxCollider2D>().SetSize({3, 0.6f});
        // The box reaches from 0.76 to 1.36 and the line is counted from its lower edge: 0.76 +
        // 0.24 = 1, the height `kShelfLine` relies on.
        board.GetComponent<BoxCollider2D>()->SetOffset({0, 1.06f});
        PlatformComponent& surface = board.AddComponent<PlatformComponent>();
        surface.isLine = true;
        surface.linePos = 0.24f;
        shelf.AddComponent<UnitPlatformComponent>();
        UnitsAll::Inst->AllGame.emplace(kShelf, shelf);

        Object& hanger = MakeUnit(kHanger, 0, {1, 2});
        Object& hooks = Part(hanger, "Platform", hanger);
        Object& hook = Object::Create("hook", hooks);
        hook.SetLayer(Layer("Platform"));
        hook.SetLocalPosition({0, 1.8f, 0});
        hook.AddComponent<BoxCollider2D>().SetSize({0.3f, 0.3f});
        // Unlike the shelf's board, the hook is not given a line.
        hook.AddComponent<PlatformComponent>();
        // Set 0.1 to the side of the hook's middle, so that a test can tell which of the two a
        // garment is hung by.
        Object& point = Object::Create("hook point", hanger);
        point.SetLocalPosition({0.1f, 1.8f, 0});
        hanger.AddComponent<FunctionSprite>().AllChildGame.push_back(point);
        UnitsAll::Inst->AllGame.emplace(kHanger, hanger);
    }

    /// The live unit of that template.
    Unit& Live(std::int64_t id) { return *manager->GetUnitByAsset(id); }
    /// What holds the live unit of that template: the room, a surface, or something else.
    std::string HolderOf(std::int64_t id) {
        // The room is tested first, then a parent with a `PlatformComponent`. A unit with no
        // parent at all counts as "something else".
        const Ref<Object> holder = Live(id).Entity().Parent();
        if (holder == Ref(GameObjectRoot::RootScene())) return "room";
        return holder && holder->GetComponent<PlatformComponent>() ? "surface" : "something else";
    }
};

// The adult starts in outfit 0, so putting on outfit 3 must leave `kFolded + 0` at its feet.
TEST_F(GarmentTest, AGarmentPutOnAnAwakeCharacterIsWornAndLeavesTheOldOneFolded) {
    Unit& adult = Stand(cast::kAdult, 2);
    Unit& garment = Place(kHanging + 3, {-3, kFloorTop, 0});
    DropAt(garment, {2, -1.3f});

    EXPECT_EQ(ClothesOf(adult).dressIndex, 3);
    EXPECT_EQ(ShownBy(adult, "_body"), "top-3");
    EXPECT_FALSE(IsLive(kHanging + 3)) << "the garment is on the character";
    ASSERT_TRUE(IsLive(kFolded + 0)) << "its old outfit lies folded";
    EXPECT_EQ(HolderOf(kFolded + 0), "room");
    EXPECT_TRUE(Near(Live(kFolded + 0).Position(), adult.Position()));
    // An assertion and not an expectation, since the loop below would pass without comparing
    // anything if no effect were playing.
    ASSERT_EQ(Playing(Effect::kChangeClothes), 1);
    // Inactive objects are skipped, so that only an effect being shown is compared.
    for (const Ref<Object>& shown : GameObjectPool::Parent().Subtree(Inactive::kSkip)) {
        if (shown->Name() == "fx-" + std::string(Effect::kChangeClothes)) {
            EXPECT_TRUE(Near(Vec2(shown->Position()), PartAt(adult, BodyPart::kBody))) << "at the middle of the body";
        }
    }
    // The check above ignores depth; this one requires the effect's point to have a z 1 less than
    // that of the body's collider.
    EXPECT_NEAR(ClothesOf(adult).Point().z, PartOf(adult, "bodyCollider").Position().z - 1, 1e-4f);
}

/// Someone who does not take the garment on their body, and what the garment does instead.
struct Refusal {
    const char* name;
    std::int64_t garment;
    // Runs once the adult stands and before the garment is dragged.
    std::function<void(PlayerComponent&)> prepare;
    // The id expected on the floor, which differs from `garment` when the garment folds.
    std::int64_t liesThere;  ///< Where the adult stood.
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class BodyRefusalTest : public GarmentTest, public testing::WithParamInterface<Refusal> {};

// The drop is the same as in the test where the garment is worn, so only the prepared character or
// the chosen garment can make the outcome differ.
TEST_P(BodyRefusalTest, TheGarmentLandsAsUsual) {
    Unit& adult = Stand(cast::kAdult, 2);
    GetParam().prepare(PlayerOf(adult));
    DropAt(Place(GetParam().garment, {-3, kFloorTop, 0}), {2, -1.3f});
    // 0 is the outfit the adult came with, so nothing has changed.
    EXPECT_EQ(ClothesOf(adult).dressIndex, 0);
    EXPECT_EQ(Playing(Effect::kChangeClothes), 0);
    ASSERT_TRUE(IsLive(GetParam().liesThere));
    EXPECT_TRUE(Near(Live(GetParam().liesThere).Position(), {2, kFloorTop, 0}));
    EXPECT_FALSE(IsLive(kFolded + 0)) << "nothing was taken off";
}

// The sleeper's garment belongs to outfit 3 and lands folded as `kFolded + 3`. The coat is in no
// row of the table, has no folded form to turn into and lands as itself.
INSTANTIATE_TEST_SUITE_P(Garments, BodyRefusalTest,
                         testing::Values(Refusal{"ASleeper", kHanging + 3,
                                                 [](PlayerComponent& player) { player.isSleep = true; }, kFolded + 3},
                                         Refusal{"AGarmentOfNoOutfit", kCoat, [](PlayerComponent&) {}, kCoat}),
                         [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

/// Where a garment's hanging form is let go, and whether it stays hanging there.
struct Landing {
    const char* name;
    // Furnishes the room before the garment is placed; it may also change what a shelf accepts.
    std::function<void(GarmentTest&)> room;
    Vec2 foot;
    Vec2 restsAt;
    // Chooses which of the two ids must be live afterwards; the other must be gone.
    bool folds;
    // One of the names that `HolderOf` returns.
    const char* holder;
};

void PrintTo(const Landing& landing, std::ostream* out) { *out << landing.name; }

class HangingLandingTest : public GarmentTest, public testing::WithParamInterface<Landing> {};

// The garment starts at x -4, clear of a shelf at x 2, which covers 0.5 to 3.5.
TEST_P(HangingLandingTest, AHangingGarmentFoldsUnlessWhatTakesItListsIt) {
    GetParam().room(*this);
    DropAt(Place(kHanging + 2, {-4, kFloorTop, 0}), GetParam().foot);
    const std::int64_t rests = GetParam().folds ? kFolded + 2 : kHanging + 2;
    EXPECT_FALSE(IsLive(GetParam().folds ? kHanging + 2 : kFolded + 2));
    ASSERT_TRUE(IsLive(rests));
    EXPECT_TRUE(Near(Vec2(Live(rests).Position()), GetParam().restsAt, 0.02f));
    EXPECT_EQ(HolderOf(rests), GetParam().holder);
}

// The floor ends at x 6, so a garment let go at 6.4 comes to rest at 6. The three shelf cases
// share one drop point and differ only in the lists: with neither set the garment folds, while its
// type in `types` or its id in `idArr` keeps it hanging.
INSTANTIATE_TEST_SUITE_P(
    Garments, HangingLandingTest,
    testing::Values(
        Landing{"OnTheFloor", [](GarmentTest&) {}, {1, -1.5f}, {1, kFloorTop}, true, "room"},
        Landing{"AtTheFloorsNearestPoint", [](GarmentTest&) {}, {6.4f, 0}, {6, kFloorTop}, true, "room"},
        Landing{"OnAShelf", [](GarmentTest& t) { t.ShelfAt(2); }, {2, kShelfLine}, {2, kShelfLine}, true, "surface"},
        Landing{"OnARailForGarments",
                [](GarmentTest& t) { t.ShelfAt(2).types = {ItemType::kHangingGarment}; },
                {2, kShelfLine},
                {2, kShelfLine},
                false,
                "surface"},
        Landing{"OnAShelfThatListsIt",
                [](GarmentTest& t) { t.ShelfAt(2).idArr = {kHanging + 2}; },
                {2, kShelfLine},
                {2, kShelfLine},
                false,
                "surface"}),
    [](const testing::TestParamInfo<Landing>& info) { return std::string(info.param.name); });

// Picking up swaps the unit in the middle of the gesture: `folded` must not be used after
// `PickUp`, and the touch has to pass to the hanging unit for the drag to go on.
TEST_F(GarmentTest, AFoldedGarmentPickedUpUnfoldsInTheFingerAndFoldsAgainWhereItLands) {
    Unit& folded = Place(kFolded + 1, {-2, kFloorTop, 0});
    PickUp(folded);
    EXPECT_FALSE(IsLive(kFolded + 1));
    ASSERT_TRUE(IsLive(kHanging + 1));
    Unit& hanging = Live(kHanging + 1);
    EXPECT_EQ(OperationUnitComponent::Inst->unit, Ref(hanging));
    EXPECT_EQ(touch->NowTouch, Ref(PartOf(hanging, "drag"))) << "the finger holds it now";
    // While carried it belongs to the pool's parent, not to the room.
    EXPECT_EQ(hanging.Entity().Parent(), Ref(GameObjectPool::Parent()));

    Slide({3, -1});
    RunFrames(30);
    EXPECT_NEAR(hanging.Position().x, 3, 0.05f) << "it follows the finger";
    Lift();
    RunSeconds(0.3f);
    ASSERT_TRUE(IsLive(kFolded + 1));
    EXPECT_FALSE(IsLive(kHanging + 1));
    EXPECT_TRUE(Near(Live(kFolded + 1).Position(), {3, kFloorTop, 0}, 0.05f));
}

TEST_F(GarmentTest, AGarmentLetGoOverAFreeHangerHangsOnItsHook) {
    Unit& hanger = Place(kHanger, {0, kFloorTop, 0});
    // Its function state, as the room's case set-up gives it.
    hanger.Entity().AddComponent<FunctionCompent>().AllCase.push_back({.OwnNode = Case::kClothesHanger});
    const Ref<Object> hook = PartOf(hanger, "Platform").GetComponentInChildren<PlatformComponent>()->Entity();
    // Each garment that does not hang is taken away again, so as not to be in front of the hanger for the next.
    const auto hangOver = [&](std::int64_t id, InputState state) {
        // Placed directly at the hanger's x and 1 above the floor; no finger takes part.
        Unit& garment = Place(id, {0, -1, 0});
        const bool hung = ReplacementClothingDetection::Inst->OnExecute(garment, state);
        if (!hung) manager->Remove(garment);
        return hung;
    };
    // This garment does belong to an outfit, so only the input state can be the reason for the
    // refusal.
    EXPECT_FALSE(hangOver(kHanging + 0, InputState::kDrag)) << "only at a drop";
    EXPECT_FALSE(hangOver(kCoat, InputState::kDragEnd)) << "only an outfit's garment";
    EXPECT_TRUE(hangOver(kHanging + 1, InputState::kDragEnd));
    Unit& hung = Live(kHanging + 1);
    EXPECT_EQ(hung.Entity().Parent(), hook);
    // The x comes from the hook point, not the hook. The height is -2 + 1.8 - 0.5 = -0.7.
    EXPECT_TRUE(Near(hung.Position(), {0.1f, kFloorTop + 1.8f - 0.5f, 0})) << "it hangs below the hook's point";
    EXPECT_EQ(hook->GetComponent<PlatformComponent>()->Count(), 0) << "without being listed there";

    // Another outfit's garment at a real drop, refused only because the hook is taken. The single
    // log entry also shows that the two earlier refusals were not reported as an occupied hanger.
    EXPECT_FALSE(hangOver(kHanging + 2, InputState::kDragEnd));
    EXPECT_EQ(CountLogged(log::Level::kDebug, "衣架上已有衣服"), 1);
}

TEST_F(GarmentTest, ACharacterIsNoClothesHanger) {
    Unit& adult = Stand(cast::kAdult, 0);
    // The adult gets the same case as the hanger above, so it is being a character that rules it
    // out.
    adult.Entity().AddComponent<FunctionCompent>().AllCase.push_back({.OwnNode = Case::kClothesHanger});
    Unit& garment = Place(kHanging + 1, {0, -1.5f, 0});
    EXPECT_FALSE(ReplacementClothingDetection::Inst->OnExecute(garment, InputState::kDragEnd));
    // A refusal leaves the garment where it was, still held by the room.
    EXPECT_EQ(garment.Entity().Parent(), Ref(GameObjectRoot::RootScene()));
}

}  // namespace
}  // namespace rt
