#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "app/playtest/Player.h"
#include "behaviours/touch/BoChangeSprite.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/VideoPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/os/Window.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/units/UnitManager.h"
#include "play/PlayTest.h"

namespace rt {
namespace {

// The toys of the garden, the salon, the restaurant and the home that answer a touch by themselves.
constexpr std::int64_t kBush = 15400, kMoleHill = 15401, kPinata = 15402, kLilyTub = 15403, kBubbleMachine = 15404,
                       kBubble = 15405, kCuckooClock = 15406;
constexpr std::int64_t kMagicHat = 14300, kRabbit = 14301, kDove = 14302, kBouquet = 14303, kWand = 14304,
                       kPerfume = 14305, kTelevision = 14306;
constexpr std::int64_t kCandle = 12200;
constexpr std::int64_t kMusicBox = 11400, kPlane = 11401, kUnicorn = 11402;

/// Each toy played by touch in its room, again after the room is left and entered, and after a restart.
class TouchPropsPlayTest : public PlayTest {
protected:
    TouchPropsPlayTest() { Renderer::Start(window, Renderer::Pace::kOnRequest); }
    ~TouchPropsPlayTest() override { engine.reset(); }

    void Play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, errors;
        Player player(*engine, out);
        EXPECT_TRUE(player.Run(in, errors)) << errors.str();
    }
    static std::string Tap(std::int64_t id, float wait = 1) {
        return "tap " + std::to_string(id) + "\nwait " + std::to_string(wait) + "\n";
    }
    static Object& Live(std::int64_t id) {
        const Ref<Unit> unit = UnitManager::Inst->GetUnitByAsset(id);
        if (!unit) throw std::runtime_error("no unit of " + std::to_string(id));
        return unit->Entity();
    }
    static Object& Part(std::int64_t id, std::string_view path) {
        const Ref<Object> part = Live(id).Find(path);
        if (!part) throw std::runtime_error("no part " + std::string(path));
        return *part;
    }
    static long Shown(std::int64_t id) {
        const std::vector<Ref<Unit>> units = UnitManager::Inst->GetAll();
        return std::ranges::count_if(units, [id](const Ref<Unit>& unit) {
            return unit && unit->assetId == id && unit->Entity().IsActiveInHierarchy();
        });
    }
    /// A finger on that point of the room, which must be on the screen.
    void TapRoomAt(Vec3 world, float wait) {
        TapAt(Camera::Main()->WorldToScreen(world));
        RunSeconds(wait);
    }
    /// A finger on the middle of a part's own touch area.
    void TapPart(std::int64_t id, std::string_view path, float wait = 0.1f) {
        const Ref<Collider2D> area = Part(id, path).GetComponent<Collider2D>();
        ASSERT_TRUE(area);
        TapRoomAt(Vec3(area->WorldBounds().Center(), 0), wait);
    }
    /// Below the door and the bird: the clock's own touch area.
    void TapClockFace() { TapRoomAt(Live(kCuckooClock).Position() + Vec3(0, -0.3f, 0), 1); }
    static std::string Playing(std::int64_t id, std::string_view skeleton) {
        const Ref<SkeletonAnimation> animation = Part(id, skeleton).GetComponent<SkeletonAnimation>();
        return animation && animation->Current(0) ? animation->Current(0)->name : "";
    }

