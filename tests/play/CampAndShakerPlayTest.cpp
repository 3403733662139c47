/*
 * Plays touch scripts in two shipped rooms, drawn to an offscreen window, and checks the units
 * afterwards. `Open` starts the renderer, boots the engine and enters a room, and `Play` then
 * feeds script lines to a `Player` that is kept from call to call, so a finger put down in one
 * script stays down for the next. `Restart` leaves the room and goes through the whole start again
 * with a new engine and player, which shows what was kept.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "app/playtest/Player.h"
#include "engine/core/Engine.h"
#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/FunctionCompent.h"
#include "play/PlayTest.h"

namespace rt {
namespace {

// Played by touch in the shipped rooms.
constexpr int kRolledBlanket = 15190, kSpreadBlanket = 15191, kCorn = 15192, kPopcorn = 15193, kCampfire = 15207;
constexpr int kSaltShaker = 12190;

class CampAndShakerPlayTest : public PlayTest {
protected:
    // The player was made with a reference to the engine, so it goes first. The engine belongs to
    // the base class and would otherwise outlive `window`, which the renderer was started on.
    ~CampAndShakerPlayTest() override {
        player.reset();
        engine.reset();
    }

    void Open(const std::string& room) {
        Renderer::Start(window, Renderer::Pace::kOnRequest);
        Boot();
        Play("start\nenter " + room + "\n");
    }
    // The room is left while the old engine still runs. The player must be dropped before that
    // engine is replaced; `Open` then gets a new one through `Play`.
    void Restart(const std::string& room) {
        Play("leave\n");
        player.reset();
        RestartEngine();
        Open(room);
    }
    void Play(const std::string& script) {
        // Made at the first script, when `Boot` has already run and there is an engine to refer
        // to.
        if (!player) player = std::make_unique<Player>(*engine, out);
        std::istringstream in(script);
        std::ostringstream errors;
        EXPECT_TRUE(player->Run(in, errors)) << errors.str();
    }
    void Shot(const std::string& name) {
        // Without this variable no picture is taken, and the test runs the same otherwise.
        if (const char* folder = std::getenv("ROUNDTOWN_SHOTS"))
            Play(std::string("shot ") + folder + "/" + name + ".png\n");
    }

    // Throws if there is no such unit, so callers can use the reference without a check.
    static Unit& First(int asset) {
        const Ref<Unit> unit = UnitManager::Inst->GetUnitByAsset(asset);
        if (!unit) throw std::runtime_error("no unit of " + std::to_string(asset));
        return *unit;
    }
    /// Units of that template, and how many of them are shown.
    static int Count(int asset, bool shownOnly) {
        int count = 0;
        for (const Ref<Unit>& unit : UnitManager::Inst->GetAll())
            count += unit && unit->assetId == asset && (!shownOnly || unit->Entity().IsActiveInHierarchy());
        return count;
    }
    // Gives one script line with its line break, so that calls can be joined. The y is turned
    // over, since the script counts from the top: in a window 750 high, a point 100 above the
    // bottom becomes 650. Fractions of a pixel are cut off.
    static std::string At(const char* command, Vec3 world) {
        const Vec2 point = Camera::Main()->WorldToScreen(world);
        return std::string(command) + " " + std::to_string(int(point.x)) + " " +
               std::to_string(int(float(screen::Height()) - point.y)) + "\n";
    }
    /// Both forms of a thing: how many there are, and how many show.
    void ExpectForms(int before, int after, int shownAfter, const std::string& when) {
        // Both forms exist once at any time; a change only swaps which one is shown. `shownAfter`
        // is therefore 0 or 1, and the first form shows exactly when the second does not.
        EXPECT_EQ(Count(before, false), 1) << when;
        EXPECT_EQ(Count(before, true), 1 - shownAfter) << when;
        EXPECT_EQ(Count(after, false), 1) << when;
        EXPECT_EQ(Count(after, true), shownAfter) << when;
    }

    std::ostringstream out;
    std::unique_ptr<Player> player;
    Window window{{.size = {1334, 750}, .offscreen = true}};
};

TEST_F(CampAndShakerPlayTest, ThePicnicBlanketSpreadsAtATapAndTheCornPopsOverTheFireAndBothStaySoThroughARestart) {
    Open("garden");
    ExpectForms(kRolledBlanket, kSpreadBlanket, 0, "rolled up at first");
    ExpectForms(kCorn, kPopcorn, 0, "corn at first");

    // The script names things by their template number and waits a second for the change to finish
    // before the count.
    Play("tap " + std::to_string(kRolledBlanket) + "\nwait 1\n");
    Shot("blanket-spread");
    ExpectForms(kRolledBlanket, kSpreadBlanket, 1, "a tap spreads the blanket");

    Play("drag " + std::to_string(kCorn) + " to " + std::to_string(kCampfire) + "\nwait 2\n");
    Shot("corn-popped");
    ExpectForms(kCorn, kPopcorn, 1, "the corn pops over the fire");
    // The popcorn, taken over the fire again, stays popcorn.
    Play("drag " + std::to_string(kPopcorn) + " to " + std::to_string(kCampfire) + "\nwait 2\n");
    ExpectForms(kCorn, kPopcorn, 1, "popped once");

    // First the room is left and entered within one engine, then the same is checked with a new
    // one, so a state kept only in memory would pass here and fail below.
    Play("leave\nenter garden\n");
    ExpectForms(kRolledBlanket, kSpreadBlanket, 1, "after re-entering");
    ExpectForms(kCorn, kPopcorn, 1, "after re-entering");
    Restart("garden");
    ExpectForms(kRolledBlanket, kSpreadBlanket, 1, "after a restart");
    ExpectForms(kCorn, kPopcorn, 1, "after a restart");
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(CampAndShakerPlayTest, TheSaltShakerLeansAndSprinklesOnlyWhileItIsCarried) {
    Open("restaurant");
    Unit& shaker = First(kSaltShaker);
    // The same object is looked at before, during and after the carry, so the test follows one
    // grain source through being switched on and off.
    const Ref<Object> salt = shaker.Entity().Find("salt");
    ASSERT_TRUE(salt);
    EXPECT_FALSE(salt->IsActiveInHierarchy()) << "quiet on the floor";

    const Vec3 from = shaker.Position() + Vec3(0, 0.3f, 0);
    // There is no "up" in this script, so the shaker is still carried when the checks below run.
    // The move is made in two legs with a wait after each, which gives the lean time to reach its
    // full angle.
    Play(At("down", from) + At("move", from + Vec3(-0.5f, 0.9f, 0)) + "wait 0.2\n" +
         At("move", from + Vec3(-1, 1.9f, 0)) + "wait 0.4\n");
    Shot("salt-sprinkling");
    EXPECT_TRUE(salt->IsActiveInHierarchy()) << "salt falls while it is carried";
    EXPECT_NEAR(shaker.GetComponent<FunctionCompent>()->RotateAngle(), 30, 0.01f) << "and it leans";

    Play("up\nwait 1\n");
    EXPECT_FALSE(salt->IsActiveInHierarchy()) << "put down, it stops";
    // The lean must go back to 0 as well, not just the salt stop.
    EXPECT_NEAR(shaker.GetComponent<FunctionCompent>()->RotateAngle(), 0, 0.01f);
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

}  // namespace
}  // namespace rt
