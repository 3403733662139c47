#include <gmock/gmock.h>

#include "OwnCaseTest.h"

namespace rt {
namespace {

using fixture::Clip;

constexpr std::int64_t kDispenser = 1300;  ///< Pours red juice.
constexpr std::int64_t kKettle = 1301;     ///< Pours hot water in its own colour.
constexpr std::int64_t kRadio = 1302;
constexpr std::int64_t kStage = 1303;      ///< Performs, and performs long.
constexpr std::int64_t kFireworks = 1304;  ///< Bursts its effect when tapped.
constexpr std::int64_t kJukebox = 1305;    ///< Sounds in many ways.

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

class OwnSoundsTest : public OwnCaseTest {
protected:
    OwnSoundsTest() {
        Animated(Template(kDispenser));
        Animated(Template(kKettle));
        Presentation(Template(kRadio)).planID = 2;
        FunctionSprite& stage = Presentation(Template(kStage), 2, {"show"});
        stage.ParticalGame = Object::Create("sparks", stage.Entity());
        Object& fireworks = Template(kFireworks);
        Presentation(fireworks, 0, {"burst"});
        fireworks.Find("effect")->SetLocalScale({2, 2, 1});
        Presentation(Template(kJukebox), 1, {"first", "on", "grow", "off"});
        Start({Row(kDispenser, "1002", "ff0000", "0"), Row(kKettle, "1117,2002", "0000ff,ff0000", "0,0"),
               Row(kRadio, "1018", "1", "0"), Row(kStage, "1020,2108", "0,0", "0,0"), Row(kFireworks, "1116", "0", "0"),
               Row(kJukebox, "1013,1021,1026,1032,1052", "0,0,0,循环,0", "0,0,0,0,0")});
    }

