/*
 * Plays touch scripts in the shop, garden, dentist, salon and checks what things do when they are
 * tapped or brought to each other. Tap, Drag and Shot only build script text, so they can be
 * joined with + and nothing happens until Play runs the result. The outcome is then read from the
 * live units: which unit carries another, which picture a part shows, and how many units of a
 * template are visible. Each test boots the game itself and ends by checking that no exception was
 * logged.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/playtest/Player.h"
#include "engine/audio/AudioSource.h"
#include "engine/os/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/units/UnitManager.h"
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
    // Resetting the engine in this body, before the members go, keeps window alive for as long as
    // the engine is.
    ~LastCasesPlayTest() override { engine.reset(); }

    std::string Play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, errors;
        Player player(*engine, out);
        EXPECT_TRUE(player.Run(in, errors)) << errors.str();
        return out.str();
    }

    // Counts the units of a template that can be seen. A unit that is loaded but inactive, itself
    // or through a parent, does not count, so 0 means hidden as well as absent.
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
        // The search starts at the parent, because from the unit's own object it could find the
        // unit itself. No carrier gives 0.
        const Ref<Unit> carrier = Live(id).Entity().Parent()->GetComponentInParent<Unit>();
        return carrier ? carrier->assetId : 0;
    }
    // Gives null when the part is missing, has no renderer or shows no sprite, so a caller need
    // not check each step.
    static Ref<Sprite> PictureOf(std::int64_t id, std::string_view part) {
        const Ref<Object> found = Live(id).Entity().Find(part);
        const Ref<SpriteRenderer> renderer = found ? found->GetComponent<SpriteRenderer>() : nullptr;
        return renderer ? renderer->sprite : nullptr;
    }
    // Without the variable this is an empty string, and the script around it runs unchanged. With
    // it set to out, piggy-glad becomes the line "shot out/piggy-glad.png".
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

TEST_F(LastCasesPlayTest, ACoinGoesIntoThePiggyBankWhichStaysGlad) {
    Boot();
    Play("start\nenter shop\n");
    Play("drag " + std::to_string(kCoin) + " to " + std::to_string(kPiggyBank) + "\nwait 0.5\n" + Shot("piggy-glad"));
    // The bank stays the same unit and only borrows the glad bank's picture, on its mask as well
    // as its sprite.
    EXPECT_EQ(PictureOf(kPiggyBank, "sprite"), UnitManager::Inst->GetUnitSprit(kGladPiggyBank));
    EXPECT_EQ(PictureOf(kPiggyBank, "mask"), UnitManager::Inst->GetUnitSprit(kGladPiggyBank));
    EXPECT_EQ(CarrierOf(kCoin), kPiggyBank);
    // The same picture is checked again three seconds later, to tell a lasting change from a
    // passing one.
    Play("wait 3\n");
    EXPECT_EQ(PictureOf(kPiggyBank, "sprite"), UnitManager::Inst->GetUnitSprit(kGladPiggyBank));
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(LastCasesPlayTest, TheHensEggSitsInTheEggCupAndTheStarInItsHole) {
    Boot();
    // The hen is tapped before the drag, as the egg to be carried is the one she gives.
    Play("start\nenter garden\n" + Tap(kHen) + Drag(kEgg, kEggCup) + Shot("egg-in-cup"));
    EXPECT_EQ(CarrierOf(kEgg), kEggCup);
    EXPECT_NEAR(Live(kEgg).Position().x, Live(kEggCup).Position().x, 1e-3f) << "in the middle of the bowl";
    Play("leave\nenter garden\n");
    EXPECT_EQ(CarrierOf(kEgg), kEggCup);

    Play("leave\nenter dentist\n" + Drag(kStarPiece, kPuzzleBoard) + Shot("star-in-hole"));
    EXPECT_EQ(CarrierOf(kStarPiece), kPuzzleBoard);
    const Vec3 board = Live(kPuzzleBoard).Position(), star = Live(kStarPiece).Position();
    // The hole lies off the board's own position: with the board at (2, 1), the star must rest at
    // (2.28, 1.24).
    EXPECT_NEAR(star.x - board.x, 0.28f, 1e-3f);
    EXPECT_NEAR(star.y - board.y, 0.24f, 1e-3f);
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(LastCasesPlayTest, TheCampingTableStandsUpAndTheDeckChairLiesFlatAfterARestartToo) {
    Boot();
    Play("start\nenter garden\n");
    // This reference serves for the first visit only; after the restart the legs are looked up
    // anew.
    const Ref<Object> legs = Live(kFoldingTable).Entity().Find("Platform");
    ASSERT_TRUE(legs);
    // A plain number, so it outlasts the restart and can be compared with the table's height at
    // the very end.
    const float folded = Live(kFoldingTable).Position().y;
    EXPECT_FALSE(legs->IsActiveInHierarchy());
    Play(Tap(kFoldingTable) + Tap(kDeckChair) + Shot("table-and-lounger"));
    EXPECT_TRUE(legs->IsActiveInHierarchy());
    EXPECT_NEAR(Live(kFoldingTable).Position().y - folded, 0.66f, 1e-3f);
    // Chair and lounger are two templates, and unfolding swaps which one is shown.
    EXPECT_EQ(Shown(kDeckChair), 0);
    EXPECT_EQ(Shown(kSunLounger), 1);

    // A tulip on the table keeps it standing; cleared, it folds flat.
    Play(Drag(kTulip, kFoldingTable) + Tap(kFoldingTable));
    EXPECT_EQ(CarrierOf(kTulip), kFoldingTable);
    EXPECT_TRUE(legs->IsActiveInHierarchy());

    Play("leave\nenter garden\n");
    EXPECT_EQ(Shown(kSunLounger), 1);
    EXPECT_EQ(Shown(kDeckChair), 0);
    Play("leave\n");
    RestartEngine();
    // RestartEngine is followed by a renderer start, as in the constructor, before the game boots
    // again.
    Renderer::Start(window, Renderer::Pace::kOnRequest);
    Boot();
    Play("start\nenter garden\n");
    EXPECT_EQ(Shown(kSunLounger), 1);
    EXPECT_EQ(Shown(kDeckChair), 0);
    EXPECT_TRUE(Live(kFoldingTable).Entity().Find("Platform")->IsActiveInHierarchy());
    EXPECT_EQ(CarrierOf(kTulip), kFoldingTable);

    // The lounger folds up into the chair again, and the cleared table folds flat.
    Play(Tap(kSunLounger) + "drag " + std::to_string(kTulip) + " to 3200 60\nwait 1.5\n" + Tap(kFoldingTable));
    EXPECT_EQ(Shown(kDeckChair), 1);
    EXPECT_EQ(Shown(kSunLounger), 0);
    EXPECT_FALSE(Live(kFoldingTable).Entity().Find("Platform")->IsActiveInHierarchy());
    // The 0.66 gained by standing up must be taken off again, even though the table was raised
    // before the restart and folded after it.
    EXPECT_NEAR(Live(kFoldingTable).Position().y, folded, 1e-3f);
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(LastCasesPlayTest, TheMusicBoxOpensToItsTuneAndShutsAgain) {
    Boot();
    Play("start\nenter salon\n");
    const Ref<Sprite> shut = PictureOf(kMusicBox, "sprite");
    // At 0.4 seconds the opening is still under way and its "playing" part is visible; by 1.4
    // seconds that part must be hidden and the open picture in place.
    Play("tap " + std::to_string(kMusicBox) + "\nwait 0.4\n" + Shot("music-box-opening"));
    EXPECT_TRUE(Live(kMusicBox).Entity().Find("playing")->IsActiveInHierarchy());
    EXPECT_TRUE(Live(kMusicBox).GetComponent<AudioSource>()->IsPlaying());
    Play("wait 1\n" + Shot("music-box-open"));
    EXPECT_FALSE(Live(kMusicBox).Entity().Find("playing")->IsActiveInHierarchy());
    EXPECT_NE(PictureOf(kMusicBox, "sprite"), shut);
    Play(Tap(kMusicBox) + "wait 0.5\n");
    EXPECT_EQ(PictureOf(kMusicBox, "sprite"), shut);
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

}  // namespace
}  // namespace rt