    void PlayTheGarden() {
        Play("enter garden\nwait 1\n");
        // Four knocks swing the pinata; the fifth breaks it, and its sweets fly out and are gone.
        for (int knock = 1; knock < 5; ++knock) Play(Tap(kPinata, 0.6f));
        EXPECT_TRUE(Part(kPinata, "pinata/body").IsActiveSelf());
        Play(Tap(kPinata, 0.3f));
        EXPECT_FALSE(Part(kPinata, "pinata/body").IsActiveSelf());
        EXPECT_TRUE(Part(kPinata, "pinata/torn").IsActiveSelf());
        EXPECT_TRUE(Part(kPinata, "pinata/burst").IsActiveSelf());
        Play("wait 1.5\n");
        EXPECT_FALSE(Part(kPinata, "pinata/burst").IsActiveSelf());

        // The frog hops to the pad that is tapped.
        Play(Tap(kLilyTub));
        TapPart(kLilyTub, "right pad touch");
        EXPECT_NEAR(Part(kLilyTub, "frog").Position().x, Part(kLilyTub, "right pad/seat").Position().x, 1e-4f);
        TapPart(kLilyTub, "left pad touch");
        EXPECT_NEAR(Part(kLilyTub, "frog").Position().x, Part(kLilyTub, "left pad/seat").Position().x, 1e-4f);

        // The mole ducks when it is tapped, and cannot be tapped again until it is up.
        Play(Tap(kMoleHill, 2));
        TapPart(kMoleHill, "mole touch");
        EXPECT_EQ(Playing(kMoleHill, "mole"), "duck");
        RunSeconds(0.2f);
        EXPECT_LT(Part(kMoleHill, "mole").GetComponent<SkeletonAnimation>()->PoseOf("mole").scale.y, 0.5f)
            << "down in its hole";
        EXPECT_FALSE(Part(kMoleHill, "mole touch").GetComponent<Collider2D>()->IsEnabled());
        Play("wait 1.5\n");
        EXPECT_TRUE(Part(kMoleHill, "mole touch").GetComponent<Collider2D>()->IsEnabled());

        // A butterfly flies up from the bush, and away.
        const std::size_t leaves = Live(kBush).Children().size();
        Play(Tap(kBush, 0.5f));
        EXPECT_EQ(Live(kBush).Children().size(), leaves + 1);
        Play("wait 2\n");
        EXPECT_EQ(Live(kBush).Children().size(), leaves);

        // The machine blows a bubble, and a tap pops it.
        const long bubbles = Shown(kBubble);
        Play(Tap(kBubbleMachine));
        EXPECT_EQ(Shown(kBubble), bubbles + 1);
        Play(Tap(kBubble));
        EXPECT_EQ(Shown(kBubble), bubbles);

        // The cuckoo comes out of its door and calls when it is tapped; shut in, it cannot be reached.
        Play(Tap(kCuckooClock));
        const BoChangeSprite& door = *Live(kCuckooClock).GetComponent<BoChangeSprite>();
        EXPECT_EQ(door.sprTarget->sprite, door.spOpen);
        TapPart(kCuckooClock, "bird touch");
        EXPECT_NE(Part(kCuckooClock, "bird").LocalEulerAngles().z, 0) << "it bobs as it calls";
        Play("wait 1\n");
        TapClockFace();
        EXPECT_EQ(door.sprTarget->sprite, door.spClose);
        EXPECT_FALSE(Part(kCuckooClock, "bird touch").GetComponent<Collider2D>()->IsEnabled());
        Play("leave\n");
    }

