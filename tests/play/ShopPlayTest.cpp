#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/playtest/Player.h"
#include "engine/anim/Animator.h"
#include "engine/os/Files.h"
#include "engine/os/Window.h"
#include "engine/render/Renderer.h"
#include "framework/core/SaveFolder.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/FunctionCompent.h"
#include "play/PlayTest.h"

namespace rt {
namespace {

constexpr int kPeach = 13102, kWrappingTable = 13010, kCashMachine = 13012, kBanknote = 1217;

/// The shipped shop, played through `playtest`'s commands. With ROUNDTOWN_SHOTS set, `shot` lines of a script may
/// save pictures there.
class ShopPlayTest : public PlayTest {
protected:
    ShopPlayTest() { Renderer::Start(window, Renderer::Pace::kOnRequest); }
    // The renderer goes with the engine, and needs the window to the last.
    ~ShopPlayTest() override { engine.reset(); }

    /// Starts the game, or starts it again after a restart, and enters the shop as a player does.
    void Enter() {
        Boot();
        Play("start\nenter shop\n");
    }

    std::string Play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, errors;
        Player player(*engine, out);
        EXPECT_TRUE(player.Run(in, errors)) << errors.str();
        return out.str();
    }

    /// The units of that template, as `dump` prints them.
    std::vector<nlohmann::json> Dumped(int assetId, bool shownOnly = true) {
        std::vector<nlohmann::json> found;
        std::istringstream lines(Play("dump\n"));
        for (std::string line; std::getline(lines, line);) {
            nlohmann::json unit = nlohmann::json::parse(line);
            if (unit["assetID"] == assetId && (!shownOnly || unit["active"] == true)) found.push_back(unit);
        }
        return found;
    }

    /// The box that the peach is wrapped in; none when it is not wrapped.
    static Ref<Unit> PeachBox() {
        const Ref<Unit> peach = UnitManager::Inst->GetUnitByAsset(kPeach);
        const Ref<FunctionCompent> state = peach ? peach->GetComponent<FunctionCompent>() : nullptr;
        return state && state->GifGame ? state->GifGame->GetComponent<Unit>() : nullptr;
    }

    /// Lines, not bytes: the ids in them are the engine's of each visit, which may grow by a digit.
    static std::size_t RoomFileSize() { return files::ReadLines(SaveFolder() + "/shop.txt").size(); }

    static std::string Shots(const std::string& name) {
        const char* folder = std::getenv("ROUNDTOWN_SHOTS");
        return folder ? std::string("shot ") + folder + "/" + name + ".png\n" : "";
    }

    Window window{{.size = {1334, 750}, .offscreen = true}};
};

TEST_F(ShopPlayTest, APeachWrappedOnTheTableStaysWrappedThroughVisitsAndARestartAndComesOutWhenTapped) {
    Enter();
    Play("drag " + std::to_string(kPeach) + " to " + std::to_string(kWrappingTable) + "\nwait 0.5\n" +
         Shots("shop-wrapped"));
    const Ref<Unit> box = PeachBox();
    ASSERT_TRUE(box);
    const int boxId = static_cast<int>(box->assetId);
    EXPECT_THAT(Dumped(kPeach), testing::IsEmpty()) << "the box hides it";
    ASSERT_EQ(Dumped(boxId).size(), 1U);
    EXPECT_EQ(Dumped(boxId).front()["on"], kWrappingTable);

    // Entering and leaving again keeps one box, and the room file keeps its size.
    Play("leave\n");
    const std::size_t saved = RoomFileSize();
    for (int visit = 0; visit < 3; ++visit) Play("enter shop\nleave\n");
    EXPECT_EQ(RoomFileSize(), saved);

    RestartEngine();
    Renderer::Start(window, Renderer::Pace::kOnRequest);
    Enter();
    EXPECT_THAT(Dumped(kPeach), testing::IsEmpty());
    ASSERT_EQ(Dumped(boxId).size(), 1U) << "the box is back, and no other";
    ASSERT_TRUE(PeachBox());
    Play("tap " + std::to_string(boxId) + "\nwait 0.5\n" + Shots("shop-unwrapped"));
    EXPECT_THAT(Dumped(boxId), testing::IsEmpty());
    ASSERT_EQ(Dumped(kPeach).size(), 1U) << "the peach comes out";
    EXPECT_EQ(Dumped(kPeach).front()["on"], kWrappingTable);
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(ShopPlayTest, TheCashMachineGivesSixNotesAndThenNoMore) {
    Enter();
    ASSERT_THAT(Dumped(kBanknote), testing::IsEmpty());
    std::string taps;
    for (int tap = 0; tap < 8; ++tap) taps += "tap " + std::to_string(kCashMachine) + "\nwait 0.4\n";
    Play(taps + "wait 1\n" + Shots("shop-cash-machine-empty"));
    const std::vector<nlohmann::json> notes = Dumped(kBanknote);
    EXPECT_EQ(notes.size(), 6U);
    for (const nlohmann::json& note : notes) EXPECT_EQ(note["where"], "room");
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(ShopPlayTest, TheShutterComesDownOverTheEmptiedWindowAndBagsHangOnTheRackThroughAVisit) {
    constexpr int kWindowThings[] = {10211, 10212, 10213, 10214};
    constexpr int kShutter = 3311, kRack = 13013, kBags[] = {13160, 13161, 13162, 13163};
    Enter();
    const auto shutterState = [] {
        return UnitManager::Inst->GetUnitByAsset(kShutter)->GetComponent<Animator>()->StateName();
    };
    int floorX = 600;  // Side by side on the floor in front, where each can be picked up again.
    for (const int thing : kWindowThings)
        Play("drag " + std::to_string(thing) + " to " + std::to_string(floorX += 100) + " 690\n");
    Play("wait 1\n" + Shots("shop-shutter-down"));
    EXPECT_EQ(shutterState(), "0");
    Play("drag 10214 to 590 282\nwait 1\n");
    EXPECT_EQ(shutterState(), "1");
    EXPECT_EQ(Dumped(10214).front()["on"], kShutter);

    // Two bags hang on the rack before the shop is left and two more after: the first two are still on it.
    for (int bag = 0; bag < 4; ++bag) {
        if (bag == 2) Play("leave\nenter shop\n");
        Play("drag " + std::to_string(kBags[bag]) + " to " + std::to_string(kRack) + "\n");
    }
    Play("wait 0.5\n" + Shots("shop-rack"));
    std::vector<float> hungAt;
    for (const int bag : kBags) {
        const nlohmann::json hung = Dumped(bag).front();
        EXPECT_EQ(hung["on"], kRack);
        hungAt.push_back(hung["position"][0]);
    }
    EXPECT_TRUE(std::ranges::is_sorted(hungAt)) << "each on the next hook";
    Play("drag 13157 to " + std::to_string(kRack) + "\n");
    EXPECT_EQ(Dumped(13157).front()["on"], nullptr) << "the full rack lets the umbrella fall to the floor";
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

}  // namespace
}  // namespace rt
