#include <gmock/gmock.h>

#include "OwnCaseTest.h"

namespace rt {
namespace {

using fixture::Clip;

constexpr std::int64_t kSpinner = 1300;  ///< Turns 90 degrees while held.
constexpr std::int64_t kTipping = 1238;  ///< Tips its picture over while it sounds.
constexpr std::int64_t kRounds = 1339;   ///< Replays its effect in rounds.
constexpr std::int64_t kRattle = 1301;   ///< Sounds with its effect.
constexpr std::int64_t kPen = 1302;      ///< Shows a cap's picture while held, and a pen's again when let go.
constexpr std::int64_t kCap = 1303, kPenPicture = 1304;
constexpr std::int64_t kSprayCan = 1305;
constexpr std::int64_t kMagicWand = 1306;  ///< Turns into a star in the finger.
constexpr std::int64_t kStar = 1307;
constexpr std::int64_t kPuffer = 1308;  ///< Only puffs.

class OwnHeldTest : public OwnCaseTest {
protected:
    OwnHeldTest() {
        Template(kSpinner);
        for (const std::int64_t id : {kTipping, kRounds, kRattle}) Presentation(Template(id), 0, {"shake"});
        for (const std::int64_t id : {kPen, kCap, kPenPicture}) {
            Part(Template(id), "sprite").GetComponent<SpriteRenderer>()->sprite =
                CreateAsset<Sprite>("picture of " + std::to_string(id));
        }
        Presentation(Template(kSprayCan), 0, {"spray"});
        Template(kMagicWand);
        Template(kStar);
        Template(kPuffer);
        Start({Row(kSpinner, "2001", "90", "0"), Row(kTipping, "2049", "循环", "0"), Row(kRounds, "2049", "单次", "0"),
               Row(kRattle, "1049", "0", "0"), Row(kPen, "2065,2012", "1303,a&b&1304", "0,0"),
               Row(kCap, "2065", "1302", "0"), Row(kSprayCan, "2115,2124", "0,0", "0,0"),
               Row(kMagicWand, "2127", "1307", "0"), Row(kStar, "1023", "0", "0"), Row(kPuffer, "2127", "0", "0")});
    }