    void PlayTheSalon() {
        Play("enter salon\nwait 1\n");
        // The television plays its night film from the start, and the meadow after a tap.
        const auto film = [] {
            const Ref<VideoClip> clip = Part(kTelevision, "screen").GetComponent<VideoPlayer>()->clip;
            return clip ? clip->Name() : "";
        };
        EXPECT_THAT(film(), testing::HasSubstr("film-sheep"));
        Play(Tap(kTelevision));
        EXPECT_THAT(film(), testing::HasSubstr("film-meadow"));

        // Sparkles come where the wand is tapped.
        Play(Tap(kWand, 0.2f));
        EXPECT_TRUE(IsShown("sparkle"));

        // Three taps bring three things out of the hat, and a fourth nothing more.
        const long rabbits = Shown(kRabbit), doves = Shown(kDove), bouquets = Shown(kBouquet);
        for (int tap = 0; tap < 4; ++tap) Play(Tap(kMagicHat));
        EXPECT_EQ(Shown(kRabbit), rabbits + 1);
        EXPECT_EQ(Shown(kDove), doves + 1);
        EXPECT_EQ(Shown(kBouquet), bouquets + 1);
        if (rabbits == 0) {
            const float rabbit = Live(kRabbit).Position().x, dove = Live(kDove).Position().x,
                        bouquet = Live(kBouquet).Position().x;
            EXPECT_TRUE(rabbit != dove && dove != bouquet && bouquet != rabbit) << "the first three stand apart";
        }

        // The scent shows while it drifts, and then is gone.
        Play(Tap(kPerfume, 0.3f));
        EXPECT_TRUE(Part(kPerfume, "scent").IsActiveSelf());
        Play("wait 1.5\n");
        EXPECT_FALSE(Part(kPerfume, "scent").IsActiveSelf());
        Play("leave\n");
    }

    void PlayTheRestaurant() {
        Play("enter restaurant\nwait 1\n");
        // The candle burns a step lower with each tap, down to a stub.
        const SpriteRenderer& wax = *Part(kCandle, "wax").GetComponent<SpriteRenderer>();
        EXPECT_NEAR(wax.size.y, 1.1f, 1e-4f);
        Play(Tap(kCandle));
        EXPECT_NEAR(wax.size.y, 1.0f, 1e-4f);
        for (int tap = 0; tap < 6; ++tap) Play(Tap(kCandle, 0.2f));
        EXPECT_NEAR(wax.size.y, 0.6f, 1e-4f);
        Play("leave\n");
    }

    void PlayTheHome() {
        Play("enter home\nwait 1\n");
        // The music box plays its waltz, and the dancer turns, until the red button is pressed.
        Play(Tap(kMusicBox));
        const AudioSource& tune = *Live(kMusicBox).GetComponent<AudioSource>();
        EXPECT_TRUE(tune.IsPlaying());
        EXPECT_EQ(Playing(kMusicBox, "dancer"), "spin");
        TapPart(kMusicBox, "stop button");
        EXPECT_FALSE(tune.IsPlaying());
        EXPECT_EQ(Playing(kMusicBox, "dancer"), "rest");

        // Carried there and back, the plane and the unicorn face the way they last went, and land where they were.
        for (const std::int64_t toy : {kPlane, kUnicorn}) {
            Play(Tap(toy));
            const auto carry = [&](float by) {
                const Ref<Collider2D> area = Part(toy, "drag").GetComponent<Collider2D>();
                const Vec2 start = Camera::Main()->WorldToScreen(Vec3(area->WorldBounds().Center(), 0));
                const std::string y = " " + std::to_string(750 - start.y) + "\n";
                std::string script = "down " + std::to_string(start.x) + y;
                for (const float step : {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}) {
                    script += "move " + std::to_string(start.x + by * step) + y + "wait 0.05\n";
                }
                Play(script + "up\nwait 1\n");
                return Part(toy, "sprite").LocalScale().x;
            };
            EXPECT_LT(carry(150), 0) << toy << " faces left, coming back";
            EXPECT_GT(carry(-150), 0) << toy << " faces right, coming back";
        }
        Play("leave\n");
    }

    void PlayEveryRoom() {
        PlayTheGarden();
        PlayTheSalon();
        PlayTheRestaurant();
        PlayTheHome();
    }

    Window window{{.size = {1334, 750}, .offscreen = true}};
};

TEST_F(TouchPropsPlayTest, EveryToyAnswersATouchOnEveryVisitAndAfterARestart) {
    Boot();
    Play("start\n");
    PlayEveryRoom();
    PlayEveryRoom();
    RestartEngine();
    Renderer::Start(window, Renderer::Pace::kOnRequest);
    Boot();
    Play("start\n");
    PlayEveryRoom();
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

}  // namespace
}  // namespace rt
