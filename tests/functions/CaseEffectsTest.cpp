/*
 * Drives a device's effects, moves, pours and drops through its function component, and checks
 * what is shown once time has passed. Starting an effect can hide the picture, play a skeleton
 * animation and arm a timer that brings the picture back, so many tests look shortly before and
 * shortly after a deadline. The effect, the picture, the touch collider and the busy flag are
 * shared by these calls, so one call may be ignored, undone or cut short because of another. The
 * tests advance time themselves with RunFrames and RunSeconds.
 */
#include <gmock/gmock.h>

#include "FunctionTest.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "framework/units/Item.h"
#include "framework/units/Unit.h"
#include "functions/devices/ColorContainer.h"

namespace rt {
namespace {

using fixture::Clip;

class CaseEffectsTest : public DeviceTest {
protected:
    CaseEffectsTest() {
        skeleton->Start.Subscribe(skeleton, [this](const TrackEntry& entry) { started.push_back(entry.name); });
    }

    // Holds the names of the animations in the order they started, so its size tells how often an
    // effect has been played since the fixture was built.
    std::vector<std::string> started;
};

TEST_F(CaseEffectsTest, TheToggleShowsTheEffectInPlaceOfThePictureAndTakesItBack) {
    function->SetMusic(1, {Clip(5)});
    function->PlayMusic(true, 1);
    function->SetEffectToggle(true, 0);
    RunFrames(1);
    EXPECT_TRUE(EffectShown());
    EXPECT_EQ(Playing(), "first");
    EXPECT_FALSE(sprite->IsActiveSelf());
    // The collider normally hangs under the picture and would go inactive with it, so the toggle
    // moves it to the device for the time being.
    EXPECT_EQ(drag->Parent(), Ref(Device())) << "the touch collider stays while the picture hides";
    EXPECT_TRUE(drag->IsActiveInHierarchy());

    function->SetEffectToggle(true, 0);
    EXPECT_FALSE(EffectShown());
    EXPECT_TRUE(sprite->IsActiveSelf());
    EXPECT_TRUE(DragUnderSprite());
    EXPECT_FALSE(Device().GetComponent<AudioSource>()->IsPlaying()) << "its music stops with it";
}

TEST_F(CaseEffectsTest, ALoopingEffectEndsByItselfOnlyWhenGivenMoreThanHalfASecond) {
    const struct {
        bool loop;
        float seconds, endsAfter;
    } effects[] = {{true, 0.5f, 0}, {true, 0.6f, 0.6f}, {false, 0.6f, 2}};  // Once, it lasts its 1.5 s rounded.
    for (const auto& [loop, seconds, endsAfter] : effects) {
        // The first row's effect does not end by itself, so it has to be stopped before the next
        // row starts.
        function->SetEffectStop();
        function->SetEffectPlayShown(true, loop, seconds);
        // An endsAfter of 0 stands for no end, and such an effect is watched for 3 s. Otherwise
        // the checks fall 0.05 s either side of the deadline: for 0.6, at 0.55 s and 0.65 s.
        const float last = endsAfter > 0 ? endsAfter : 3;
        RunSeconds(last - 0.05f);
        EXPECT_TRUE(EffectShown()) << loop << ' ' << seconds;
        RunSeconds(0.1f);
        EXPECT_EQ(EffectShown(), endsAfter == 0) << loop << ' ' << seconds;
        EXPECT_EQ(function->PlayingPrefeb, endsAfter == 0);
    }
}

TEST_F(CaseEffectsTest, TheTwoStateEffectSwitchesOnIdleAndOffBusy) {
    sprites->AllState = {CreateAsset<Sprite>("off"), CreateAsset<Sprite>("on")};
    int pending = 0;
    function->PlayingOwnAction = [&] { ++pending; };
    function->SetEffectPlayCase(1);
    EXPECT_EQ(Playing(), "on");
    EXPECT_TRUE(function->IsPlayingOwn());
    EXPECT_EQ(sprite->GetComponent<SpriteRenderer>()->sprite, sprites->AllState[1]);
    RunFrames(1);
    // The effect still runs, so this repeat starts no animation; the same call is accepted once
    // the effect has ended.
    function->SetEffectPlayCase(1);
    RunFrames(1);
    EXPECT_EQ(started.size(), 1u) << "nothing while the effect plays";

    RunSeconds(2.05f);
    EXPECT_FALSE(EffectShown());
    EXPECT_TRUE(sprite->IsActiveSelf());
    // The unit is still marked busy from the first switch, which is what selects "off" now.
    function->SetEffectPlayCase(1);
    EXPECT_EQ(Playing(), "off");
    EXPECT_FALSE(function->IsPlayingOwn());
    EXPECT_EQ(pending, 1);
    EXPECT_EQ(sprite->GetComponent<SpriteRenderer>()->sprite, sprites->AllState[0]);
}

TEST_F(CaseEffectsTest, ALongWaitReplaysTheEffectUntilItIsStopped) {
    function->SetEffectPlay(3, false);
    RunSeconds(6.1f);
    // This fits starts at 0, 3 and 6 s; without the stop below, the next 6 s would bring more.
    EXPECT_EQ(started.size(), 3u);
    function->SetEffectStop();
    RunSeconds(6);
    EXPECT_EQ(started.size(), 3u);
    EXPECT_FALSE(EffectShown());
}

TEST_F(CaseEffectsTest, AnEffectStoppedByAnotherCaseLeavesThePictureAlone) {
    function->SetEffectToggle(false, 0);
    RunSeconds(0.5f);
    function->SetEffectStop();
    // A single play ends after 2 s, so 3.5 s in total leaves its timer ample time to fire.
    RunSeconds(3);
    EXPECT_FALSE(EffectShown());
    EXPECT_FALSE(sprite->IsActiveSelf()) << "the end timer saw the stop and did nothing";
    EXPECT_FALSE(DragUnderSprite());
}

TEST_F(CaseEffectsTest, ALoopingEffectOnABusyUnitFreesItTwoSecondsLater) {
    function->SetIsPlayingOwnQuietly(true);
    function->SetEffectPlay(0, true);
    EXPECT_TRUE(function->PlayingPrefeb);
    // The checks at 1.9 s and 2.1 s bracket the release. It frees the unit only; the looping
    // effect goes on.
    RunSeconds(1.9f);
    EXPECT_TRUE(function->IsPlayingOwn());
    RunSeconds(0.2f);
    EXPECT_FALSE(function->IsPlayingOwn());
    EXPECT_TRUE(EffectShown());
}

TEST_F(CaseEffectsTest, ANamedAnimationRunsItsActionAfterItsTimeEvenWhenTheNameIsWrong) {
    int actions = 0;
    function->SetEffectPlayGrow(false, false, 0.4f, 2, "grow", [&] { ++actions; });
    EXPECT_EQ(Playing(), "grow");
    EXPECT_EQ(skeleton->timeScale, 2);
    EXPECT_FALSE(sprite->IsActiveSelf());
    RunSeconds(0.5f);
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(EffectShown());
    EXPECT_TRUE(function->PlayingPrefeb) << "it stays armed";

    // A name that the skeleton lacks is logged, but the timer is armed all the same, so the action
    // still runs after 0.2 s.
    function->SetEffectPlayGrow(true, false, 0.2f, 1, "wither", [&] { ++actions; });
    EXPECT_EQ(CountLogged(log::Level::kError, "调用的动画名字不对！！！wither"), 1);
    RunSeconds(0.3f);
    EXPECT_EQ(actions, 2);

    skeleton->skeleton = fixture::LoadAsset<SkeletonData>(R"({"animations": []})");
    function->SetEffectPlayGrow(true, false, 0.2f, 1, "grow", [&] { ++actions; });
    RunSeconds(0.3f);
    EXPECT_EQ(CountLogged(log::Level::kError, "没有拿到动画"), 1);
    EXPECT_EQ(actions, 2) << "a skeleton without animations plays nothing";
}

TEST_F(CaseEffectsTest, ANamedAnimationPlayedOnceReportsItsCompletion) {
    int ends = 0;
    function->SetEffectPlayNamed("on", false, [&] { ++ends; });
    RunSeconds(1.1f);
    EXPECT_EQ(ends, 1);
    function->SetEffectPlayNamed("on", true, [&] { ++ends; });
    RunSeconds(2.1f);
    EXPECT_EQ(ends, 1) << "a loop ends only when it leaves its track";
    skeleton->ClearTracks();
    RunFrames(1);
    EXPECT_EQ(ends, 2);
}

TEST_F(CaseEffectsTest, AnotherObjectsEffectPlaysWhereItIsToldAndGivesThePictureBack) {
    Object& splash = Object::Create("splash");
    splash.AddComponent<SkeletonAnimation>().skeleton = skeleton->skeleton;
    splash.SetActive(false);
    function->SetEffectPlayOn(splash, {1, 2, 0}, false, false, 0.5f);
    EXPECT_TRUE(splash.IsActiveSelf());
    EXPECT_TRUE(Near(splash.Position(), {1, 2, 0}));
    EXPECT_FALSE(sprite->IsActiveSelf());
    RunSeconds(0.6f);
    EXPECT_FALSE(splash.IsActiveSelf());
    EXPECT_TRUE(sprite->IsActiveSelf());
}

TEST_F(CaseEffectsTest, ParticleCopiesGoWhenTheWaitIsOver) {
    for (const Ref<Object>& child : sprites->AllChildGame) child->AddComponent<ParticleSystem>();
    function->PlayEffect();
    function->PlayEffect();
    function->PlayPartical();
    for (const Ref<Object>& child : sprites->AllChildGame) {
        EXPECT_TRUE(child->IsActiveSelf());
        EXPECT_TRUE(child->GetComponent<ParticleSystem>()->IsPlaying());
    }
    // The list is copied so that the check does not depend on what the wait does to the function's
    // own. Each Ref turns empty when its copy is destroyed, while the originals are only switched
    // off.
    const std::vector<Ref<Object>> copies = function->PlayGame;
    function->SetWaitGame(0.5f);
    RunSeconds(0.6f);
    for (const Ref<Object>& copy : copies) EXPECT_FALSE(copy);
    for (const Ref<Object>& child : sprites->AllChildGame) EXPECT_FALSE(child->IsActiveSelf());

    DestroyNow(sprites);
    function->SetSpriteTrue();
    EXPECT_EQ(CountLogged(log::Level::kError, "FunctionSprite不存在"), 1);
}

TEST_F(CaseEffectsTest, AContainerShowsTheColourOfItsLiquid) {
    EXPECT_EQ(function->GetWaterColor(), Color{}) << "no container: no colour";
    Object& liquid = Object::Create("liquid", *sprite);
    ColorContainer& container = Device().AddComponent<ColorContainer>();
    container.SPRenderer = liquid.AddComponent<SpriteRenderer>();
    RunFrames(1);
    EXPECT_FALSE(liquid.IsActiveSelf()) << "a container starts empty";

    constexpr Color kRed{1, 0, 0, 1};
    function->FullWater(kRed);
    EXPECT_TRUE(function->IsFull);
    EXPECT_TRUE(liquid.IsActiveSelf());
    EXPECT_EQ(function->GetWaterColor(), kRed);
    function->ClearWater();
    EXPECT_FALSE(function->IsFull);
    EXPECT_FALSE(liquid.IsActiveSelf());

    Object& cup = Object::Create("cup");
    cup.AddComponent<FunctionCompent>();
    function->PlayAnimatorColor(cup, kRed);
    RunSeconds(0.4f);
    EXPECT_FALSE(cup.GetComponent<FunctionCompent>()->IsFull);
    RunSeconds(0.2f);
    EXPECT_TRUE(cup.GetComponent<FunctionCompent>()->IsFull) << "half a second after the pour begins";
}

TEST_F(CaseEffectsTest, AWaterDropTintsTheFirstHairItMeetsAndEnds) {
    Object& eye = Object::Create("camera");
    eye.SetPosition({0, 0, -10});
    eye.AddComponent<Camera>();  // A drop falls 0.05 of 2.25 each step.
    Object& droplet = Object::Create("drop", Device());
    droplet.AddComponent<SpriteRenderer>().color = {0, 0, 1, 1};
    droplet.SetPosition({0, 2, 0});
    function->SetChildGame(droplet, false);
    // The unit's own parts do not count, though it has hair of its own and its touch collider lies in the way.
    Device().AddComponent<Item>();
    Device().GetComponent<NamedReferences>()->data.push_back({"Hair", sprite});

    Object& character = Object::Create("character");
    character.AddComponent<Item>();
    character.AddComponent<Unit>();
    Object& hair = Object::Create("hair", character);
    hair.SetPosition({0, -1, 0});
    character.AddComponent<NamedReferences>().data.push_back({"Hair", hair});
    // The collider sits on the head and the hair is found through the character's references, so
    // both must belong to the same character.
    Object& head = Object::Create("head", character);
    head.AddComponent<BoxCollider2D>().SetSize({1, 1});
    head.SetPosition({0, -1, 0});

    std::vector<Vec3> splashes;
    std::vector<Ref<Object>> tinted;
    Color tint{};
    function->SetWaterPlay([&](Vec3 at) { splashes.push_back(at); },
                           [&](Color colour, Object& who) {
                               tint = colour;
                               tinted.push_back(who);
                           });
    EXPECT_TRUE(function->IsDrippy);
    // The drop is a new child of the device, added last; the droplet set above serves as its
    // pattern.
    const Ref<Object> drop = Device().Child(Device().ChildCount() - 1);
    EXPECT_TRUE(drop->IsActiveSelf());
    EXPECT_TRUE(Near(drop->LocalScale(), {2, 2, 2}));
    // The box's top edge is at y = -0.5, so the drop has 2.5 to fall. At 0.1125 a step that is
    // about 23 steps, or 0.38 s at 60 steps a second, which lies between the two checks.
    RunSeconds(0.3f);
    EXPECT_TRUE(splashes.empty());
    RunSeconds(0.2f);
    ASSERT_EQ(splashes.size(), 1u) << "the drop meets the hair once";
    EXPECT_TRUE(Near(splashes[0], {0, -1, 0}));
    EXPECT_EQ(tinted, std::vector<Ref<Object>>{character});
    EXPECT_EQ(tint, (Color{0, 0, 1, 1}));
    EXPECT_FALSE(drop);
    // 1.7 s after the start the device still counts as dripping, so the 1.5 s run from the end of
    // the drop, not from its start: an end between 0.3 and 0.5 s frees the device between 1.8 and
    // 2.0 s.
    RunSeconds(1.2f);
    EXPECT_TRUE(function->IsDrippy);
    RunSeconds(0.3f);
    EXPECT_FALSE(function->IsDrippy) << "the next drop may fall 1.5 s later";

    DestroyNow(character);
    // No hair is left to meet, so the drop has to go by itself: still there at 0.95 s, gone by
    // 1.05 s.
    function->SetWaterPlay(nullptr, nullptr);
    const Ref<Object> missed = Device().Child(Device().ChildCount() - 1);
    RunSeconds(0.95f);
    EXPECT_TRUE(missed);
    RunSeconds(0.1f);
    EXPECT_FALSE(missed) << "a drop that meets no hair falls for a second";
}

TEST_F(CaseEffectsTest, TheSprayTiltsDownSpraysAndComesBack) {
    constexpr int kSpray = 115;
    function->SetMusic(kSpray, {Clip(0.2f)});
    function->SetIsPlayingOwnQuietly(true);
    function->SetPenwuPlay(0.5f);
    float lowest = 0;
    for (int frame = 0; frame < 30; ++frame) {  // Down in 0.3 s, up in 0.2 s.
        RunFrames(1);
        const float angle = sprite->LocalEulerAngles().z;
        // Angles read back from 0 to 360, so a tilt of -30 arrives as 330 and is brought below
        // zero before the minimum is taken.
        lowest = std::min(lowest, angle > 180 ? angle - 360 : angle);
        if (frame == 20) {
            EXPECT_EQ(Playing(), "first") << "it sprays at the bottom";
            EXPECT_TRUE(Device().GetComponent<AudioSource>()->IsPlaying());
        }
    }
    EXPECT_NEAR(lowest, -30, 0.1);
    EXPECT_NEAR(sprite->LocalEulerAngles().z, 0, 0.1);
    // The motion took 0.5 s, and the hold is counted from its end: busy at 0.9 s, free at 1.1 s.
    RunSeconds(0.4f);
    EXPECT_TRUE(function->IsPlayingOwn()) << "it holds for half a second";
    RunSeconds(0.2f);
    EXPECT_FALSE(function->IsPlayingOwn());
}

TEST_F(CaseEffectsTest, ATimedMoveGoesItsDistanceAndComesBackNextTime) {
    constexpr int kLift = 64;
    // PlayMove finds the record whose OwnNode is kLift and takes the move's time in seconds from
    // CaseType.
    function->Initialized({{.ColliderType = 1, .OwnNode = kLift, .CaseType = "0.5"}});
    sprites->MovePosition = 2;
    // IsMove picks the direction: true takes the device 2 down, and the false left behind
    // afterwards sends it back up next time.
    sprites->IsMove = true;
    function->SetIsPlayingOwnQuietly(true);
    function->PlayMove(kLift);
    RunSeconds(0.6f);
    EXPECT_NEAR(Device().Position().y, -2, 0.1);
    EXPECT_FALSE(sprites->IsMove);
    EXPECT_FALSE(function->IsPlayingOwn());
    function->PlayMove(kLift);
    RunSeconds(0.6f);
    EXPECT_NEAR(Device().Position().y, 0, 0.1);

    function->Initialized({{.ColliderType = 1, .OwnNode = kLift, .CaseType = "soon"}});
    function->SetIsPlayingOwnQuietly(true);
    function->PlayMove(kLift);
    // No time passes before this check, so the busy flag is cleared inside the call itself.
    EXPECT_FALSE(function->IsPlayingOwn()) << "a time that is no number ends the move at once";
}

}  // namespace
}  // namespace rt
