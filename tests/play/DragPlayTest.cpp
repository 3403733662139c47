#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/playtest/Player.h"
#include "engine/input/Feed.h"
#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/core/SaveFolder.h"
#include "framework/rooms/AssetIds.h"
#include "framework/rooms/LoadScene.h"
#include "framework/rooms/SceneManager.h"
#include "framework/rooms/WolrdMoveComponent.h"
#include "framework/units/GameObjectPool.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "functions/devices/FunctionSprite.h"
#include "interaction/characters/MonsterComponent.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/surfaces/UnitParts.h"
#include "play/PlayTest.h"

namespace rt {
namespace {

/// The road of a mug in a shipped room: from its shelf to a table, to the floor, onto a tray, and the tray carried to
/// another table.
struct MugRoad {
    const char* room;
    int mug, table;
    const char* floor;  ///< Where on the screen the mug is let go on the floor, clear of the furniture.
    int tray, trayTable;
    float startAt = 0;  ///< Where the room is panned to first.
};

void PrintTo(const MugRoad& road, std::ostream* out) { *out << road.room; }

const MugRoad kRoads[] = {
    // The mug is on the long shelf over the counter, the worktop in the kitchen with a bowl on it, and the tray on
    // the trolley in the dining room, a screen away to the left; the room starts where shelf and worktop show.
    {"restaurant", 10106, 12019, "880 730", 10103, 12019, -27.75f},
    // The mug is in the kitchen's wall cupboard, and the dining table is crowded with the tray and a plate.
    {"home", 10106, 11036, "940 700", 10103, 11032},
};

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

class MugRoadTest : public DragPlayTest, public testing::WithParamInterface<MugRoad> {};

TEST_P(MugRoadTest, AMugGoesFromAShelfToATableToTheFloorOntoATrayThatIsCarriedAndStaysThere) {
    const MugRoad& road = GetParam();
    const std::string mug = std::to_string(road.mug), tray = std::to_string(road.tray);
    Enter(road.room);
    WolrdMoveComponent::Inst->SetPos({road.startAt, 0, 0});
    RunFrames();
    const auto mugOn = [&] { return Dumped(road.mug)["on"]; };
    ASSERT_NE(mugOn(), road.table);
    Play("drag " + mug + " to " + std::to_string(road.table) + "\n" + Shots("drag-on-table"));
    EXPECT_EQ(mugOn(), road.table);
    Play("drag " + mug + " to " + road.floor + "\n" + Shots("drag-on-floor"));
    EXPECT_EQ(mugOn(), nullptr);
    EXPECT_EQ(Dumped(road.mug)["where"], "room");
    Play("drag " + mug + " to " + tray + "\n");
    EXPECT_EQ(mugOn(), road.tray);
    Play("drag " + tray + " to " + std::to_string(road.trayTable) + "\n" + Shots("drag-tray-carried"));
    EXPECT_EQ(Dumped(road.tray)["on"], road.trayTable);
    EXPECT_EQ(mugOn(), road.tray);
    const std::vector<float> scale = Dumped(road.mug)["scale"];
    EXPECT_THAT(scale, testing::ElementsAre(1, 1, 1));
    EXPECT_THAT(Hanging(), testing::IsEmpty());

    Play("leave\n");
    EnterAgain(road.room);
    EXPECT_EQ(Dumped(road.tray)["on"], road.trayTable);
    EXPECT_EQ(mugOn(), road.tray);
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

INSTANTIATE_TEST_SUITE_P(Rooms, MugRoadTest, testing::ValuesIn(kRoads),
                         [](const testing::TestParamInfo<MugRoad>& info) { return std::string(info.param.room); });

/// The units of that template that the room shows, as `dump` prints them.
std::vector<nlohmann::json> Shown(const std::string& dump, int assetId) {
    std::vector<nlohmann::json> shown;
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json unit = nlohmann::json::parse(line);
        if (unit["assetID"] == assetId && unit["active"] == true) shown.push_back(unit);
    }
    return shown;
}

TEST_F(DragPlayTest, ABaguetteDroppedOnMeatInTheChillerMakesAHotDogThere) {
    constexpr int kBaguette = 12150, kMeat = 12131, kHotDog = 12122;
    Enter("restaurant");
    WolrdMoveComponent::Inst->SetPos({-27.75f, 0, 0});
    RunFrames();
    const std::vector<float> meatAt = Dumped(kMeat)["position"];
    ASSERT_EQ(Shown(Play("dump\n"), kHotDog).size(), 1U) << "the one on the counter";

    Play("drag " + std::to_string(kBaguette) + " to " + std::to_string(kMeat) + "\nwait 0.5\n" +
         Shots("combine-hot-dog"));
    const std::string dump = Play("dump\n");
    EXPECT_THAT(Shown(dump, kBaguette), testing::IsEmpty());
    EXPECT_THAT(Shown(dump, kMeat), testing::IsEmpty());
    const std::vector<nlohmann::json> hotDogs = Shown(dump, kHotDog);
    ASSERT_EQ(hotDogs.size(), 2U);
    const std::vector<float> madeAt = hotDogs.back()["position"];
    EXPECT_NEAR(madeAt[0], meatAt[0], 0.01f);
    EXPECT_NEAR(madeAt[1], meatAt[1], 0.01f);
    EXPECT_EQ(hotDogs.back()["where"], "room");
    EXPECT_THAT(Hanging(), testing::IsEmpty());
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(DragPlayTest, EveryCharacterStandingInAShippedRoomIsPickedUpAndCarriedElsewhere) {
    Boot();
    Play("start\n");
    ASSERT_TRUE(SceneManager::Inst);
    int carried = 0;
    // The room definitions also hold the theatre's stage sets, which no house opens.
    std::istringstream houses(Play("rooms\n"));
    for (std::string room; std::getline(houses, room);) {
        if (!SceneManager::Inst->dict.contains(room)) continue;
        Play("enter " + room + "\n");
        std::vector<nlohmann::json> standing;
        std::istringstream lines(Play("dump\n"));
        for (std::string line; std::getline(lines, line);) {
            nlohmann::json unit = nlohmann::json::parse(line);
            const int id = unit["assetID"];
            if (AssetId::IsCharacter(id) && unit["where"] == "room" && unit["active"] == true) standing.push_back(unit);
        }
        for (const nlohmann::json& before : standing) {
            const int id = before["assetID"];
            Play("drag " + std::to_string(id) + " to 660 650\n");
            const std::vector<float> from = before["position"], to = Dumped(id)["position"];
            EXPECT_GT(std::abs(to[0] - from[0]) + std::abs(to[1] - from[1]), 0.1f) << id << " in " << room;
            ++carried;
        }
        Play("leave\n");
        // Each room is the first one played, so that its characters are its own rather than the drawer's.
        std::filesystem::remove_all(SaveFolder());
    }
    EXPECT_GT(carried, 0);
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(DragPlayTest, ATomatoSownInARaisedBedGrowsUnderTheCanKeepsItsStageAndIsPickedUntilTheBedIsFreeAgain) {
    constexpr int kSeeds = 1212, kBed = 15205, kCan = 15206, kSprout = 15200, kRipe = 1502, kTomato = 12144;
    constexpr int kStages[] = {kSprout, 1501, 1134};
    Enter("garden");
    Play("drag " + std::to_string(kSeeds) + " to " + std::to_string(kBed) + "\nwait 2.5\n");
    ASSERT_EQ(Shown(Play("dump\n"), kSprout).size(), 1U);

    Play("drag " + std::to_string(kCan) + " to " + std::to_string(kSprout) + "\nwait 2\nleave\n");
    EnterAgain("garden");
    const auto growing = [&] {
        const std::string dump = Play("dump\n");
        for (const int stage : kStages) {
            if (!Shown(dump, stage).empty()) return stage;
        }
        return 0;
    };
    EXPECT_NE(growing(), kSprout) << "watered once, and kept so";
    for (int stage = growing(), tries = 0; stage != 0 && tries < 4; stage = growing(), ++tries) {
        Play("drag " + std::to_string(kCan) + " to " + std::to_string(stage) + "\nwait 2\n");
    }
    ASSERT_EQ(Shown(Play("dump\n"), kRipe).size(), 1U);

    const std::size_t tomatoes = Shown(Play("dump\n"), kTomato).size();
    const std::vector<Ref<Object>> fruit =
        UnitManager::Inst->GetUnitByAsset(kRipe)->GetComponent<FunctionSprite>()->AllChildGame;
    for (const Ref<Object>& one : fruit) {
        const Vec2 at = Camera::Main()->WorldToScreen(one->Position());
        const std::string x = std::to_string(at.x), y = std::to_string(750 - at.y),
                          below = std::to_string(750 - at.y + 70);
        Play("down " + x + " " + y + "\nmove " + x + " " + below + "\nup\nwait 0.5\n");
    }
    Play("wait 1.5\n" + Shots("garden-picked"));
    const std::string picked = Play("dump\n");
    EXPECT_EQ(Shown(picked, kTomato).size(), tomatoes + fruit.size());
    EXPECT_THAT(Shown(picked, kRipe), testing::IsEmpty());
    Play("drag " + std::to_string(kSeeds) + " to " + std::to_string(kBed) + "\nwait 2.5\n");
    EXPECT_EQ(Shown(Play("dump\n"), kSprout).size(), 1U) << "the bed takes a new seed";
    EXPECT_THAT(Hanging(), testing::IsEmpty());
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

class MonkeyTest : public DragPlayTest, public testing::WithParamInterface<const char*> {};

TEST_P(MonkeyTest, TheMonkeyPlaysInTheRoomWithoutAFailureAndLeavesNothingHangingOrResized) {
    Enter(GetParam());
    // What is carried ends at its own size, as the world shows it, wherever it lands; the rest stays as it was.
    std::vector<std::pair<Ref<Unit>, Vec3>> before;
    for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) before.emplace_back(unit, unit->Entity().WorldScale());
    Play("monkey 200\n" + Shots(std::string("monkey-") + GetParam()));
    EXPECT_THAT(Hanging(), testing::IsEmpty());
    for (const auto& [unit, scale] : before) {
        if (!unit || !unit->Entity().IsActiveInHierarchy()) continue;
        const Vec3 now = unit->Entity().WorldScale();
        EXPECT_TRUE(now == scale || now == Vec3(1)) << unit->Entity().Name() << ' ' << now.x << ' ' << now.y;
    }
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

INSTANTIATE_TEST_SUITE_P(Rooms, MonkeyTest,
                         testing::Values("home", "restaurant", "garden", "dentist", "laboratory", "station", "theatre",
                                         "sports", "ski", "school"));

/// A room and the monster that lives there.
struct Haunt {
    const char* room;
    std::int64_t monster;
};
void PrintTo(const Haunt& haunt, std::ostream* out) { *out << haunt.room; }

class MonsterPlayTest : public DragPlayTest, public testing::WithParamInterface<Haunt> {};

TEST_P(MonsterPlayTest, TheMonsterIsCarriedByTheFingerWithItsLimbsTrailingAndStandsStraightWhereItIsLetGo) {
    const Haunt& haunt = GetParam();
    Enter(haunt.room);
    const Ref<Unit> monster = UnitManager::Inst->GetUnitByAsset(haunt.monster);
    ASSERT_TRUE(monster && monster->Entity().IsWithin(GameObjectRoot::RootScene())) << "it lives in the room";
    Play("tap " + std::to_string(haunt.monster) + "\nwait 1\n");
    const MonsterFootComponent& legs = *monster->GetComponent<MonsterFootComponent>();
    const auto turned = [&] {
        const float angle = legs.LeftFootRoot->LocalEulerAngles().z;
        return angle > 0.01f && angle < 359.99f;
    };

    const Vec2 from =
        Camera::Main()->WorldToScreen(Vec3(unit_parts::DragCollider(monster->Entity())->WorldBounds().Center(), 0));
    const float x = monster->Position().x;
    bool trailed = false;
    input::feed::FingerDown(0, from);
    RunFrames(2);
    for (int step = 1; step <= 20; ++step) {
        input::feed::FingerMove(0, from + Vec2(-12.0f * float(step), 4.0f * float(step)));
        RunFrames();
        trailed = trailed || turned();
    }
    input::feed::FingerUp(0);
    RunSeconds(1.5f);
    EXPECT_TRUE(trailed) << "the limbs swing while it is carried";
    EXPECT_FALSE(turned()) << "and are straight again once it stands";
    EXPECT_TRUE(monster->Entity().IsWithin(GameObjectRoot::RootScene()));
    EXPECT_FALSE(monster->Entity().Parent()->GetComponentInParent<PlayerComponent>()) << "in nobody's hand";
    EXPECT_LT(monster->Position().x, x - 1);
    EXPECT_THAT(Hanging(), testing::IsEmpty());
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

INSTANTIATE_TEST_SUITE_P(Rooms, MonsterPlayTest,
                         testing::Values(Haunt{"home", 105000}, Haunt{"garden", 105001}, Haunt{"shop", 105002}));

}  // namespace
}  // namespace rt
