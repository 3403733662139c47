/*
 * Plays the packed effects, steam and shared sounds in a rendered scene and judges them by what
 * can be measured: pixels that differ from the wall, completion calls and clip lengths. The
 * fixture loads the bundle and wakes the effects manager before a test body starts. The tests then
 * alternate between running the scene for a time and taking a picture, and `InkAround` measures
 * the picture, so `Shoot` has to come before it.
 */
#include <gmock/gmock.h>

#include "app/Boot.h"
#include "app/Types.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/assets/BundleHelper.h"
#include "framework/fx/EffectsManager.h"
#include "framework/fx/FxNames.h"
#include "framework/fx/GameObjectAudio.h"
#include "framework/fx/ParticalManager.h"
#include "support/RenderTest.h"

namespace rt {
namespace {

/// The wall colour of a room, behind the effects.
constexpr Color kWall{0.96f, 0.93f, 0.86f, 1};
// World units between neighbouring effects. Seven places centred on zero run from -5.7 to 5.7.
constexpr float kSpacing = 1.9f;

/// The shipped effects bundle and sounds, drawn over a pale wall.
class ShippedFeedbackTest : public RenderTest {
protected:
    ShippedFeedbackTest() {
        engine->Settings().packagedDataDir = FindPackagedData();
        RegisterTypes(TypeRegistry::Current());
        Game::Scene().AddComponent<ResourcesComponent>();
        Await(BundleHelper::DownloadBundle());
        effects = Game::Scene().AddComponent<EffectsManager>();
        Await(effects->OnAwake());
        AddCamera().background = kWall;
    }

    /// How many pixels around a point of the world are not the wall.
    int InkAround(Vec2 world) {
        // The box reaches 90 pixels to each side of the point, 32400 pixels in all. What matches
        // the wall within the tolerance is subtracted, so 30900 wall pixels leave an ink of 1500.
        const Vec2 centre = Camera::Main()->WorldToScreen(Vec3(world, 0));
        const Bounds box{centre - Vec2(90), centre + Vec2(90)};
        return 180 * 180 - CountPixels(box, kWall, 0.02f);
    }

    Ref<EffectsManager> effects;
    Ref<Object> owner = Object::Create("owner");
};

TEST_F(ShippedFeedbackTest, EveryEffectThatTheRulesNameShowsAndThenGoesBack) {
    const std::vector<const char*> played = {Effect::kSparkle,   Effect::kSplash,  Effect::kChangeClothes,
                                             Effect::kGiftOpens, Effect::kCombine, Effect::kTransform};
    std::map<std::string, int> completions;
    std::map<std::string, int> mostInk;
    std::vector<Vec2> places;
    // One place more than there are effects in `played`: the last is for the snore, which is set
    // up separately below.
    for (size_t i = 0; i <= played.size(); ++i) places.push_back({(float(i) - 3) * kSpacing, -0.3f});

    for (size_t i = 0; i < played.size(); ++i) {
        const std::string id = played[i];
        const Vec3 scale = id == Effect::kGiftOpens ? Vec3(2, 2, 1) : Vec3(1);
        // The id is captured by value because it ends with this turn of the loop, while the
        // callback runs during a later `RunSeconds`.
        effects->Play(id, Vec3(places[i], 0), scale, {owner, [&, id] { ++completions[id]; }});
    }
    // The snore is kept and looped by the sleeper, as pets and characters do.
    Object& sleep = effects->GetEffect(Effect::kSleep);
    sleep.SetPosition(Vec3(places.back(), EffectsManager::kDepth));
    const Ref<SkeletonAnimation> snore = sleep.GetComponent<SkeletonAnimation>();
    snore->SetAnimation(0, snore->FirstAnimationName(), true);

    // The four pictures fall at 0.1, 0.25, 0.4 and 0.55 seconds. Each effect is judged by its
    // fullest picture, so it may start small or fade early.
    for (const float wait : {0.1f, 0.15f, 0.15f, 0.15f}) {
        RunSeconds(wait);
        Shoot();
        for (size_t i = 0; i < played.size(); ++i)
            mostInk[played[i]] = std::max(mostInk[played[i]], InkAround(places[i]));
    }
    EXPECT_TRUE(completions.empty()) << "an effect is over too soon";
    for (const char* id : played) EXPECT_GT(mostInk[id], 1500) << id << " is hardly seen";
    RunSeconds(1.2f);
    // By now 1.75 seconds have run. Exactly one call is wanted: a missing one reads as 0, and a
    // repeated one as 2 or more.
    for (const char* id : played) EXPECT_EQ(completions[id], 1) << id;
    Shoot();
    EXPECT_LT(InkAround(places.front()), 50) << "nothing is left behind";
    EXPECT_GT(InkAround(places.back()), 500) << "the snore goes on";
    EXPECT_EQ(snore->FirstAnimationName(), "animation") << "the pets play it by that name";
}

TEST_F(ShippedFeedbackTest, SteamRisesOverItsCupAndGoesWithTheWait) {
    Object& cup = Object::Create("cup");
    const Ref<Object> steam = ParticalManager::Play("ParticalEffect/Smoke", cup, {0, 0.5f, -0.1f}, 2, false).Entity();
    RunSeconds(1.2f);
    Shoot();
    EXPECT_GT(InkAround({0, 1.2f}), 1500) << "the steam shows above the cup";
    EXPECT_LT(InkAround({0, -1}), 50) << "and never below it";
    // This brings the time to 2.2 seconds, past the 2 given to `Play`, and the reference must have
    // become null by then.
    RunSeconds(1);
    EXPECT_FALSE(steam);
}

TEST_F(ShippedFeedbackTest, TheSharedSoundsAreThereAndShort) {
    for (const char* name : {Sound::kPickUp, Sound::kPutDown, Sound::kEat, Sound::kDrink}) {
        const Ref<AudioClip> clip = resources::Load<AudioClip>(GameObjectAudio::kClipFolder + std::string(name));
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->Length(), 0.08f) << name;
        EXPECT_LT(clip->Length(), 1.0f) << name;
    }
}

}  // namespace
}  // namespace rt
