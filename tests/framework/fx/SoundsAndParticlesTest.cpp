/*
 * Checks the one shared audio source behind GameObjectAudio and the particle objects that
 * ParticalManager makes from templates. The fixture writes a file of built-in resources with two
 * clips and one particle template, and the tests play them by name and let game time run. A
 * missing clip only silences the source, while a missing template throws.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/anim/Tween.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/Resources.h"
#include "engine/os/Files.h"
#include "engine/scene/Scene.h"
#include "framework/fx/GameObjectAudio.h"
#include "framework/fx/ParticalManager.h"
#include "framework/units/GameObjectPool.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

constexpr const char* kSmoke = "ParticalEffect/Smoke";
constexpr float kClipSeconds = 0.5f;

/// Built-in resources with two clips below "music/" and one particle template.
class SoundsAndParticlesTest : public EngineTest {
protected:
    SoundsAndParticlesTest() {
        BundleWriter writer;
        for (const char* name : {"ding", "dong"}) {
            const std::string id = std::string("sound:") + name;
            // The payload is plain text, not sound. The length that the tests wait for comes from
            // the seconds entry.
            writer.Add(id, {{"file", std::string(name) + ".ogg"}, {"seconds", kClipSeconds}}, "", "not decoded");
            // Listed below the clip folder, while PlayEffect is given the bare name.
            writer.List(GameObjectAudio::kClipFolder + std::string(name), id);
        }
        // The position of 5, 5, 5 would show if Play did not place the object itself, and with
        // playOnEnable off the system runs only when it is told to.
        writer.Add("template:smoke", {{"name", "Smoke"},
                                      {"position", {5, 5, 5}},
                                      {"components", {{{"class", "ParticleSystem"}, {"playOnEnable", false}}}}});
        writer.List(kSmoke, "template:smoke");
        files::Replace(files::PackagedDataFolder() + '/' + resources::kFileName, writer.Bytes());
    }

    // Returns every match and not just the first, so a test can tell one object from two of the
    // same name.
    static std::vector<Ref<Object>> Named(std::string_view name) {
        std::vector<Ref<Object>> found;
        for (const Ref<Object> object : Scene::Current().Root().Subtree()) {
            if (object->Name() == name) found.push_back(object);
        }
        return found;
    }
    static std::string ClipName() {
        // The source may have no clip, as after a play of an unknown name, and that is reported as
        // "none".
        const Ref<AudioClip> clip = GameObjectAudio::GameEffect().Clip();
        return clip ? clip->Name() : "none";
    }

    Ref<Object> cup = Object::Create("cup");
};

TEST_F(SoundsAndParticlesTest, OneSharedSourcePlaysTheLatestClipOnce) {
    GameObjectAudio::PlayEffect("ding");
    // The second clip takes over the source at once; the two are neither mixed nor queued.
    GameObjectAudio::PlayEffect("dong");
    AudioSource& source = GameObjectAudio::GameEffect();
    EXPECT_EQ(source.Entity().Name(), "gameEffect");
    EXPECT_EQ(source.Entity().Parent(), Ref(GameObjectPool::Parent()));
    EXPECT_EQ(ClipName(), "dong");
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(kClipSeconds + 0.1f);
    EXPECT_FALSE(source.IsPlaying()) << "it does not loop";

    GameObjectAudio::PlayEffect("ding");
    // An unknown name does not throw. It takes away the clip that was playing and stops the
    // source.
    GameObjectAudio::PlayEffect("no such clip");
    EXPECT_EQ(ClipName(), "none");
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundsAndParticlesTest, TheSharedSourceIsMadeAgainWhenItsObjectIsGone) {
    GameObjectAudio::PlayEffect("ding");
    // The source goes with its object, so the next play has to notice that and make a new one. One
    // object of that name must exist afterwards, not none and not two.
    DestroyNow(GameObjectAudio::GameEffect().Entity());
    GameObjectAudio::PlayEffect("dong");
    EXPECT_EQ(Named("gameEffect").size(), 1u);
    EXPECT_TRUE(GameObjectAudio::GameEffect().IsPlaying());
}

TEST_F(SoundsAndParticlesTest, TimedParticlesGoAfterTheirTimeOrWhenAllTweensAreKilled) {
    cup->SetPosition({1, 0, 0});
    ParticleSystem& steam = ParticalManager::Play(kSmoke, *cup, {0, 0.2f, -100}, 2, false);
    const Ref<Object> timed = steam.Entity();
    EXPECT_TRUE(steam.IsPlaying());
    EXPECT_EQ(timed->Parent(), cup);
    EXPECT_TRUE(Near(timed->LocalPosition(), {0, 0.2f, -100}));
    // The checks at 1.9 and 2.1 seconds lie on either side of the 2 seconds asked for.
    RunSeconds(1.9f);
    EXPECT_TRUE(timed);
    RunSeconds(0.2f);
    EXPECT_FALSE(timed);

    // With 5 seconds to wait and only half a second run, this object can be gone only because the
    // tweens were killed.
    const Ref<Object> early = ParticalManager::Play(kSmoke, *cup, {0, 0, 0}, 5, false).Entity();
    const Ref<Object> looping = ParticalManager::Play(kSmoke, *cup, {0, 0, 0}, 1, true).Entity();
    RunSeconds(0.5f);
    tween::KillAll();
    RunFrames(1);
    EXPECT_FALSE(early) << "leaving the room ends the wait";
    // By now 2.5 seconds have passed, so the time of 1 given for the looping one did not end it.
    RunSeconds(2);
    EXPECT_TRUE(looping) << "a looping one is its caller's";
}

TEST_F(SoundsAndParticlesTest, AMissingParticleTemplateIsAFailure) {
    // The path is part of the message, so the failure tells which template is missing.
    EXPECT_THAT(FailureOf([&] {
                    ParticalManager::Play("ParticalEffect/None", *cup, {0, 0, 0}, 1, false);
                }),
                testing::HasSubstr("ParticalEffect/None"));
}

}  // namespace
}  // namespace rt