    static std::string Picture(const FunctionCompent& unit) {
        return unit.Entity().GetComponentInChildren<SpriteRenderer>()->sprite->Name();
    }
};

TEST_F(OwnHeldTest, AHeldSpinnerTurnsByItsParameterAndComesBackUprightWhenDropped) {
    FunctionCompent& spinner = PlaceWithCases(kSpinner);
    Play(spinner, Case::kTurnWhileHeld, TriggerType::kDragBegin);
    RunSeconds(0.25f);
    Play(spinner, Case::kTurnWhileHeld, TriggerType::kDrag);
    const float halfway = spinner.Entity().LocalEulerAngles().z;
    EXPECT_GT(halfway, 270);
    EXPECT_LT(halfway, 350);
    RunSeconds(0.3f);
    EXPECT_NEAR(spinner.Entity().LocalEulerAngles().z, 270, 0.01f);

    Play(spinner, Case::kTurnWhileHeld, TriggerType::kDragBegin);
    RunSeconds(0.1f);
    Play(spinner, Case::kTurnWhileHeld, TriggerType::kDragEnd);
    RunSeconds(0.5f);
    EXPECT_NEAR(spinner.Entity().LocalEulerAngles().z, 0, 0.01f) << "the turn stops where it is dropped";
}

TEST_F(OwnHeldTest, AHeldSoundPlaysWithItsEffectWhileDraggedAndStopsAtTheDrop) {
    const struct {
        std::int64_t id;
        float tipped;
        bool looping;
        int startsIn4Seconds;  ///< Of its effect's animation.
    } items[] = {{kTipping, 45, true, 1}, {kRounds, 0, false, 2}};
    for (const auto& [id, tipped, looping, starts] : items) {
        FunctionCompent& item = PlaceWithCases(id);
        item.SetMusic(Case::kSoundWhileHeld, {Clip(10)});
        const FunctionSprite& sprites = *item.GetComponent<FunctionSprite>();
        int started = 0;
        sprites.Effect->GetComponent<SkeletonAnimation>()->Start.Subscribe(item, [&](const TrackEntry&) { ++started; });
        Play(item, Case::kSoundWhileHeld, TriggerType::kDrag);
        EXPECT_NEAR(Part(item.Entity(), "sprite").EulerAngles().z, tipped, 0.01f) << id;
        EXPECT_EQ(item.GetComponent<AudioSource>()->IsLooping(), looping) << id;
        RunSeconds(4);
        EXPECT_EQ(started, starts) << id;
        Play(item, Case::kSoundWhileHeld, TriggerType::kDragEnd);
        EXPECT_NEAR(Part(item.Entity(), "sprite").EulerAngles().z, 0, 0.01f);
        EXPECT_FALSE(sprites.Effect->IsActiveSelf());
        EXPECT_FALSE(item.GetComponent<AudioSource>()->IsPlaying()) << "its music stops with the effect";
    }
}

TEST_F(OwnHeldTest, ATappedRattleSoundsOnceAndStaysBusy) {
    FunctionCompent& rattle = PlaceWithCases(kRattle);
    rattle.SetMusic(Case::kSoundWhileHeld, {Clip(1)});
    Play(rattle, Case::kSoundWhileHeld, TriggerType::kUp);
    EXPECT_TRUE(rattle.IsPlayingOwn());
    EXPECT_TRUE(rattle.GetComponent<AudioSource>()->IsPlaying());
    EXPECT_TRUE(rattle.GetComponent<FunctionSprite>()->Effect->IsActiveSelf());
}

TEST_F(OwnHeldTest, AHeldPenShowsItsCapsPictureAndWhenLetGoThePictureItsParametersName) {
    FunctionCompent& pen = PlaceWithCases(kPen);
    Play(pen, Case::kPictureWhileHeld, TriggerType::kDrag);
    EXPECT_EQ(Picture(pen), "picture of 1303");
    EXPECT_TRUE(pen.IsPlayingOwn());
    Play(pen, Case::kPictureWhileHeld, TriggerType::kDragEnd);
    EXPECT_EQ(Picture(pen), "picture of 1304") << "named by its second case";
    EXPECT_FALSE(pen.IsPlayingOwn());

    FunctionCompent& cap = PlaceWithCases(kCap);
    Play(cap, Case::kPictureWhileHeld, TriggerType::kDrag);
    EXPECT_EQ(Picture(cap), "picture of 1302");
    Play(cap, Case::kPictureWhileHeld, TriggerType::kDragEnd);
    EXPECT_EQ(Picture(cap), "picture of 1303") << "its own";
}

TEST_F(OwnHeldTest, ASprayCanTiltsAndSpraysOnceWhileHeldAndIsFullUntilDropped) {
    FunctionCompent& can = PlaceWithCases(kSprayCan);
    const Object& nozzle = Part(can.Entity(), "sprite");
    float lowest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Play(can, Case::kSpray, TriggerType::kDrag);
        Play(can, Case::kFullWhileHeld, TriggerType::kDrag);
        RunFrames(1);
        const float angle = nozzle.LocalEulerAngles().z;
        lowest = std::min(lowest, angle > 180 ? angle - 360 : angle);
    }
    EXPECT_TRUE(can.IsPlayingOwn());
    EXPECT_TRUE(can.IsFull);
    EXPECT_NEAR(lowest, -30, 0.01f) << "once, 30 degrees down";
    EXPECT_NEAR(nozzle.LocalEulerAngles().z, 0, 0.01f) << "and up again";
    EXPECT_TRUE(can.GetComponent<FunctionSprite>()->Effect->IsActiveSelf()) << "it sprays";
    Play(can, Case::kSpray, TriggerType::kDragEnd);
    Play(can, Case::kFullWhileHeld, TriggerType::kDragEnd);
    EXPECT_FALSE(can.IsPlayingOwn());
    EXPECT_FALSE(can.IsFull);
}

TEST_F(OwnHeldTest, AHeldWandTurnsIntoAStarThatTheFingerGoesOnDragging) {
    Press({5, 5});
    FunctionCompent& wand = PlaceWithCases(kMagicWand, {1, 0, 0});
    Object& shelf = Object::Create("shelf", GameObjectRoot::RootScene());
    wand.Entity().SetParent(shelf);
    Object& neighbour = Object::Create("neighbour", shelf);
    Play(wand, Case::kSwapWhileHeld, TriggerType::kDrag);

    ASSERT_EQ(UnitsOf(kStar).size(), 1u);
    Object& star = UnitsOf(kStar)[0]->Entity();
    EXPECT_TRUE(UnitsOf(kMagicWand).empty()) << "the wand goes back to its pool";
    EXPECT_EQ(star.Parent(), Ref(shelf));
    EXPECT_LT(star.SiblingIndex(), neighbour.SiblingIndex());
    EXPECT_TRUE(Near(star.Position(), {1, 0, 0}));
    EXPECT_EQ(touch->NowTouch, Ref(Part(star, "drag"))) << "the finger holds the star";
    EXPECT_EQ(dragged->unit, UnitsOf(kStar)[0]);
    EXPECT_EQ(Part(star, "drag").GetComponent<ObjectStateComponent>()->Nowstate(), InputState::kDown);
    EXPECT_FALSE(wand.IsPlayingOwn());
    ASSERT_EQ(Playing("1055").size(), 1u);
    const Ref<FunctionCompent> starState = star.GetComponent<FunctionCompent>();
    ASSERT_TRUE(starState) << "the star has its own cases";
    EXPECT_TRUE(starState->HadCase(Case::kSparkle));
}

TEST_F(OwnHeldTest, AWandThatOnlyPuffsPuffsOnceForGood) {
    FunctionCompent& puffer = PlaceWithCases(kPuffer);
    for (int frame = 0; frame < 3; ++frame) Play(puffer, Case::kSwapWhileHeld, TriggerType::kDrag);
    EXPECT_EQ(Playing("1055").size(), 1u);
    RunSeconds(1.2f);
    Play(puffer, Case::kSwapWhileHeld, TriggerType::kDrag);
    EXPECT_TRUE(Playing("1055").empty()) << "its busy flag stays set";
    EXPECT_EQ(UnitsOf(kPuffer).size(), 1u);
}

}  // namespace
}  // namespace rt
