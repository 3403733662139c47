/*
 * Plays a clip through an audio source and checks that its state follows the game's clock, with or
 * without a sound device. With a device, the mixer's count of playing channels is compared as
 * well. The clip claims about half a second while its file lasts eight, so an end at the right
 * time can come only from the clock.
 */
#include <SDL_mixer.h>

#include <cstdlib>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

/// Eight seconds of 8-bit sound at 8 kHz: however slowly a test runs, the device is still playing it.
std::string WaveFile() {
    using namespace std::string_literals;
    // The string suffix keeps the zero bytes, at which a plain literal would be cut off. The
    // samples are 0x80, which is silence in unsigned 8-bit sound.
    return "RIFF\x24\xfa\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0"s + "data\0\xfa\0\0"s +
           std::string(64000, '\x80');
}

/// Every test runs with a sound device and without.
class AudioSourceTest : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // SDL reads the driver's name when the device is opened, so this has to come first.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(!HasDevice() || audio::OpenDevice());
        clip->file = &WaveFile;
        clip->seconds = 0.51f;
    }

    static bool HasDevice() { return GetParam(); }
    static void ExpectHeard(int sounds) {
        if (!HasDevice()) return;
        EXPECT_EQ(Mix_Playing(-1), sounds);
    }

    Ref<AudioClip> clip = CreateAsset<AudioClip>("ding");
    Ref<AudioSource> source = Object::Create("bell").AddComponent<AudioSource>();
};

TEST_P(AudioSourceTest, PausesResumesAndEndsOnTheGamesClock) {
    int lastSteps = 0;
    // Counts the fixed steps that see the last stretch of the clip. Exactly one must, so the end
    // is neither skipped nor seen twice.
    engine->OnPhase(Phase::kFixedUpdate, [&] { lastSteps += source->Time() >= clip->Length() - time::kFixedStep; });
    source->Play(clip);
    RunSeconds(0.3f);
    source->Pause();
    RunSeconds(1);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_NEAR(source->Time(), 0.3f, 0.03f);
    // Playing time is 0.45 of 0.51 seconds here, since the paused second does not count. The next
    // 0.15 goes past the end.
    RunSeconds(0.15f);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.15f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(lastSteps, 1);
}

TEST_P(AudioSourceTest, LoopsUntilDisabledOrRobbedOfItsClip) {
    source->Play(clip, true);
    RunSeconds(2);
    EXPECT_TRUE(source->IsPlaying());
    // Sounds beside the looping clip without replacing it, hence two channels. Deactivating the
    // object silences both.
    source->PlayOneShot(clip);
    ExpectHeard(2);

    source->Entity().SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    ExpectHeard(0);

    source->playOnCreate = true;
    source->Entity().SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    source->SetClip(nullptr);
    EXPECT_FALSE(source->IsPlaying());
    ExpectHeard(0);
}

TEST_P(AudioSourceTest, AClipStaysDecodedOnlyWhileItIsNeeded) {
    EXPECT_FALSE(clip->IsDecoded());
    source->Play(clip);
    // A playing source keeps the decoded sound through the release. Without a device nothing was
    // decoded in the first place.
    Scene::Current().ReleaseUnusedAssets();
    EXPECT_EQ(clip->IsDecoded(), HasDevice());
    source->Stop();
    Scene::Current().ReleaseUnusedAssets();
    EXPECT_FALSE(clip->IsDecoded());

    clip->file = [] { return "no sound at all"; };
    source->Play();
    // A clip that cannot be decoded still runs its time on the clock, so game logic that waits for
    // it goes on.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(CountLogged(log::Level::kError, "ding"), HasDevice() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Device, AudioSourceTest, testing::Bool());

}  // namespace
}  // namespace rt
