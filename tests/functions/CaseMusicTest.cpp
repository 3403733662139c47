/*
 * Plays the sounds of one device's cases and reads the outcome from the audio source on that
 * device. Clips are first registered under a case number with SetMusic; the play methods then look
 * them up there, and the radio methods also move the station counter NowPlayMusic. A source that
 * is already playing turns some starts away, so tests call StopMusic before they expect another
 * clip. Time passes only through RunSeconds and RunFrames.
 */
#include <gmock/gmock.h>

#include "FunctionTest.h"

namespace rt {
namespace {

using fixture::Clip;

constexpr int kRadio = 18;

class CaseMusicTest : public DeviceTest {
protected:
    /// Registers that many clips, of 10 s each, for the radio case.
    FunctionCompent::Clips Tune(int count) {
        FunctionCompent::Clips clips;
        // Ten seconds outlast the one-second steps of the station test, so the source is still
        // playing when the next step comes.
        for (int i = 0; i < count; ++i) clips.push_back(Clip(10));
        function->SetMusic(kRadio, clips);
        return clips;
    }

    AudioSource& Source() const { return *Device().GetComponent<AudioSource>(); }
    /// Which of the clips plays; -1 for none.
    int Playing(const FunctionCompent::Clips& clips) const {
        if (!Source().IsPlaying()) return -1;
        const auto found = std::ranges::find(clips, Source().Clip());
        // A playing clip from outside the list gives -2, so that it is not taken for silence.
        return found == clips.end() ? -2 : static_cast<int>(found - clips.begin());
    }
};

TEST_F(CaseMusicTest, TheStepsOfARadioGoThroughItsStationsAndOff) {
    enum Step { kPlanOne, kPlanTwo };
    // Station 1 is off and station n plays clip n - 2. With two clips the first plan goes from 1
    // to 2, 3 and back to 1, so the clips heard are 0, 1, none and then 0 again; the second plan
    // goes to station 2 and stays there.
    const struct {
        Step step;
        int clips;
        std::vector<int> stations, playing;
    } radios[] = {
        // Each station loops its own clip, even when the step comes while the last one plays.
        {kPlanOne, 2, {2, 3, 1, 2}, {0, 1, -1, 0}},
        {kPlanTwo, 1, {2, 2, 2}, {0, 0, 0}},
        {kPlanTwo, 2, {2, 2}, {0, 0}},
    };
    for (const auto& [step, count, stations, playing] : radios) {
        function->NowPlayMusic = 1;
        function->StopMusic();
        // Needed because the first registration of a case counts: with the old clips left in, the
        // next Tune would change nothing.
        function->MusicC.clear();
        const FunctionCompent::Clips clips = Tune(count);
        for (std::size_t i = 0; i < stations.size(); ++i) {
            RunSeconds(1);
            step == kPlanOne ? function->PlayMusic(kRadio) : function->PlayMusicSecond(kRadio);
            EXPECT_EQ(function->NowPlayMusic, stations[i]) << step << " with " << count << ", step " << i;
            EXPECT_EQ(Playing(clips), playing[i]) << step << " with " << count << ", step " << i;
            EXPECT_TRUE(playing[i] < 0 || Source().IsLooping());
        }
    }
}

TEST_F(CaseMusicTest, ARadioStationComesWithItsLampsAndGoesWithThem) {
    Tune(1);
    function->PlayMusic(kRadio);
    ASSERT_EQ(function->PlayGame.size(), 1u);
    // Taken before the second step, which empties PlayGame at once; the object itself is checked a
    // frame later.
    const Ref<Object> lamps = function->PlayGame[0];
    function->PlayMusic(kRadio);
    EXPECT_TRUE(function->PlayGame.empty());
    EXPECT_NEAR(Source().Volume(), 0.2f, 1e-6);
    RunFrames(1);
    EXPECT_FALSE(lamps);
}

TEST_F(CaseMusicTest, TheFirstStationComesFromTheParameter) {
    const struct {
        int station, clips, nowPlay, playing;
    } starts[] = {{3, 2, 3, 1}, {3, 1, 1, -1}, {1, 2, 1, -1}, {0, 2, 0, -1}};
    for (const auto& [station, count, nowPlay, playing] : starts) {
        // The counter is not reset between rows, so SetInitMusic itself takes it from 3 to 1 in
        // the second row, where station 3 would need a second clip.
        function->StopMusic();
        function->MusicC.clear();
        const FunctionCompent::Clips clips = Tune(count);
        function->SetInitMusic(station, kRadio);
        EXPECT_EQ(function->NowPlayMusic, nowPlay) << station << " of " << count;
        EXPECT_EQ(Playing(clips), playing) << station << " of " << count;
    }
    function->MusicC.clear();
    function->NowPlayMusic = 1;
    function->SetInitMusic(3, kRadio);
    function->PlayMusic(kRadio);
    function->PlayMusicSecond(kRadio);
    EXPECT_EQ(function->NowPlayMusic, 2) << "without clips only the second plan moves";
}

TEST_F(CaseMusicTest, ASoundPlayedOnceClearsTheBusyFlagWhenItEnds) {
    constexpr int kBell = 7;
    function->SetMusic(kBell, {Clip(0.5f)});
    // Were this 5 s clip used, the flag would still be set after the 0.6 s run below.
    function->SetMusic(kBell, {Clip(5)});
    int ended = 0;
    function->PlayingOwnAction = [&] { ++ended; };
    function->SetIsPlayingOwnQuietly(true);
    function->PlayMusicOnce(kBell);
    EXPECT_FALSE(Source().IsLooping());
    RunSeconds(0.4f);
    EXPECT_TRUE(function->IsPlayingOwn());
    RunSeconds(0.2f);
    EXPECT_FALSE(function->IsPlayingOwn()) << "the first registration of a case counts";
    EXPECT_EQ(ended, 1);

    function->PlayMusic(true, kBell);
    function->PlayMusicOnce(kBell);
    EXPECT_TRUE(Source().IsLooping()) << "nothing starts while the source plays";
    function->StopMusic();
    EXPECT_FALSE(Source().IsPlaying());
    EXPECT_FALSE(Source().Clip());
    EXPECT_EQ(function->PlayMusicTimed(kBell, false), 0.5f);
    EXPECT_EQ(function->PlayMusicTimed(29, false), 0) << "a case without music";
}

TEST_F(CaseMusicTest, AllOfACasesClipsPlayInTurn) {
    constexpr int kSong = 32;
    const FunctionCompent::Clips clips = {Clip(0.3f), Clip(0.3f), Clip(0.3f)};
    function->SetMusic(kSong, clips);
    function->PlayAllMusic(kSong, false);
    std::vector<int> heard;
    for (int i = 0; i < 60; ++i) {
        RunFrames(1);
        const int now = Playing(clips);
        // Only changes are noted, and silence is skipped, so the list shows the order of the clips
        // and not their lengths.
        if (now >= 0 && (heard.empty() || heard.back() != now)) heard.push_back(now);
    }
    EXPECT_THAT(heard, testing::ElementsAre(0, 1, 2));

    function->StopMusic();
    function->PlayAllMusic(kSong, true);
    RunSeconds(2);
    EXPECT_EQ(Playing(clips), 0) << "looping, the first clip goes on";
}

TEST_F(CaseMusicTest, TheCashMachineSoundsEmptyOnceItsMoneyIsGone) {
    sprites->AllClip = {Clip(1), Clip(1)};
    function->PlayATMMusic();
    EXPECT_EQ(Source().Clip(), sprites->AllClip[0]);
    // At 6 the next start takes the second clip, but the first has to be stopped for it.
    function->NowCSprite = 6;
    function->PlayATMMusic();
    EXPECT_EQ(Source().Clip(), sprites->AllClip[0]) << "nothing starts while the source plays";
    function->StopMusic();
    function->PlayATMMusic();
    EXPECT_EQ(Source().Clip(), sprites->AllClip[1]);
}

}  // namespace
}  // namespace rt
