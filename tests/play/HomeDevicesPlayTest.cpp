#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/playtest/Player.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/devices/CupboardFunction.h"
#include "functions/devices/CurtainsFunction.h"
#include "functions/devices/FunctionGlass.h"
#include "functions/devices/FunctionPlay.h"
#include "functions/devices/SongBingMenFunction.h"
#include "functions/devices/WashingMachineFunction.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitPlatformComponent.h"
#include "play/PlayTest.h"

namespace rt {
namespace {

// The home as shipped.
constexpr std::int64_t kTelevision = 2059, kToyCupboard = 1463, kPhoto = 3290;
constexpr std::int64_t kWasher = 11040, kKitchenCupboard = 11041, kRadio = 11042, kCamera = 11048;
constexpr std::int64_t kCurtains = 11045, kFrontDoor = 11046, kMirrorCabinet = 11047, kArmchair = 11033;

/// The shipped home's devices, played by touch. With ROUNDTOWN_SHOTS set, the script saves pictures there.
class HomeDevicesPlayTest : public PlayTest {
protected:
    HomeDevicesPlayTest() { Renderer::Start(window, Renderer::Pace::kOnRequest); }
    ~HomeDevicesPlayTest() override { engine.reset(); }

    std::string Play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, errors;
        Player player(*engine, out);
        EXPECT_TRUE(player.Run(in, errors)) << errors.str();
        return out.str();
    }

    static Unit& Live(std::int64_t id) {
        const Ref<Unit> unit = UnitManager::Inst->GetUnitByAsset(id);
        if (!unit) throw std::runtime_error("no unit of " + std::to_string(id));
        return *unit;
    }
    template <class T>
    static T& Of(std::int64_t id) {
        return *Live(id).Entity().GetComponentInChildren<T>();
    }
    /// Shut, its shelves are put away with what stands on them.
    static bool KitchenCupboardShut() {
        const auto shelves = Live(kKitchenCupboard).GetComponent<UnitPlatformComponent>()->GetAll();
        return !shelves.empty() && std::ranges::none_of(shelves, [](const Ref<PlatformComponent>& shelf) {
            return shelf->Entity().IsActiveSelf();
        });
    }
    /// A finger's tap at a point of a unit, in pixels from its origin, where the room shows it now.
    static std::string TapOn(std::int64_t id, Vec2 pixels) {
        const Vec2 screen = Camera::Main()->WorldToScreen(Live(id).Position() + Vec3(pixels / 100.0f, 0));
        const std::string at = std::to_string(static_cast<int>(screen.x)) + " " +
                               std::to_string(static_cast<int>(screen::Height() - screen.y));
        return "down " + at + "\nup\nwait 1\n";
    }
    static std::string Shot(const std::string& name) {
        const char* folder = std::getenv("ROUNDTOWN_SHOTS");
        return folder ? std::string("shot ") + folder + "/" + name + ".png\n" : "";
    }
    static std::string Tap(std::int64_t id) { return "tap " + std::to_string(id) + "\nwait 1\n"; }

    Window window{{.size = {1334, 750}, .offscreen = true}};
};

TEST_F(HomeDevicesPlayTest, TheHomesDevicesWorkByTouchAndAShutCupboardStaysShut) {
    Boot();
    Play("start\nenter home\n");

    // The television comes on with the room; a tap switches it off.
    EXPECT_TRUE(Of<FunctionPlay>(kTelevision).IsPlay);
    Play(Tap(kTelevision) + Shot("television-off"));
    EXPECT_FALSE(Of<FunctionPlay>(kTelevision).IsPlay);

    // The radio plays its first station, and the next tap tunes to the second one's tune.
    Play(Tap(kRadio));
    const AudioSource& radio = *Live(kRadio).GetComponent<AudioSource>();
    const FunctionCompent& stations = *Live(kRadio).GetComponent<FunctionCompent>();
    EXPECT_EQ(stations.NowPlayMusic, 2);
    EXPECT_TRUE(radio.IsPlaying());
    const Ref<AudioClip> firstStation = radio.Clip();
    Play(Tap(kRadio));
    EXPECT_EQ(stations.NowPlayMusic, 3);
    EXPECT_TRUE(radio.IsPlaying());
    EXPECT_NE(radio.Clip(), firstStation);

    // The curtains draw shut, and the door opens.
    Play(TapOn(kCurtains, {0, 260}) + TapOn(kFrontDoor, {0, 160}) + Shot("curtains-and-door"));
    EXPECT_EQ(Of<CurtainsFunction>(kCurtains).NowState, 1);
    EXPECT_TRUE(Of<SongBingMenFunction>(kFrontDoor).isOpen);

    // Let down by the armchair, the little cupboard shuts its doors over its toys and stands on the floor.
    Play("drag " + std::to_string(kToyCupboard) + " to " + std::to_string(kArmchair) + "\nwait 1\n" +
         Shot("toy-cupboard-shut"));
    EXPECT_TRUE(Of<CupboardFunction>(kToyCupboard).EffectState);
    EXPECT_TRUE(Live(kToyCupboard).Entity().IsWithin(GameObjectRoot::RootScene()));

    // The camera prints a photo.
    Play(Tap(kCamera));
    EXPECT_TRUE(UnitManager::Inst->GetUnitByAsset(kPhoto));

    // In the kitchen the washing machine washes; the wall cupboard shuts over the cups; the mirror swings open.
    Play(Tap(kWasher) + Shot("washing"));
    EXPECT_TRUE(Of<WashingMachineFunction>(kWasher).IsOpen);
    Play(Tap(kWasher) + Tap(kKitchenCupboard));
    // Where the mirror is shows once the room has been panned to the kitchen.
    Play(TapOn(kMirrorCabinet, {0, 76}) + Shot("kitchen-cupboard-shut"));
    EXPECT_FALSE(Of<WashingMachineFunction>(kWasher).IsOpen);
    EXPECT_TRUE(KitchenCupboardShut());
    EXPECT_TRUE(Of<FunctionGlass>(kMirrorCabinet).AutoCase);

    // The cupboard is still shut after the home is left, and after the game is started again.
    Play("leave\nenter home\n");
    EXPECT_TRUE(KitchenCupboardShut());
    Play("leave\n");
    RestartEngine();
    Renderer::Start(window, Renderer::Pace::kOnRequest);
    Boot();
    Play("start\nenter home\n");
    EXPECT_TRUE(KitchenCupboardShut());
    Play(Tap(kKitchenCupboard));
    EXPECT_FALSE(KitchenCupboardShut());
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

}  // namespace
}  // namespace rt
