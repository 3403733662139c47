/*
 * Plays single props in the shipped restaurant, shop and home by touch: a lunch box, a cash
 * machine, a toy chest, a sofa bed and a toilet. Each test opens a room, sends taps and drags
 * through one Player, and reads the props' components or counts units to see the result. Restart
 * leaves the room, replaces the engine and opens the room again, to show what was kept. References
 * to units and components do not outlast it, so the tests look them up again by asset id.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/playtest/Player.h"
#include "behaviours/props/BoClosesTool.h"
#include "behaviours/touch/BoSke.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/os/Window.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/FunctionCompent.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "play/PlayTest.h"

namespace rt {
namespace {

// The shut and the open lunch box are two separate assets, and a tap on one brings out the other.
constexpr int kLunchbox = 12183, kOpenLunchbox = 12184, kSandwich = 12108, kBanana = 12172;
constexpr int kCashMachine = 13012, kCashDeposit = 13015, kBanknote = 1217, kFishFood = 13303;
constexpr int kToyChest = 13304;
constexpr int kSofaBed = 1467, kToilet = 11028, kBasin = 11027;

/// Things a child met in the shipped rooms, played by touch, through leaving and restarting. With ROUNDTOWN_SHOTS set,
/// the script saves pictures there.
class FixesPlayTest : public PlayTest {
protected:
    // The Player was built on the engine, so it goes first. The engine goes next, while the window
    // it draws to still exists, because members are destroyed only after this body.
    ~FixesPlayTest() override {
        player.reset();
        engine.reset();
    }

    // Serves both the first start and the one after a restart, since a new engine needs the
    // renderer and Boot again before a room can be entered.
    void Open(const std::string& room) {
        Renderer::Start(window, Renderer::Pace::kOnRequest);
        Boot();
        Play("start\nenter " + room + "\nwait 1\n");
    }
    // The leave has to run through the old Player while its engine is alive. The Player is then
    // dropped before the engine is replaced, and the first script in Open makes a new one.
    void Restart(const std::string& room) {
        Play("leave\n");
        player.reset();
        RestartEngine();
        Open(room);
    }
    void Play(const std::string& script) {
        // Made at the first script and kept for the later ones, until Restart or the destructor
        // drops it.
        if (!player) player = std::make_unique<Player>(*engine, out);
        std::istringstream in(script);
        std::ostringstream errors;
        EXPECT_TRUE(player->Run(in, errors)) << errors.str();
    }
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("ROUNDTOWN_SHOTS"))
            Play(std::string("shot ") + folder + "/" + name + ".png\n");
    }
    static std::string Tap(int asset) { return "tap " + std::to_string(asset) + "\nwait 1\n"; }

    static Unit& First(int asset) {
        const Ref<Unit> unit = UnitManager::Inst->GetUnitByAsset(asset);
        if (!unit) throw std::runtime_error("no unit of " + std::to_string(asset));
        return *unit;
    }
    // With shownOnly a unit counts only if it and everything above it are active. Without it
    // hidden units count too, which is how a shut-away box or a duplicate is found.
    static int Count(int asset, bool shownOnly) {
        int count = 0;
        for (const Ref<Unit>& unit : UnitManager::Inst->GetAll())
            count += unit && unit->assetId == asset && (!shownOnly || unit->Entity().IsActiveInHierarchy());
        return count;
    }
    /// What lies on the open lunch box.
    static std::vector<int> InTheLunchbox() {
        std::vector<int> found;
        for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
            // Goes up from the unit to the nearest surface, and from there to the unit that owns
            // that surface. Either may be missing for things that stand in the room.
            const Ref<PlatformComponent> on = unit ? unit->Entity().GetComponentInParent<PlatformComponent>() : nullptr;
            const Ref<Unit> owner = on ? on->Entity().GetComponentInParent<Unit>() : nullptr;
            // The open box can turn up as its own owner, so it is left out of its contents.
            if (owner && owner->assetId == kOpenLunchbox && unit.Get() != owner.Get()) found.push_back(unit->assetId);
        }
        // Sorted so that the result does not depend on the manager's order; expected lists must be
        // written in ascending order, as 12108 before 12172.
        std::ranges::sort(found);
        return found;
    }
    /// A finger on the middle of one of the unit's touch parts.
    static std::string TapPart(int asset, const char* part) {
        // Parts are found by name below the unit, and a wrong name throws with that name in the
        // message.
        const Ref<Object> object = First(asset).Entity().Find(part);
        if (!object) throw std::runtime_error(std::string("no part ") + part);
        const Vec2 point =
            Camera::Main()->WorldToScreen(Vec3(object->GetComponent<Collider2D>()->WorldBounds().Center(), 0));
        // The y is turned over, as the script counts pixels from the top and the camera from the
        // bottom.
        const std::string at =
            std::to_string(int(point.x)) + " " + std::to_string(int(float(screen::Height()) - point.y));
        return "down " + at + "\nup\nwait 0.6\n";
    }

    std::ostringstream out;
    std::unique_ptr<Player> player;
    Window window{{.size = {1334, 750}, .offscreen = true}};
};

TEST_F(FixesPlayTest, TheLunchBoxOpensOnItsSandwichShutsOnWhatWasPutInAndShowsItAgainAfterARestart) {
    Open("restaurant");
    EXPECT_EQ(Count(kLunchbox, true), 1);
    EXPECT_EQ(Count(kOpenLunchbox, true), 0);
    Play(Tap(kLunchbox));
    ASSERT_EQ(Count(kOpenLunchbox, true), 1);
    EXPECT_EQ(Count(kLunchbox, true), 0);
    EXPECT_EQ(InTheLunchbox(), std::vector<int>{kSandwich});
    Play("drag " + std::to_string(kBanana) + " to " + std::to_string(kOpenLunchbox) + "\nwait 1\n");
    ASSERT_EQ(InTheLunchbox(), (std::vector<int>{kSandwich, kBanana}));
    Shot("fixes-lunchbox-packed");

    Play(Tap(kOpenLunchbox));
    EXPECT_EQ(Count(kLunchbox, true), 1) << "shut again";
    EXPECT_EQ(Count(kOpenLunchbox, true), 0);
    // The banana still exists as a unit and is only hidden along with the open box.
    EXPECT_FALSE(First(kBanana).Entity().IsActiveInHierarchy()) << "shut in";

    Restart("restaurant");
    EXPECT_EQ(Count(kLunchbox, true), 1);
    // Hidden units are counted here, so a second open box made on loading would show up as 2 even
    // while the lunch box is shut.
    EXPECT_EQ(Count(kOpenLunchbox, false), 1) << "no second open box";
    Play(Tap(kLunchbox));
    ASSERT_EQ(Count(kOpenLunchbox, true), 1);
    EXPECT_EQ(InTheLunchbox(), (std::vector<int>{kSandwich, kBanana}));
    EXPECT_TRUE(First(kBanana).Entity().IsActiveInHierarchy());
    Shot("fixes-lunchbox-after-restart");
}

TEST_F(FixesPlayTest, ABanknoteLetGoOnTheCashMachinesSlotGoesBackInAndFishFoodLeavesTheSlotAsItIs) {
    Open("shop");
    const Ref<SpriteRenderer> slot = First(kCashDeposit).Entity().Find("sprite")->GetComponent<SpriteRenderer>();
    // The picture at rest, kept to compare with after each drop.
    const Ref<Sprite> slotPicture = slot->sprite;
    Play("drag " + std::to_string(kFishFood) + " to " + std::to_string(kCashDeposit) + "\nwait 0.5\n");
    EXPECT_EQ(slot->sprite, slotPicture);

    // Read before the tap, so the checks depend on the change and not on the number the machine
    // starts with. A note paid out adds one, and a note put back takes it off again.
    const int inside = First(kCashMachine).GetComponent<FunctionCompent>()->NowCSprite;
    Play(Tap(kCashMachine) + "wait 1\n");
    ASSERT_EQ(Count(kBanknote, true), 1);
    FunctionCompent& machine = *First(kCashMachine).GetComponent<FunctionCompent>();
    EXPECT_EQ(machine.NowCSprite, inside + 1) << "one note out";
    Play("drag " + std::to_string(kBanknote) + " to " + std::to_string(kCashDeposit) + "\nwait 0.5\n");
    Shot("fixes-cash-back-in");
    EXPECT_EQ(Count(kBanknote, true), 0);
    EXPECT_EQ(machine.NowCSprite, inside) << "counted back in";
    EXPECT_NE(slot->sprite, slotPicture) << "shows the note going in";
    // The slot shows the note for a while and then returns to its picture at rest; half a second
    // has already passed since the drop.
    Play("wait 3.5\n");
    EXPECT_EQ(slot->sprite, slotPicture);
}

// Goes through two restarts, one for each state. The second tap falls on a chest that was opened
// by loading, so it also shows that such a chest still answers to touch.
TEST_F(FixesPlayTest, TheToyChestLeftOpenIsOpenAfterARestartAndLeftShutIsShut) {
    Open("shop");
    Play(Tap(kToyChest));
    ASSERT_TRUE(First(kToyChest).GetComponent<FunctionCompent>()->IsPlayingOwn());
    Restart("shop");
    EXPECT_TRUE(First(kToyChest).GetComponent<FunctionCompent>()->IsPlayingOwn()) << "open again";
    Play(Tap(kToyChest));
    ASSERT_FALSE(First(kToyChest).GetComponent<FunctionCompent>()->IsPlayingOwn());
    Restart("shop");
    EXPECT_FALSE(First(kToyChest).GetComponent<FunctionCompent>()->IsPlayingOwn());
}

TEST_F(FixesPlayTest, TheSofaBedSoundsAsItSwapsAndTheToiletFlushesOnlyWithItsLidUp) {
    Open("home");
    // Waits 0.1 and not the full second of Tap, so that the sound is still playing when it is
    // checked.
    Play("tap " + std::to_string(kSofaBed) + "\nwait 0.1\n");
    const Ref<AudioSource> sofaSound = First(kSofaBed).GetComponent<AudioSource>();
    ASSERT_TRUE(sofaSound);
    EXPECT_TRUE(sofaSound->IsPlaying());

    Play(Tap(kBasin));  // the room pans to the bathroom
    BoSke& lid = *First(kToilet).GetComponent<BoSke>();
    BoClosesTool& flush = *First(kToilet).GetComponent<BoClosesTool>();
    ASSERT_TRUE(lid.isOpen) << "it stands with its lid up";
    Play(TapPart(kToilet, "flush button"));
    EXPECT_TRUE(flush.isOpen);
    EXPECT_TRUE(flush.adoClosesTool->IsPlaying());
    Shot("fixes-toilet-flushing");
    // The first press ends the flush begun above and the second shuts the lid, leaving both closed
    // for the last check.
    Play(TapPart(kToilet, "flush button") + TapPart(kToilet, "lid button"));
    EXPECT_FALSE(flush.isOpen);
    EXPECT_FALSE(lid.isOpen);
    // The same press that started the flush before must now do nothing, neither opening it nor
    // making a sound.
    Play(TapPart(kToilet, "flush button"));
    EXPECT_FALSE(flush.isOpen) << "the lid is down";
    EXPECT_FALSE(flush.adoClosesTool->IsPlaying());
    Shot("fixes-toilet-lid-down");
}

}  // namespace
}  // namespace rt