    static bool IsPlaying(const FunctionCompent& unit) {
        const Ref<AudioSource> source = unit.GetComponent<AudioSource>();
        return source && source->IsPlaying();
    }
    static Color Liquid(const FunctionCompent& unit) {
        return unit.Entity().Find("animated")->GetComponent<SpriteRenderer>()->color;
    }
};

TEST_F(OwnSoundsTest, ADispenserPoursInItsColourWithItsSoundAndStopsAtTheNextTap) {
    const struct {
        std::int64_t id;
        int tapCase;
        Color colour;
        const char* line;
    } dispensers[] = {{kDispenser, Case::kDispenser, kRed, "倒出液体"},
                      {kKettle, Case::kHotWaterDispenser, kBlue, "倒出液体热"}};
    for (const auto& [id, tapCase, colour, line] : dispensers) {
        FunctionCompent& dispenser = PlaceWithCases(id);
        dispenser.SetMusic(tapCase, {Clip(5)});
        Play(dispenser, tapCase, TriggerType::kUp);
        EXPECT_EQ(Liquid(dispenser), colour) << id;
        EXPECT_EQ(dispenser.animator->StateName(), "1");
        EXPECT_TRUE(IsPlaying(dispenser));
        EXPECT_GE(CountLogged(log::Level::kError, line), 1);
        RunSeconds(1);
        Play(dispenser, tapCase, TriggerType::kUp);
        EXPECT_EQ(dispenser.animator->StateName(), "0");
        EXPECT_FALSE(IsPlaying(dispenser));
    }
}

TEST_F(OwnSoundsTest, ASoundOnceKeepsItsUnitBusyUntilItEnds) {
    FunctionCompent& bell = PlaceWithCases(kDispenser);
    bell.SetMusic(Case::kSoundOnce, {Clip(1)});
    Play(bell, Case::kSoundOnce, TriggerType::kUp);
    EXPECT_TRUE(bell.IsPlayingOwn());
    RunSeconds(0.5f);
    bell.StopMusic();
    Play(bell, Case::kSoundOnce, TriggerType::kUp);
    EXPECT_FALSE(IsPlaying(bell)) << "not again while busy";
    RunFrames(2);
    EXPECT_FALSE(bell.IsPlayingOwn());
}

TEST_F(OwnSoundsTest, ARadioStepsThroughItsStationsByItsPlan) {
    FunctionCompent& radio = PlaceWithCases(kRadio);
    radio.SetMusic(Case::kSteppingMusic, {Clip(10), Clip(10)});
    Play(radio, Case::kSteppingMusic, TriggerType::kUp);
    EXPECT_EQ(radio.NowPlayMusic, 2);
    EXPECT_TRUE(IsPlaying(radio));
    radio.GetComponent<FunctionSprite>()->planID = 1;
    Play(radio, Case::kSteppingMusic, TriggerType::kUp);
    Play(radio, Case::kSteppingMusic, TriggerType::kUp);
    EXPECT_EQ(radio.NowPlayMusic, 1) << "past the last station it is off";
    EXPECT_FALSE(IsPlaying(radio));
}

TEST_F(OwnSoundsTest, SoundCasesPlayTheirOwnMusicWithWhatComesWithIt) {
    FunctionCompent& jukebox = PlaceWithCases(kJukebox);
    const Object& light = *jukebox.GetComponent<FunctionSprite>()->AllChildGame[0];
    const Object& effect = *jukebox.GetComponent<FunctionSprite>()->Effect;
    const struct {
        int number;
        bool looping, lightShown, effectShown;
    } cases[] = {
        {Case::kBin, false, false, false},
        {Case::kCameraFlash, false, true, false},     // A flash of its lights.
        {Case::kEffectStep, false, false, true},      // Its effect switches on.
        {Case::kSoundWithEffect, true, false, true},  // Its parameter asks for a loop.
        {Case::kHeldMusicPartner, false, false, false},
    };
    for (const auto& [number, looping, lightShown, effectShown] : cases) {
        jukebox.StopMusic();
        jukebox.SetEffectStop();
        jukebox.SetMusic(number, {Clip(3), Clip(3)});
        Play(jukebox, number, TriggerType::kUp);
        const AudioSource& source = *jukebox.GetComponent<AudioSource>();
        EXPECT_TRUE(source.IsPlaying()) << number;
        EXPECT_EQ(source.IsLooping(), looping) << number;
        EXPECT_EQ(light.IsActiveSelf(), lightShown) << number;
        EXPECT_EQ(effect.IsActiveSelf(), effectShown) << number;
        RunSeconds(0.3f);
        EXPECT_FALSE(light.IsActiveSelf()) << "a flash is short";
    }
    EXPECT_TRUE(jukebox.IsPlayingOwn()) << "the effect's step switched it on";
}

TEST_F(OwnSoundsTest, APerformanceShowsItsPicturesAndEffectForAWhileAndLeavesItsUnitBusy) {
    const struct {
        int number;
        float seconds;
        int animatorState;
    } performances[] = {{Case::kPerformance, 2, 1}, {Case::kLongPerformance, 3, 0}};
    for (const auto& [number, seconds, animatorState] : performances) {
        FunctionCompent& stage = PlaceWithCases(kStage);
        stage.SetMusic(number, {Clip(1)});
        const FunctionSprite& sprites = *stage.GetComponent<FunctionSprite>();
        Play(stage, number, TriggerType::kUp);
        EXPECT_TRUE(IsPlaying(stage)) << number;
        EXPECT_EQ(stage.NowPlay, animatorState);
        EXPECT_TRUE(sprites.AllChildGame[0]->IsActiveSelf());
        EXPECT_EQ(stage.PlayGame.size(), 1u) << "its particles";
        EXPECT_TRUE(sprites.Effect->IsActiveSelf());
        EXPECT_TRUE(Part(stage.Entity(), "sprite").IsActiveSelf()) << "beside its picture";
        RunSeconds(seconds + 0.1f);
        EXPECT_FALSE(sprites.AllChildGame[0]->IsActiveSelf()) << number;
        EXPECT_TRUE(stage.PlayGame.empty());
        EXPECT_TRUE(stage.IsPlayingOwn()) << "it stays busy";
    }
    EXPECT_EQ(CountLogged(log::Level::kDebug, "20"), 2) << "the call and the performance's own line";
}

TEST_F(OwnSoundsTest, TapEffectsBurstWhereTheirPartsAre) {
    FunctionCompent& fireworks = PlaceWithCases(kFireworks, {2, 1, 0});
    Play(fireworks, Case::kTapEffect, TriggerType::kDrag);
    EXPECT_TRUE(Playing("1044").empty()) << "only when tapped";
    Play(fireworks, Case::kTapEffect, TriggerType::kUp);
    ASSERT_EQ(Playing("1044").size(), 1u);
    EXPECT_TRUE(Near(Playing("1044")[0]->LocalScale(), {2, 2, 1}));
    EXPECT_TRUE(Near(Playing("1044")[0]->Position(), {2, 1, EffectsManager::kDepth}));

    Play(fireworks, Case::kSparkle, TriggerType::kDrag);
    ASSERT_EQ(Playing("1009").size(), 1u);
    EXPECT_TRUE(Near(Playing("1009")[0]->LocalScale(), {0.2f, 0.2f, 0.5f}));
}

}  // namespace
}  // namespace rt
