#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/playtest/Player.h"
#include "behaviours/props/StackedGoods.h"
#include "engine/audio/AudioSource.h"
#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/units/UnitManager.h"
#include "play/PlayTest.h"

namespace rt {
namespace {

constexpr int kFirstGoods = 2299, kLastGoods = 2311, kTower = 13070, kBelt = 13071;
constexpr int kSinkCounter = 12021, kDishwasher = 12070, kRackCup = 10111;
constexpr int kRecyclingBin = 12071, kHamburger = 12100, kHangingCoat = 102104, kFoldedCoat = 103104;

/// The shop's goods tower and checkout belt and the restaurant's dishwasher and recycling bin, played through
/// `playtest`'s commands. With ROUNDTOWN_SHOTS set, pictures of each step are saved there.
class ShelfPlayTest : public PlayTest {
protected:
    ShelfPlayTest() { Renderer::Start(window, Renderer::Pace::kOnRequest); }
    // The renderer goes with the engine, and needs the window to the last.
    ~ShelfPlayTest() override { engine.reset(); }

    void Enter(const std::string& room) {
        Boot();
        Play("start\nenter " + room + "\n");
    }
    void Restart(const std::string& room) {
        RestartEngine();
        Renderer::Start(window, Renderer::Pace::kOnRequest);
        Enter(room);
    }

    std::string Play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, errors;
        Player player(*engine, out);
        EXPECT_TRUE(player.Run(in, errors)) << errors.str();
        return out.str();
    }

    /// Every unit as `dump` prints it.
    std::vector<nlohmann::json> Dump() {
        std::vector<nlohmann::json> units;
        std::istringstream lines(Play("dump\n"));
        for (std::string line; std::getline(lines, line);) units.push_back(nlohmann::json::parse(line));
        return units;
    }
    std::vector<nlohmann::json> Dumped(int assetId) {
        std::vector<nlohmann::json> found;
        for (nlohmann::json& unit : Dump())
            if (unit["assetID"] == assetId) found.push_back(unit);
        return found;
    }
    /// The unit of that template that lies in the dishwasher's rack.
    nlohmann::json InRack(int assetId) {
        for (nlohmann::json& unit : Dumped(assetId))
            if (unit["on"] == kDishwasher) return unit;
        return nullptr;
    }
    bool ShownInRack(int assetId) {
        const nlohmann::json unit = InRack(assetId);
        return unit.is_object() && unit["active"] == true;
    }
    /// The goods that the tower shows, lowest first.
    std::vector<int> ShownGoods() {
        std::vector<std::pair<double, int>> shown;
        for (nlohmann::json& unit : Dump()) {
            const int id = unit["assetID"];
            if (id >= kFirstGoods && id <= kLastGoods && unit["active"] == true && unit["on"] == kTower)
                shown.emplace_back(unit["position"][1], id);
        }
        std::ranges::sort(shown);
        std::vector<int> ids;
        for (const auto& [height, id] : shown) ids.push_back(id);
        return ids;
    }

    /// A press and release on a part of a unit, where the screen shows it.
    static std::string PressOn(int assetId, std::string_view part) {
        const Ref<Object> found = UnitManager::Inst->GetUnitByAsset(assetId)->Entity().Find(part);
        return "down " + ScreenText(found->Position()) + "\nup\n";
    }
    /// A point of the world as the playtest's commands take it: pixels from the top left.
    static std::string ScreenText(Vec3 world) {
        const Vec2 point = Camera::Main()->WorldToScreen(world);
        return std::to_string(int(point.x)) + " " + std::to_string(int(screen::Height() - point.y));
    }
    static float LocalX(int assetId) { return UnitManager::Inst->GetUnitByAsset(assetId)->Entity().LocalPosition().x; }

    static std::string Shots(const std::string& name) {
        const char* folder = std::getenv("ROUNDTOWN_SHOTS");
        return folder ? std::string("shot ") + folder + "/" + name + ".png\n" : "";
    }

