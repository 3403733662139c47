#include <gmock/gmock.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "app/playtest/Player.h"
#include "behaviours/props/ToothFaeryBlink.h"
#include "behaviours/props/ToothFairy.h"
#include "behaviours/touch/BoAnim.h"
#include "engine/core/Engine.h"
#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/core/Game.h"
#include "framework/mainmap/GlobalLight.h"
#include "framework/mainmap/MainSceneManager.h"
#include "framework/mainmap/SunMoonComponent.h"
#include "framework/rooms/WolrdMoveComponent.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "interaction/surfaces/UnitParts.h"
#include "play/PlayTest.h"

namespace rt {
namespace {

constexpr int kFairy = 16900, kDoor = 16901, kLooseTooth = 16902, kCoin = 16904;

/// The tooth fairy's corner of the shipped dentist's surgery, played by touch.
class ToothFairyPlayTest : public PlayTest {
protected:
    ToothFairyPlayTest() { Open(); }
    ~ToothFairyPlayTest() override {
        player.reset();
        engine.reset();
    }

    void Open() {
        Renderer::Start(window, Renderer::Pace::kOnRequest);
        Boot();
        Play("start\n");
    }
    void Restart() {
        player.reset();
        RestartEngine();
        Open();
    }
    void Enter() {
        Play("enter dentist\nwait 1\n");
        Look(First(kFairy).Position());
    }
    void Play(const std::string& script) {
        if (!player) player = std::make_unique<Player>(*engine, out);
        std::istringstream in(script);
        std::ostringstream errors;
        EXPECT_TRUE(player->Run(in, errors)) << errors.str();
    }
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("ROUNDTOWN_SHOTS"))
            Play(std::string("shot ") + folder + "/" + name + ".png\n");
    }
    /// On the map: a tap on the sun, and the wait while it turns to the moon; or the other way round.
    void TapTheSky() {
        const Ref<Unit> sun = Game::Manager<MainSceneManager>()->unitSun;
        TapAt(Camera::Main()->WorldToScreen(sun->Position()));
        RunSeconds(SunMoonComponent::kTurnSeconds + 0.5f);
    }
    void MakeNight() {
        TapTheSky();
        ASSERT_FALSE(GlobalLight::Inst().isSun);
    }
    void MakeDay() {
        TapTheSky();
        ASSERT_TRUE(GlobalLight::Inst().isSun);
    }

    static Unit& First(int asset) {
        const Ref<Unit> unit = UnitManager::Inst->GetUnitByAsset(asset);
        if (!unit) throw std::runtime_error("no unit of " + std::to_string(asset));
        return *unit;
    }
    static int Count(int asset) {
        int count = 0;
        for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) count += unit && unit->assetId == asset;
        return count;
    }
    /// Pans the room so that this point is in the middle of the screen.
    void Look(Vec3 at) {
        const float off = at.x - Camera::Main()->Entity().Position().x;
        WolrdMoveComponent::Inst->SetPos({WolrdMoveComponent::Inst->Pos().x - off, 0, 0});
        RunFrames();
    }
    static std::string At(const char* command, Vec3 world) {
        const Vec2 point = Camera::Main()->WorldToScreen(world);
        return std::string(command) + " " + std::to_string(int(point.x)) + " " +
               std::to_string(int(float(screen::Height()) - point.y)) + "\n";
    }
    static Vec3 TouchMiddle(const Unit& unit) {
        return Vec3(unit_parts::DragCollider(unit.Entity())->WorldBounds().Center(), 0);
    }
    /// Presses the middle of the unit's touch, carries it in small steps by `by` and waits there.
    void Carry(const Unit& unit, Vec3 by, float wait) {
        const Vec3 from = TouchMiddle(unit);
        std::string script = At("down", from);
        for (int step = 1; step <= 10; ++step) script += At("move", from + by * (step / 10.0f));
        Play(script + "wait " + std::to_string(wait) + "\n");
    }
    void TapDoor() { Play(At("down", TouchMiddle(First(kDoor))) + "up\nwait 0.6\n"); }
    static bool DoorTouchable() { return unit_parts::DragCollider(First(kDoor).Entity())->IsEnabled(); }
    static bool DoorOpen() { return First(kDoor).GetComponent<BoAnim>()->isOpen; }

    std::ostringstream out;
    std::unique_ptr<Player> player;
    Window window{{.size = {1334, 750}, .offscreen = true}};
};

