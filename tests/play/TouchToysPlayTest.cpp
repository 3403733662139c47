#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/playtest/Player.h"
#include "engine/os/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/units/UnitManager.h"
#include "play/PlayTest.h"

namespace rt {
namespace {

// The toys and odds and ends of the shipped rooms that answer a tap or a drag.
constexpr std::int64_t kLamp = 11107, kRainbowPicture = 11006, kOpenBook = 11110, kShutBook = 11145;
constexpr std::int64_t kNestingDoll = 11119, kLittleDoll = 11146, kBlankPage = 11147, kPalette = 11123;
constexpr std::int64_t kPaintedPage = 11148;
constexpr std::int64_t kShutUmbrella = 13157, kOpenUmbrella = 13164, kCounterBell = 13166;
constexpr std::int64_t kHen = 15137, kEgg = 1511, kCaterpillar = 15113, kButterfly = 15110;
constexpr std::int64_t kBouquet = 15138, kTulip = 10214, kLetter = 15140, kPostBox = 15139;
constexpr std::int64_t kKite = 13137, kGlassesStand = 14022, kGlasses[] = {14122, 14141, 14142, 14143};
constexpr std::int64_t kWashBasin = 14010;

/// With ROUNDTOWN_SHOTS set, the script saves pictures there.
class TouchToysPlayTest : public PlayTest {
protected:
    TouchToysPlayTest() { Renderer::Start(window, Renderer::Pace::kOnRequest); }
    ~TouchToysPlayTest() override { engine.reset(); }

    std::string Play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, errors;
        Player player(*engine, out);
        EXPECT_TRUE(player.Run(in, errors)) << errors.str();
        return out.str();
    }

    /// The live units of a template that show in the room.
    static long Shown(std::int64_t id) {
        const std::vector<Ref<Unit>> units = UnitManager::Inst->GetAll();
        return std::ranges::count_if(units, [id](const Ref<Unit>& unit) {
            return unit && unit->assetId == id && unit->Entity().IsActiveInHierarchy();
        });
    }
    static Unit& Live(std::int64_t id) {
        const Ref<Unit> unit = UnitManager::Inst->GetUnitByAsset(id);
        if (!unit) throw std::runtime_error("no unit of " + std::to_string(id));
        return *unit;
    }
    static bool PartShown(std::int64_t id, std::string_view part) {
        const Ref<Object> found = Live(id).Entity().Find(part);
        return found && found->IsActiveInHierarchy();
    }
    static std::string Shot(const std::string& name) {
        const char* folder = std::getenv("ROUNDTOWN_SHOTS");
        return folder ? std::string("shot ") + folder + "/" + name + ".png\n" : "";
    }
    static std::string Tap(std::int64_t id) { return "tap " + std::to_string(id) + "\nwait 1\n"; }
    static std::string Drag(std::int64_t id, std::int64_t onto) {
        return "drag " + std::to_string(id) + " to " + std::to_string(onto) + "\nwait 1.5\n";
    }

    Window window{{.size = {1334, 750}, .offscreen = true}};
};

TEST_F(TouchToysPlayTest, TapsAndDragsChangeWhatTheChildSees) {
    Boot();
    Play("start\nenter home\n");

    // The lamp is lit with the room and a tap puts it out; the picture on the wall changes; the book shuts.
    EXPECT_TRUE(PartShown(kLamp, "light"));
    Play(Tap(kLamp) + Tap(kRainbowPicture) + Tap(kOpenBook) + Shot("home-taps"));
    EXPECT_FALSE(PartShown(kLamp, "light"));
    EXPECT_TRUE(PartShown(kRainbowPicture, "other picture"));
    EXPECT_EQ(Shown(kShutBook), 1);
    EXPECT_EQ(Shown(kOpenBook), 0);

    // The nesting doll opens into two little ones; the blank page, rubbed on the palette, is painted.
    Play(Tap(kNestingDoll) + Drag(kBlankPage, kPalette) + Shot("home-doll-and-page"));
    EXPECT_EQ(Shown(kNestingDoll), 0);
    EXPECT_EQ(Shown(kLittleDoll), 2);
    const Ref<SpriteRenderer> page = Live(kBlankPage).Entity().GetComponentInChildren<SpriteRenderer>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->sprite, UnitManager::Inst->GetUnitSprit(kPaintedPage));

    // The umbrella springs open, and shuts again.
    Play("leave\nenter shop\n" + Tap(kShutUmbrella));
    EXPECT_EQ(Shown(kOpenUmbrella), 1);
    EXPECT_EQ(Shown(kShutUmbrella), 0);
    // The bell on the counter rings and bounces.
    Play("tap " + std::to_string(kCounterBell) + "\nwait 0.2\n" + Shot("shop-bell"));
    EXPECT_TRUE(PartShown(kCounterBell, "ring"));
    Play(Tap(kOpenUmbrella));
    EXPECT_EQ(Shown(kShutUmbrella), 1);

    // The hen lays an egg, the caterpillar picked up is a butterfly, the bouquet comes apart and a letter is posted.
    Play("leave\nenter garden\n");
    const long butterflies = Shown(kButterfly), tulips = Shown(kTulip);
    Play(Tap(kHen) + "drag " + std::to_string(kCaterpillar) + " to 700 450\nwait 1\n" + Tap(kBouquet) +
         Drag(kLetter, kPostBox) + Shot("garden"));
    EXPECT_EQ(Shown(kEgg), 1);
    EXPECT_EQ(Shown(kCaterpillar), 0);
    EXPECT_EQ(Shown(kButterfly), butterflies + 1);
    EXPECT_EQ(Shown(kBouquet), 0);
    EXPECT_EQ(Shown(kTulip), tulips + 3);
    EXPECT_EQ(Shown(kLetter), 0);

    // The kite flies up when tapped, and comes down again at the next tap.
    const float kiteOnTheGround = Live(kKite).Position().y;
    Play(Tap(kKite) + "wait 1\n");
    EXPECT_GT(Live(kKite).Position().y, kiteOnTheGround + 3);
    Play(Tap(kKite) + "wait 1\n");
    EXPECT_NEAR(Live(kKite).Position().y, kiteOnTheGround, 0.1f);

    // The butterfly stays a butterfly when the garden is entered again.
    Play("leave\nenter garden\n");
    EXPECT_EQ(Shown(kCaterpillar), 0);
    EXPECT_EQ(Shown(kButterfly), butterflies + 1);

    // Three pairs of glasses sit on the stand's three noses; one taken off and brought back sits on its nose again, and
    // a fourth stays on the stand where it was let go.
    Play("leave\nenter salon\n");
    Play("drag " + std::to_string(kGlasses[3]) + " to " + std::to_string(kWashBasin) + "\n");
    EXPECT_GT(std::abs(Live(kGlasses[3]).Position().x - Live(kGlassesStand).Position().x), 1.2f) << "it came off";
    for (const std::int64_t glasses : {kGlasses[3], kGlasses[0]}) Play(Drag(glasses, kGlassesStand));
    const float noses[] = {Live(kGlasses[1]).Position().x, Live(kGlasses[2]).Position().x,
                           Live(kGlasses[3]).Position().x};
    EXPECT_NE(noses[0], noses[1]);
    EXPECT_NE(noses[1], noses[2]);
    EXPECT_NE(noses[0], noses[2]);
    const Vec3 stand = Live(kGlassesStand).Position(), fourth = Live(kGlasses[0]).Position();
    EXPECT_NEAR(fourth.x, stand.x, 1.1f);
    EXPECT_GT(fourth.y, stand.y);
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

}  // namespace
}  // namespace rt
