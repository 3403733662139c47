#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/playtest/Player.h"
#include "engine/os/Window.h"
#include "engine/render/Renderer.h"
#include "framework/rooms/AssetIds.h"
#include "framework/rooms/LoadScene.h"
#include "framework/rooms/WolrdMoveComponent.h"
#include "framework/units/GameObjectPool.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "play/PlayTest.h"

namespace rt {
namespace {

// The restaurant's counter and kitchen, as shipped.
constexpr int kMug = 10106;                ///< On the long shelf over the counter.
constexpr int kWorktop = 12019;            ///< In the kitchen, with a bowl on it.
constexpr int kTray = 10103;               ///< On the trolley in the dining room, a screen away to the left.
constexpr float kShelfToWorktop = 27.75f;  ///< Where both are on the screen.

/// The shipped game in a room, played through `playtest`'s commands. With ROUNDTOWN_SHOTS set, `shot` lines of a
/// script may save pictures there.
class DragPlayTest : public PlayTest {
protected:
    DragPlayTest() { Renderer::Start(window, Renderer::Pace::kOnRequest); }
    // The renderer goes with the engine, and needs the window to the last.
    ~DragPlayTest() override { engine.reset(); }

    /// Starts the game and enters the room, as a player does.
    void Enter(const std::string& room) {
        Boot();
        Play("start\nenter " + room + "\n");
    }

    /// What its house does.
    void EnterAgain(const std::string& room) {
        LoadScene::Inst().Run(room);
        RunUntil([] { return static_cast<bool>(WolrdMoveComponent::Inst); }, 600);
        RunSeconds(1);
    }

    /// Plays the script, and gives what it printed.
    std::string Play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, errors;
        Player player(*engine, out);
        EXPECT_TRUE(player.Run(in, errors)) << errors.str();
        return out.str();
    }

    /// The `dump` line of the first unit of that template.
    nlohmann::json Dumped(int assetId) {
        std::istringstream lines(Play("dump\n"));
        for (std::string line; std::getline(lines, line);) {
            nlohmann::json unit = nlohmann::json::parse(line);
            if (unit["assetID"] == assetId) return unit;
        }
        ADD_FAILURE() << "no unit of " << assetId;
        return {};
    }

    /// The templates of the room's units that hang below "GameObjectPool" itself, in mid-air.
    static std::vector<int> Hanging() {
        std::vector<int> hanging;
        for (const Ref<Object>& child : GameObjectPool::Parent().Children()) {
            const Ref<Unit> unit = child->GetComponent<Unit>();
            const bool belongsThere =
                unit && (unit->assetId == AssetId::kRoomCamera || unit->assetId == AssetId::kCharacterDrawer);
            if (unit && child->IsActiveInHierarchy() && !belongsThere) {
                hanging.push_back(unit->assetId);
            }
        }
        return hanging;
    }

    static std::string Shots(const std::string& name) {
        const char* folder = std::getenv("ROUNDTOWN_SHOTS");
        return folder ? std::string("shot ") + folder + "/" + name + ".png\n" : "";
    }

    Window window{{.size = {1334, 750}, .offscreen = true}};
};

TEST_F(DragPlayTest, AMugGoesFromAShelfToATableToTheFloorOntoATrayThatIsCarriedAndStaysThere) {
    Enter("restaurant");
    WolrdMoveComponent::Inst->SetPos({-kShelfToWorktop, 0, 0});
    RunFrames();
    const auto mugOn = [&] { return Dumped(kMug)["on"]; };
    ASSERT_NE(mugOn(), kWorktop);
    Play("drag 10106 to 12019\n" + Shots("drag-on-table"));
    EXPECT_EQ(mugOn(), kWorktop);
    Play("drag 10106 to 880 730\n" + Shots("drag-on-floor"));
    EXPECT_EQ(mugOn(), nullptr);
    EXPECT_EQ(Dumped(kMug)["where"], "room");
    Play("drag 10106 to 10103\n");
    EXPECT_EQ(mugOn(), kTray);
    Play("drag 10103 to 12019\n" + Shots("drag-tray-carried"));
    EXPECT_EQ(Dumped(kTray)["on"], kWorktop);
    EXPECT_EQ(mugOn(), kTray);
    const std::vector<float> scale = Dumped(kMug)["scale"];
    EXPECT_THAT(scale, testing::ElementsAre(1, 1, 1));
    EXPECT_THAT(Hanging(), testing::IsEmpty());

    Play("leave\n");
    EnterAgain("restaurant");
    EXPECT_EQ(Dumped(kTray)["on"], kWorktop);
    EXPECT_EQ(mugOn(), kTray);
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(DragPlayTest, TheMonkeyPlaysInTheRoomWithoutAFailureAndLeavesNothingHanging) {
    Enter("home");
    Play("monkey 40\n" + Shots("monkey"));
    EXPECT_THAT(Hanging(), testing::IsEmpty());
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

}  // namespace
}  // namespace rt
