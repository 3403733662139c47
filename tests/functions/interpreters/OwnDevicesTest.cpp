/*
 * Taps furniture that changes its own shape or state and checks what each tap does at rest, in
 * motion and with something lying on it. The constructor gives each template the parts its case
 * works on, then loads the case rows, and a test places a unit and sends it triggers through Play.
 * The devices keep their state in the unit's FunctionCompent, whose flags mean different things
 * from one device to another. Time matters between taps, since several devices ignore a tap while
 * they move, so the waits are chosen to fall inside or just past a movement.
 */
#include <gmock/gmock.h>

#include "OwnCaseTest.h"
#include "functions/devices/GifeBoxFunction.h"
#include "functions/helpers/DragPhysics.h"

namespace rt {
namespace {

constexpr std::int64_t kSofa = 1467, kSofaBedPart = 1468;
constexpr std::int64_t kCupboard = 1300;
constexpr std::int64_t kLift = 1301;   ///< Moves down and up again.
constexpr std::int64_t kChest = 1302;  ///< Opens and closes with an animation.
constexpr std::int64_t kCampfire = 1303;
constexpr std::int64_t kIceBlock = 4068;
constexpr std::int64_t kTable = 1304;  ///< Folds out, with a surface.

// Taken away from the sofa's position to place the bed: a sofa at (1, 0, 0) puts it at (0.936,
// -0.507, -0.02).
constexpr Vec3 kBedBehindSofa{0.064f, 0.507f, 0.02f};

class OwnDevicesTest : public OwnCaseTest {
protected:
    // Templates are completed before Start and before any unit is placed. A device test relies on
    // the parts added here, such as the surfaces, the animations and the leaf.
    OwnDevicesTest() {
        Object& sofa = Template(kSofa);
        AddSurface(sofa, "seat", {{-0.5f, 0}, {0.5f, 0.5f}});
        Presentation(sofa, 0, {"0-1", "1-0"});
        AddSurface(Template(kSofaBedPart), "bed", {{-0.5f, 0}, {0.5f, 0.5f}});
        Object& cupboard = Template(kCupboard);
        Animated(cupboard);
        AddSurface(cupboard, "shelf", {{-0.5f, 0}, {0.5f, 0.5f}});
        Presentation(Template(kLift)).MovePosition = 2;
        Presentation(Template(kChest), 0, {"guan-kai", "kai-guan"});
        Object& campfire = Template(kCampfire);
        Presentation(campfire, 0, {"embers"});
        // Made after the effect from Presentation. The campfire test reads the flames as
        // effects[1], so keep this order.
        Object& flames = Object::Create("flames", campfire);
        flames.AddComponent<SkeletonAnimation>().skeleton =
            fixture::LoadAsset<SkeletonData>(R"({"animations": [{"name": "animation", "seconds": 1}]})");
        // The first effect swaps its "embers" for the flames' skeleton, so both effects offer an
        // animation of the same name. The test tells them apart by object name.
        campfire.Find("effect")->GetComponent<SkeletonAnimation>()->skeleton =
            flames.GetComponent<SkeletonAnimation>()->skeleton;
        AddSurface(campfire, "grill", {{-0.5f, 0}, {0.5f, 0.5f}});
        Template(kIceBlock);
        Object& table = Template(kTable);
        AddSurface(table, "top", {{-0.5f, 0}, {0.5f, 0.5f}});
        // The leaf's local position is how far the table shifts when it folds out.
        Object::Create("leaf", table).AddComponent<DragPhysics>().Entity().SetLocalPosition({0.5f, 0.2f, 0});
        // The third value depends on the case: for the sofa it is the number of its bed part, for
        // the lift the seconds its move takes.
        Start({Row(kSofa, "1057", "1468", "0"), Row(kSofaBedPart, "1057", "0", "0"), Row(kCupboard, "1063", "0", "0"),
               Row(kLift, "1064", "0.5", "0"), Row(kChest, "1083", "0", "0"), Row(kCampfire, "1090", "0", "0"),
               Row(kTable, "1110", "0", "0")});
    }