    Window window{{.size = {1334, 750}, .offscreen = true}};
};

TEST_F(ShelfPlayTest, TheGoodsTowerShowsThreeGoodsAndItsButtonsMoveThemOneWindowAPress) {
    Enter("shop");
    Play("tap " + std::to_string(kFirstGoods) + "\nwait 0.5\n" + Shots("tower-before"));
    EXPECT_THAT(ShownGoods(), testing::ElementsAre(2299, 2300, 2301));
    // Each goods item in the column stands on the mark that the one below it keeps for it.
    for (int id = kFirstGoods; id < kLastGoods; ++id) {
        SCOPED_TRACE(id);
        const Ref<Unit> lower = UnitManager::Inst->GetUnitByAsset(id);
        const Ref<Unit> upper = UnitManager::Inst->GetUnitByAsset(id + 1);
        const Ref<StackedGoods> stacked = lower->GetComponent<StackedGoods>();
        ASSERT_TRUE(stacked && stacked->pos && stacked->sRenderer);
        EXPECT_NEAR(stacked->pos->Position().x, upper->Position().x, 0.01f);
        EXPECT_NEAR(stacked->pos->Position().y, upper->Position().y, 0.01f);
    }

    Play(PressOn(kTower, "bottom") + "wait 0.7\n");
    EXPECT_THAT(ShownGoods(), testing::ElementsAre(2299, 2300, 2301)) << "nothing lies below the first goods";
    // The second press of each pair comes while the column still moves, and is lost.
    for (int press = 0; press < 3; ++press)
        Play(PressOn(kTower, "up") + "wait 0.1\n" + PressOn(kTower, "up") + "wait 0.6\n");
    Play(Shots("tower-up-three"));
    EXPECT_THAT(ShownGoods(), testing::ElementsAre(2302, 2303, 2304));
    Play(PressOn(kTower, "bottom") + "wait 0.25\n" + Shots("tower-scrolling") + "wait 0.5\n");
    EXPECT_THAT(ShownGoods(), testing::ElementsAre(2301, 2302, 2303));

    // A goods taken from the tower and laid on the checkout belt rides to the far end and stays there.
    const Vec3 beltStart = UnitManager::Inst->GetUnitByAsset(kBelt)->Position() + Vec3(-0.7f, 0.3f, 0);
    Play("drag 2302 to " + ScreenText(beltStart) + "\nwait 0.5\n" + Shots("belt-riding"));
    ASSERT_EQ(Dumped(2302).front()["on"], kBelt);
    const float laidAt = LocalX(2302);
    const auto roller = [] {
        return UnitManager::Inst->GetUnitByAsset(kBelt)->Entity().Find("roller-left")->LocalEulerAngles().z;
    };
    const float rollerAt = roller();
    Play("wait 0.3\n");
    EXPECT_GT(std::abs(roller() - rollerAt), 10) << "the rollers turn";
    Play("wait 0.7\n");
    const float rodeTo = LocalX(2302);
    EXPECT_GT(rodeTo, laidAt + 0.1f);
    Play("wait 6\n" + Shots("belt-end"));
    EXPECT_NEAR(LocalX(2302), 0, 0.01f) << "it stops by the bell";
    EXPECT_THAT(ShownGoods(), testing::ElementsAre(2301, 2303)) << "its window stays empty";

    // Back in the shop, and after a restart, the tower has all its goods again, the first three in its windows.
    Play("leave\nenter shop\n");
    EXPECT_THAT(ShownGoods(), testing::ElementsAre(2299, 2300, 2301));
    Restart("shop");
    EXPECT_THAT(ShownGoods(), testing::ElementsAre(2299, 2300, 2301));
    int gathered = 0;
    for (nlohmann::json& unit : Dump()) gathered += unit["assetID"] >= kFirstGoods && unit["assetID"] <= kLastGoods;
    EXPECT_EQ(gathered, 13) << "none lost, none doubled";
    Play(PressOn(kTower, "up") + "wait 0.7\n");
    EXPECT_THAT(ShownGoods(), testing::ElementsAre(2300, 2301, 2302));
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(ShelfPlayTest, TheDishwasherWashesWithItsRackOutOfSightAndOpensWithTheCupStillInIt) {
    Enter("restaurant");
    const auto humming = [] {
        const Ref<AudioSource> source =
            UnitManager::Inst->GetUnitByAsset(kDishwasher)->Entity().GetComponentInChildren<AudioSource>();
        return source && source->IsPlaying() && source->IsLooping();
    };
    Play("tap " + std::to_string(kSinkCounter) + "\nwait 0.5\n" + Shots("dishwasher-open") + "tap " +
         std::to_string(kDishwasher) + "\nwait 1\n");
    ASSERT_TRUE(InRack(kRackCup).is_object());
    // The tap above started it; shown first, the rack and the cup in it are hidden once the door is shut.
    EXPECT_FALSE(ShownInRack(kRackCup));
    EXPECT_TRUE(humming());
    Play(Shots("dishwasher-running") + "tap " + std::to_string(kDishwasher) + "\nwait 1\n" + Shots("dishwasher-done"));
    EXPECT_TRUE(ShownInRack(kRackCup));
    EXPECT_FALSE(humming());

    // Left running, it is open again on the next visit, with its cup.
    Play("tap " + std::to_string(kDishwasher) + "\nwait 1\nleave\nenter restaurant\n");
    EXPECT_TRUE(ShownInRack(kRackCup));
    EXPECT_TRUE(InRack(kRackCup).is_object());
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(ShelfPlayTest, TheRecyclingBinTakesFoodAndACoatAsItIsAndTheyStayGone) {
    Enter("restaurant");
    Play("tap " + std::to_string(kRecyclingBin) + "\n" + Shots("bin-before"));
    Play("drag " + std::to_string(kHamburger) + " to " + std::to_string(kRecyclingBin) + "\nwait 0.2\n" +
         Shots("bin-swallowing") + "wait 1\n");
    EXPECT_THAT(Dumped(kHamburger), testing::IsEmpty());

    // The coat hangs on the stand by the door, its middle above its origin; carried over the bin and let go, it goes in
    // without folding up.
    const Vec2 coat = Camera::Main()->WorldToScreen(UnitManager::Inst->GetUnitByAsset(kHangingCoat)->Position());
    const Vec2 bin = Camera::Main()->WorldToScreen(UnitManager::Inst->GetUnitByAsset(kRecyclingBin)->Position());
    const Vec2 from{coat.x, float(screen::Height()) - coat.y - 46}, to{bin.x, float(screen::Height()) - bin.y - 110};
    std::string carry = "down " + std::to_string(int(from.x)) + " " + std::to_string(int(from.y)) + "\n";
    for (int step = 1; step <= 20; ++step) {
        const Vec2 at = from + (to - from) * (float(step) / 20);
        carry += "move " + std::to_string(int(at.x)) + " " + std::to_string(int(at.y)) + "\n";
    }
    Play(carry + "wait 0.3\nup\nwait 0.3\n" + Shots("bin-coat") + "wait 1\n" + Shots("bin-after"));
    EXPECT_THAT(Dumped(kHangingCoat), testing::IsEmpty());
    EXPECT_THAT(Dumped(kFoldedCoat), testing::IsEmpty()) << "no folded coat left behind in the bin";

    Play("leave\nenter restaurant\n");
    EXPECT_THAT(Dumped(kHamburger), testing::IsEmpty());
    EXPECT_THAT(Dumped(kHangingCoat), testing::IsEmpty());
    Restart("restaurant");
    EXPECT_THAT(Dumped(kHangingCoat), testing::IsEmpty());
    EXPECT_THAT(Dumped(kFoldedCoat), testing::IsEmpty());
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

}  // namespace
}  // namespace rt
