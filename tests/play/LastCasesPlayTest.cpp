#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/playtest/Player.h"
#include "engine/os/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/FunctionCompent.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "play/PlayTest.h"

namespace rt {
namespace {

// Things that answer being brought to each other, and furniture that a tap unfolds.
constexpr std::int64_t kHen = 15137, kEgg = 1511, kEggCup = 15600;
constexpr std::int64_t kFoldingTable = 15602, kDeckChair = 15603, kSunLounger = 15604, kTulip = 10214;
constexpr std::int64_t kPuzzleBoard = 11190, kStarPiece = 11191;
constexpr std::int64_t kCoin = 13152, kPiggyBank = 13600, kGladPiggyBank = 13601;
constexpr std::int64_t kMusicBox = 14600;

/// With ROUNDTOWN_SHOTS set, the script saves pictures there.
class LastCasesPlayTest : public PlayTest {
protected:
    LastCasesPlayTest() { Renderer::Start(window, Renderer::Pace::kOnRequest); }
    ~LastCasesPlayTest() override { engine.reset(); }

    std::string Play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, errors;
        Player player(*engine, out);
        EXPECT_TRUE(player.Run(in, errors)) << errors.str();
        return out.str();
    }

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
    /// The unit whose surface carries the unit, if any.
    static std::int64_t CarrierOf(std::int64_t id) {
        const Ref<Unit> carrier = Live(id).Entity().Parent()->GetComponentInParent<Unit>();
        return carrier ? carrier->assetId : 0;
    }
    static Ref<Sprite> PictureOf(std::int64_t id, std::string_view part) {
        const Ref<Object> found = Live(id).Entity().Find(part);
        const Ref<SpriteRenderer> renderer = found ? found->GetComponent<SpriteRenderer>() : nullptr;
        return renderer ? renderer->sprite : nullptr;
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

TEST_F(LastCasesPlayTest, ACoinGoesIntoThePiggyBankWhichIsGladForAWhile) {
    Boot();
    Play("start\nenter shop\n");
    const Ref<Sprite> piggy = PictureOf(kPiggyBank, "sprite");
    Play("drag " + std::to_string(kCoin) + " to " + std::to_string(kPiggyBank) + "\nwait 0.5\n" + Shot("piggy-glad"));
    EXPECT_EQ(PictureOf(kPiggyBank, "sprite"), UnitManager::Inst->GetUnitSprit(kGladPiggyBank));
    EXPECT_EQ(PictureOf(kPiggyBank, "mask"), UnitManager::Inst->GetUnitSprit(kGladPiggyBank));
    EXPECT_EQ(CarrierOf(kCoin), kPiggyBank);
    Play("wait 3\n");
    EXPECT_EQ(PictureOf(kPiggyBank, "sprite"), piggy);
    EXPECT_EQ(PictureOf(kPiggyBank, "mask"), piggy);
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

}  // namespace
}  // namespace rt