    static Object& Surfaces(const FunctionCompent& unit) { return Part(unit.Entity(), "Platform"); }
    // Gives the animation on track 0 of the unit's current effect, or "" when nothing plays. It
    // hides the base class's Playing, which lists effects by id, so that one must be called as
    // OwnCaseTest::Playing.
    static std::string Playing(const FunctionCompent& unit) {
        const Ref<SkeletonAnimation> skeleton =
            unit.GetComponent<FunctionSprite>()->Effect->GetComponent<SkeletonAnimation>();
        const std::shared_ptr<TrackEntry> entry = skeleton->Current(0);
        return entry ? entry->name : "";
    }
};

TEST_F(OwnDevicesTest, ASofaBedUnfoldsAndFoldsWhenEmptyAndStill) {
    FunctionCompent& sofa = PlaceWithCases(kSofa, {1, 0, 0});
    FunctionCompent& bed = PlaceWithCases(kSofaBedPart, {5, 0, 0});
    // Ties the bed to this sofa, so a tap on either one works the pair.
    sofa.SetChildGame(bed.Entity(), false);

    Play(bed, Case::kSofaBed, TriggerType::kUp);  // The bed part answers for its sofa.
    EXPECT_EQ(Playing(sofa), "0-1");
    Play(sofa, Case::kSofaBed, TriggerType::kUp);
    // Both taps are logged, though the second, sent while the sofa unfolds, changes nothing. Had
    // it counted, the sofa would have started to fold again.
    EXPECT_EQ(CountLogged(log::Level::kError, "沙发床"), 2);
    RunSeconds(0.7f);
    EXPECT_TRUE(bed.Entity().IsActiveSelf()) << "it unfolded once";
    EXPECT_TRUE(Near(bed.Entity().Position(), Vec3(1, 0, 0) - kBedBehindSofa));
    // Here the flag means unfolded: it stays true while the bed is out and clears only once the
    // sofa has folded.
    EXPECT_TRUE(sofa.IsPlayingOwn());

    Unit& pillow = Place(fixture::kCup);
    SurfaceOf(*bed.GetComponent<Unit>()).Add(pillow);
    Play(sofa, Case::kSofaBed, TriggerType::kUp);
    EXPECT_TRUE(bed.Entity().IsActiveSelf()) << "not with something on the bed";
    // Removing the pillow empties the bed's surface, which is what lets the next tap fold the
    // sofa.
    manager->Remove(pillow);

    Play(sofa, Case::kSofaBed, TriggerType::kUp);
    // The bed vanishes at the tap itself, while the sofa's folding animation still has to run. The
    // flag and the effect are checked after it.
    EXPECT_FALSE(bed.Entity().IsActiveSelf());
    EXPECT_EQ(Playing(sofa), "1-0");
    RunSeconds(0.8f);
    EXPECT_FALSE(sofa.IsPlayingOwn());
    EXPECT_FALSE(sofa.GetComponent<FunctionSprite>()->Effect->IsActiveSelf());
}

TEST_F(OwnDevicesTest, AClosedCupboardHidesWhatItHoldsAndSavesThatItIsClosed) {
    FunctionCompent& cupboard = PlaceWithCases(kCupboard);
    Unit& cup = Place(fixture::kCup);
    // The cup hangs below the surface, so switching the surface off hides it without touching the
    // cup itself.
    SurfaceOf(*cupboard.GetComponent<Unit>()).Add(cup);
    Play(cupboard, Case::kOpenCloseSaved, TriggerType::kUp);
    EXPECT_FALSE(cup.Entity().IsActiveInHierarchy());
    EXPECT_FALSE(SurfaceOf(*cupboard.GetComponent<Unit>()).Entity().IsActiveSelf());
    // A closed cupboard is the state worth saving: closing marks the change and names its case,
    // and opening clears both again.
    EXPECT_TRUE(cupboard.IsSaveChange);
    EXPECT_EQ(cupboard.ChangeCase, Case::kOpenCloseSaved);
    Play(cupboard, Case::kOpenCloseSaved, TriggerType::kUp);
    EXPECT_EQ(cupboard.NowPlay, 1) << "not while its doors move";

    // The doors take 0.5 s, so 0.6 s is enough for the next tap to count.
    RunSeconds(0.6f);
    Play(cupboard, Case::kOpenCloseSaved, TriggerType::kUp);
    EXPECT_TRUE(cup.Entity().IsActiveInHierarchy());
    EXPECT_FALSE(cupboard.IsSaveChange);
    EXPECT_EQ(cupboard.ChangeCase, Case::kNone);
}

TEST_F(OwnDevicesTest, ALiftMovesByItsDistanceInItsTimeAndBackNextTime) {
    FunctionCompent& lift = PlaceWithCases(kLift, {0, 3, 0});
    lift.GetComponent<FunctionSprite>()->IsMove = true;
    Play(lift, Case::kTimedMove, TriggerType::kUp);
    RunSeconds(0.25f);
    // Halfway through the 0.5 s move. The lift starts at height 3 and goes down by 2, so it must
    // stand at 1 after 0.25 + 0.35 = 0.6 s. A tap that counted here would have spoilt that.
    Play(lift, Case::kTimedMove, TriggerType::kUp);
    RunSeconds(0.35f);
    EXPECT_NEAR(lift.Entity().Position().y, 1, 0.05f) << "down once: the second tap came while it moved";
    // The flag is clear although the lift is down, unlike the sofa and the chest, which keep it
    // set while open.
    EXPECT_FALSE(lift.IsPlayingOwn());
    Play(lift, Case::kTimedMove, TriggerType::kUp);
    RunSeconds(0.6f);
    EXPECT_NEAR(lift.Entity().Position().y, 3, 0.05f);
}

TEST_F(OwnDevicesTest, AChestOpensAndClosesWithItsAnimationsAndIgnoresTapsWhileOneRuns) {
    FunctionCompent& chest = PlaceWithCases(kChest);
    // The end of a drag reaches the same case but must not open the chest.
    Play(chest, Case::kOpenCloseAnimation, TriggerType::kDragEnd);
    EXPECT_FALSE(chest.PlayingPrefeb) << "only when tapped";
    Play(chest, Case::kOpenCloseAnimation, TriggerType::kUp);
    EXPECT_EQ(Playing(chest), "guan-kai");
    // Half of the one-second animation, so the next tap meets a chest still in motion and is
    // dropped.
    RunSeconds(0.5f);
    Play(chest, Case::kOpenCloseAnimation, TriggerType::kUp);
    EXPECT_EQ(Playing(chest), "guan-kai");
    RunSeconds(0.6f);
    // Two flags share the work: IsPlayingOwn tells that the chest is open, PlayingPrefeb that an
    // animation runs. Once the closing is over, both are clear.
    EXPECT_TRUE(chest.IsPlayingOwn()) << "open";
    Play(chest, Case::kOpenCloseAnimation, TriggerType::kUp);
    EXPECT_EQ(Playing(chest), "kai-guan");
    RunSeconds(1.1f);
    EXPECT_FALSE(chest.IsPlayingOwn());
    EXPECT_FALSE(chest.PlayingPrefeb);
}

TEST_F(OwnDevicesTest, AChestWithNothingToAnimateStillOpensAndClosesAtEachTap) {
    FunctionCompent& chest = PlaceWithCases(kChest);
    // Without an effect no animation can finish and clear PlayingPrefeb. The flag must therefore
    // stay clear, or the second tap would be ignored for good.
    chest.GetComponent<FunctionSprite>()->Effect = nullptr;
    Play(chest, Case::kOpenCloseAnimation, TriggerType::kUp);
    EXPECT_TRUE(chest.IsPlayingOwn()) << "open";
    EXPECT_FALSE(chest.PlayingPrefeb) << "not waiting for an animation that never comes";
    Play(chest, Case::kOpenCloseAnimation, TriggerType::kUp);
    EXPECT_FALSE(chest.IsPlayingOwn());
}

TEST_F(OwnDevicesTest, ALitCampfireMeltsTheIceBlocksOnItAndGoesOutAtTheNextTap) {
    FunctionCompent& fire = PlaceWithCases(kCampfire);
    Unit& frozen = Place(fixture::kBowl, {4, 0, 0});
    frozen.Entity().SetActive(false);
    Unit& ice = Place(kIceBlock);
    // The ice block holds the hidden bowl as its target. Melting hides the block and shows the
    // bowl where the block stood, not at its own place at x = 4.
    ice.Entity().AddComponent<GifeBoxFunction>().TargetGame = frozen.Entity();
    SurfaceOf(*fire.GetComponent<Unit>()).Add(ice);
    const FunctionSprite& sprites = *fire.GetComponent<FunctionSprite>();

    Play(fire, Case::kCampfire, TriggerType::kUp);
    // For a campfire, IsDrippy is the flag that says it burns.
    EXPECT_TRUE(fire.IsDrippy) << "it burns";
    EXPECT_EQ(sprites.Effect->Name(), "flames");
    EXPECT_TRUE(sprites.Effect->IsActiveSelf());
    EXPECT_FALSE(ice.Entity().IsActiveSelf());
    EXPECT_TRUE(frozen.Entity().IsActiveSelf());
    EXPECT_TRUE(Near(frozen.Position(), ice.Position()));
    EXPECT_EQ(OwnCaseTest::Playing("1002").size(), 1u);

    Play(fire, Case::kCampfire, TriggerType::kUp);
    EXPECT_FALSE(fire.IsDrippy);
    // Going out turns the flames off and makes the first effect the current one again, so `Effect`
    // changes with every tap.
    EXPECT_EQ(sprites.Effect->Name(), "effect") << "its embers";
    EXPECT_FALSE(sprites.effects[1]->Entity().IsActiveSelf());
    // A drag leaves the fire out, yet it is logged like the taps, which makes three.
    Play(fire, Case::kCampfire, TriggerType::kDrag);
    EXPECT_FALSE(fire.IsDrippy);
    EXPECT_EQ(CountLogged(log::Level::kError, "篝火"), 3);
}

TEST_F(OwnDevicesTest, AFoldingTableFoldsOutAndRefusesToFoldBackWithSomethingOnIt) {
    FunctionCompent& table = PlaceWithCases(kTable, {1, 0, 0});
    Play(table, Case::kFoldOut, TriggerType::kUp);
    RunSeconds(0.1f);
    // The table moves by the leaf's offset: (1, 0, 0) + (0.5, 0.2, 0) = (1.5, 0.2, 0).
    EXPECT_TRUE(Near(table.Entity().Position(), {1.5f, 0.2f, 0}));
    // A z scale of 0.9 goes with the folded-out table and 1 with the folded one, so the checks
    // below read the state from it.
    EXPECT_FLOAT_EQ(table.Entity().LocalScale().z, 0.9f);
    EXPECT_TRUE(Surfaces(table).IsActiveSelf());
    EXPECT_FALSE(table.IsPlayingOwn());

    Unit& cup = Place(fixture::kCup);
    SurfaceOf(*table.GetComponent<Unit>()).Add(cup);
    Play(table, Case::kFoldOut, TriggerType::kUp);
    RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(table.Entity().LocalScale().z, 0.9f) << "not with a cup on it";
    // Taking the cup away clears the surface, and the same tap then folds the table back.
    manager->Remove(cup);

    Play(table, Case::kFoldOut, TriggerType::kUp);
    RunSeconds(0.1f);
    EXPECT_TRUE(Near(table.Entity().Position(), {1, 0, 0}));
    EXPECT_FLOAT_EQ(table.Entity().LocalScale().z, 1);
    // The surface is there only while the table is out, so nothing can lie on a folded one.
    EXPECT_FALSE(Surfaces(table).IsActiveSelf());
}

}  // namespace
}  // namespace rt