TEST_F(ToothFairyPlayTest, HerDoorOpensAtNightOnAFirstVisitALaterOneAndAfterARestartButNotByDay) {
    MakeNight();
    Enter();
    Shot("fairy-door-night");
    EXPECT_TRUE(DoorTouchable()) << "on the first visit";
    TapDoor();
    Shot("fairy-door-open");
    EXPECT_TRUE(DoorOpen());
    TapDoor();
    EXPECT_FALSE(DoorOpen()) << "and shut again";

    Play("leave\n");
    Enter();
    EXPECT_TRUE(DoorTouchable()) << "on the next visit";
    TapDoor();
    EXPECT_TRUE(DoorOpen());
    TapDoor();

    Play("leave\n");
    MakeDay();
    Enter();
    EXPECT_FALSE(DoorTouchable()) << "by day";
    TapDoor();
    EXPECT_FALSE(DoorOpen());

    // A new run begins by day, and the night that falls then opens the door again.
    Play("leave\n");
    Restart();
    MakeNight();
    Enter();
    EXPECT_TRUE(DoorTouchable());
}

TEST_F(ToothFairyPlayTest, SheHoversWhereSheIsLetGoAndSwallowsAToothForACoinThatIsThereAfterARestart) {
    Enter();
    // Carried up and to the left, and let go in the air.
    Carry(First(kFairy), {-1.5f, 0.5f, 0}, 0.5f);
    Play("up\nwait 1\n");
    Unit& fairy = First(kFairy);
    const Vec2 hovering(fairy.Entity().LocalPosition());
    EXPECT_EQ(fairy.Entity().Parent(), Ref(GameObjectRoot::RootScene()));
    Shot("fairy-hovering");

    // A loose tooth held over her: her eyes shut and her mouth opens; let go, it goes in and a coin falls out.
    Unit& tooth = First(kLooseTooth);
    const ToothFairy& her = *fairy.GetComponent<ToothFairy>();
    const ToothFaeryBlink& eyes = *fairy.GetComponent<ToothFaeryBlink>();
    Carry(tooth, TouchMiddle(fairy) + Vec3(0, 0.3f, 0) - TouchMiddle(tooth), 0.3f);
    Shot("fairy-tooth-over");
    EXPECT_TRUE(eyes.eyeClose->IsActiveSelf());
    EXPECT_EQ(her.sprMouth->sprite, her.spOpenMouth);
    Play("up\nwait 0.3\n");
    Shot("fairy-swallowing");
    Play("wait 1\n");
    Shot("fairy-after");
    EXPECT_EQ(Count(kLooseTooth), 0);
    ASSERT_EQ(Count(kCoin), 1);
    EXPECT_EQ(her.sprMouth->sprite, her.spCloseMouth);
    // Her eyes are open again, unless she is just blinking by herself, which lasts 0.2 s.
    bool eyesOpen = eyes.eyeOpen->IsActiveSelf();
    for (int look = 0; look < 3 && !eyesOpen; ++look) {
        Play("wait 0.1\n");
        eyesOpen = eyes.eyeOpen->IsActiveSelf();
    }
    EXPECT_TRUE(eyesOpen);
    EXPECT_LT(First(kCoin).Position().y, fairy.Position().y - 1) << "fallen below her";

    Play("leave\n");
    Restart();
    Enter();
    EXPECT_EQ(Count(kLooseTooth), 0);
    EXPECT_EQ(Count(kCoin), 1);
    const Vec3 there = First(kFairy).Entity().LocalPosition();
    EXPECT_NEAR(there.x, hovering.x, 0.01f) << "still where she was left in the room";
    EXPECT_NEAR(there.y, hovering.y, 0.01f);
}

}  // namespace
}  // namespace rt
