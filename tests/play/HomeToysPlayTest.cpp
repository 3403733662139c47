/*
 * Plays scripts of touches in the home and checks the toys' components once each touch has had
 * time to act. Play hands script text to a Player over the running engine, Live finds a toy's
 * object, and PlayEveryToy takes the toys through one fixed round. The round runs on the first
 * visit, after a leave and after a restart. Lamp, jack and car end it as they began, so the next
 * round can make the same checks.
 */
#include <gmock/gmock.h>

#include <sstream>
#include <string>

#include "app/playtest/Player.h"
#include "behaviours/touch/BoAnim.h"
#include "behaviours/touch/BoChangeSprite.h"
#include "behaviours/touch/BoEffectByCount.h"
#include "behaviours/touch/BoMove.h"
#include "behaviours/touch/BoOnceVedio.h"
#include "behaviours/touch/BoSke.h"
#include "behaviours/touch/BoSwichSprite.h"
#include "engine/os/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/units/UnitManager.h"
#include "play/PlayTest.h"

namespace rt {
namespace {

// The home's toys as shipped.
constexpr std::int64_t kLamp = 11270, kJack = 11271, kPenguin = 11272, kPlayer = 11273, kDisc = 11275,
                       kDollhouse = 11276, kFaceBall = 11277, kPopper = 11278, kCar = 11279, kChick = 11280;

/// The home's toys, played by touch, and again after leaving the home and after a restart.
class HomeToysPlayTest : public PlayTest {
protected:
    HomeToysPlayTest() { Renderer::Start(window, Renderer::Pace::kOnRequest); }
    // The engine goes here, while window still exists. This class's members are destroyed before
    // its base, so an engine left to the base would outlive the window its renderer was started
    // on.
    ~HomeToysPlayTest() override { engine.reset(); }

    void Play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, errors;
        Player player(*engine, out);
        // A failing script is reported with the player's errors, and the test then goes on to its
        // next check.
        EXPECT_TRUE(player.Run(in, errors)) << errors.str();
    }
    static Object& Live(std::int64_t id) {
        const Ref<Unit> unit = UnitManager::Inst->GetUnitByAsset(id);
        if (!unit) throw std::runtime_error("no unit of " + std::to_string(id));
        return unit->Entity();
    }
    static std::string Tap(std::int64_t id) { return "tap " + std::to_string(id) + "\nwait 1\n"; }
    static std::string Film() {
        const Ref<VideoClip> clip = Live(kPlayer).GetComponentInChildren<VideoPlayer>()->clip;
        return clip ? clip->Name() : "";
    }

    /// Each toy answers two taps, and the player plays what lies on it.
    void PlayEveryToy() {
        const BoChangeSprite& lamp = *Live(kLamp).GetComponent<BoChangeSprite>();
        Play(Tap(kLamp));
        EXPECT_TRUE(lamp.isOpen);
        EXPECT_EQ(lamp.sprTarget->sprite, lamp.spOpen);
        Play(Tap(kLamp));
        EXPECT_EQ(lamp.sprTarget->sprite, lamp.spClose);

        const BoSke& jack = *Live(kJack).GetComponent<BoSke>();
        Play(Tap(kJack));
        // ASSERT leaves this round only, not the whole test, and keeps the next line from reading
        // through null.
        ASSERT_TRUE(jack.ske->Current(0));
        EXPECT_EQ(jack.ske->Current(0)->name, "bob") << "out of the box, the clown bobs";
        Play(Tap(kJack));
        EXPECT_EQ(jack.ske->Current(0)->name, "shut");

        const BoAnim& door = *Live(kDollhouse).GetComponent<BoAnim>();
        Play(Tap(kDollhouse));
        EXPECT_EQ(door.anim->StateName(), "1");
        EXPECT_TRUE(Live(kDollhouse).Find("mouse")->IsActiveInHierarchy()) << "a mouse looks out";
        Play(Tap(kDollhouse));
        EXPECT_FALSE(Live(kDollhouse).Find("mouse")->IsActiveInHierarchy());

        // A tenth of a second catches the penguin tilted; by 1.1 seconds it must be within 0.01 of
        // upright.
        Play("tap " + std::to_string(kPenguin) + "\nwait 0.1\n");
        EXPECT_NE(Live(kPenguin).Find("sprite")->LocalEulerAngles().z, 0);
        Play("wait 1\n");
        EXPECT_NEAR(Live(kPenguin).Find("sprite")->LocalEulerAngles().z, 0, 0.01f);

        const BoSwichSprite& faces = *Live(kFaceBall).GetComponent<BoSwichSprite>();
        // Counted from the face found, since an earlier round may have left another one showing.
        // From index 3 the tap must lead to (3 + 1) % 4 = 0.
        const int face = faces.idx;
        Play(Tap(kFaceBall));
        EXPECT_EQ(faces.idx, (face + 1) % 4);
        EXPECT_EQ(faces.sprTarget->sprite, faces.sps[faces.idx]);

        Play("tap " + std::to_string(kChick) + "\nwait 0.1\n");
        EXPECT_NE(Live(kChick).Find("sprite")->LocalEulerAngles().z, 0) << "knocked over";
        Play("wait 4\n");
        EXPECT_NEAR(Live(kChick).Find("sprite")->LocalEulerAngles().z, 0, 0.01f) << "and back upright";

        Play(Tap(kCar));
        EXPECT_NEAR(Live(kCar).Find("sprite")->LocalPosition().x, 0.4f, 1e-4f);
        Play(Tap(kCar));
        EXPECT_NEAR(Live(kCar).Find("sprite")->LocalPosition().x, 0, 1e-4f);

        const BoEffectByCount& popper = *Live(kPopper).GetComponent<BoEffectByCount>();
        // The count stops at maxCount: were that 3, one tap would take 2 to 3 and the next would
        // leave it at 3.
        const int pops = popper.count;
        Play(Tap(kPopper));
        EXPECT_EQ(popper.count, std::min(pops + 1, popper.maxCount));

        Play("drag " + std::to_string(kDisc) + " to " + std::to_string(kPlayer) + "\nwait 1\n" + Tap(kPlayer));
        EXPECT_THAT(Film(), testing::HasSubstr("film-rocket"));
        Play("drag " + std::to_string(kDisc) + " to 200 600\nwait 1\n" + Tap(kPlayer));
        EXPECT_EQ(Film(), "") << "with the disc taken off, the player has no film";
    }

    Window window{{.size = {1334, 750}, .offscreen = true}};
};

TEST_F(HomeToysPlayTest, EveryToyAnswersTapsInTheRoomAfterALeaveAndAfterARestart) {
    Boot();
    Play("start\nenter home\nwait 1\n" + Tap(kPlayer));
    EXPECT_THAT(Film(), testing::HasSubstr("film-fish")) << "the cassette that lies on it";
    PlayEveryToy();
    Play("leave\nenter home\nwait 1\n");
    PlayEveryToy();
    Play("leave\n");
    RestartEngine();
    // The fixture's constructor runs once per test, so after RestartEngine the renderer is started
    // again by hand, on the same window and before Boot.
    Renderer::Start(window, Renderer::Pace::kOnRequest);
    Boot();
    Play("start\nenter home\nwait 1\n");
    PlayEveryToy();
}

}  // namespace
}  // namespace rt
