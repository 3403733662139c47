#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "app/playtest/Player.h"
#include "engine/os/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/devices/FunctionSprite.h"
#include "play/PlayTest.h"

namespace rt {
namespace {

// The shop's goldfish, sweet jar and toy chest.
constexpr std::int64_t kSweetJar = 13300, kSweetDish = 13301, kFishBowl = 13302, kFishFood = 13303, kToyChest = 13304;
constexpr std::int64_t kSweets[] = {13149, 13150, 13151, 12114};

/// With ROUNDTOWN_SHOTS set, the script saves pictures there.
class ShopPlaythingsPlayTest : public PlayTest {
protected:
    ShopPlaythingsPlayTest() { Renderer::Start(window, Renderer::Pace::kOnRequest); }
    ~ShopPlaythingsPlayTest() override { engine.reset(); }

    void Play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, errors;
        Player player(*engine, out);
        EXPECT_TRUE(player.Run(in, errors)) << errors.str();
    }
    static Unit& Live(std::int64_t id) {
        const Ref<Unit> unit = UnitManager::Inst->GetUnitByAsset(id);
        if (!unit) throw std::runtime_error("no unit of " + std::to_string(id));
        return *unit;
    }
    static std::string Shot(const std::string& name) {
        const char* folder = std::getenv("ROUNDTOWN_SHOTS");
        return folder ? std::string("shot ") + folder + "/" + name + ".png\n" : "";
    }
    static std::string Drag(std::int64_t id, std::int64_t onto) {
        return "drag " + std::to_string(id) + " to " + std::to_string(onto) + "\n";
    }
    /// Whether the fish bowl shows its happy fish.
    static bool FishIsHappy() {
        Unit& bowl = Live(kFishBowl);
        const Ref<SpriteRenderer> picture = bowl.Entity().Find("sprite")->GetComponent<SpriteRenderer>();
        return picture->sprite == bowl.GetComponent<FunctionSprite>()->AllState.at(1);
    }
    /// What lies in the sweet dish.
    static std::vector<std::int64_t> InTheDish() {
        std::vector<std::int64_t> found;
        Object& inside = Live(kSweetDish).Entity().Find("Platform")->Child(0);
        for (int i = 0; i < inside.ChildCount(); ++i) {
            if (const Ref<Unit> unit = inside.Child(i).GetComponent<Unit>()) found.push_back(unit->assetId);
        }
        return found;
    }
    static bool ChestIsOpen() { return Live(kToyChest).GetComponent<FunctionCompent>()->IsPlayingOwn(); }

    Window window{{.size = {1334, 750}, .offscreen = true}};
};

TEST_F(ShopPlaythingsPlayTest, TheFishIsFedTheDishGetsASweetAndTheChestOpens) {
    Boot();
    Play("start\nenter shop\n");

    // Fish food shaken over the bowl makes the goldfish jump up happily, for a moment only.
    EXPECT_FALSE(FishIsHappy());
    Play(Drag(kFishFood, kFishBowl) + "wait 0.3\n" + Shot("fish-fed"));
    EXPECT_TRUE(FishIsHappy());
    Play("wait 3.5\n");
    EXPECT_FALSE(FishIsHappy());

    // The dish carried past the jar gets one of its sweets, and a full dish gets no more. The jar is tapped first,
    // which brings it to the middle of the screen, so that the dish passes over it on its way to the left.
    const std::string pastTheJar =
        "tap " + std::to_string(kSweetJar) + "\nwait 0.5\ndrag " + std::to_string(kSweetDish) + " to 420 690\nwait 1\n";
    Play(pastTheJar + Shot("sweet-in-dish"));
    const std::vector<std::int64_t> sweets = InTheDish();
    ASSERT_EQ(sweets.size(), 1u);
    EXPECT_THAT(kSweets, testing::Contains(sweets.front()));
    Play(pastTheJar);
    EXPECT_EQ(InTheDish(), sweets);

    // A tap opens the toy chest; one while its lid moves is ignored; the next shuts it.
    Play("tap " + std::to_string(kToyChest) + "\nwait 0.1\ntap " + std::to_string(kToyChest) + "\nwait 1\n" +
         Shot("chest-open"));
    EXPECT_TRUE(ChestIsOpen());
    Play("tap " + std::to_string(kToyChest) + "\nwait 1\n");
    EXPECT_FALSE(ChestIsOpen());
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

}  // namespace
}  // namespace rt
