/*
 * Plays the restaurant by touch and checks what follows: glasses filling, food freezing, browning
 * or turning into dishes. The fixture's constructor enters the room, and the tests then find units
 * by template number and write short scripts for one lasting Player, so a finger put down by one
 * call is still down in the next. World points go through OnScreen to become script pixels. A
 * unit's position must be read after Look, which moves the room under the camera.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "app/playtest/Player.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/rooms/WolrdMoveComponent.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/cases/FunctionManager.h"
#include "functions/devices/ColorContainer.h"
#include "interaction/surfaces/UnitParts.h"
#include "play/PlayTest.h"

namespace rt {
namespace {

// The restaurant's things, by their templates.
constexpr int kOrangeTap = 12040, kCocoaTap = 12042, kGlass = 12043, kOrangeBottle = 12044, kCocoaPot = 12046,
              kFreezer = 12047, kGrill = 12048, kBin = 12049, kJuicer = 12050, kOrangeJuice = 12051, kIceBlock = 4068;
constexpr int kRawMeat = 12131, kBaguette = 12150, kHotDog = 12122, kHamburger = 12100, kFries = 12101,
              kTakeout = 12149, kTangerine = 12171, kGirlInDots = 100007, kCupWithStraw = 12102;

/// The shipped restaurant, played by touch: a finger that goes down on a thing, carries it and lets go, or holds it
/// somewhere for a while.
class RestaurantPlayTest : public PlayTest {
protected:
    RestaurantPlayTest() {
        Renderer::Start(window, Renderer::Pace::kOnRequest);
        Boot();
        Play("start\nenter restaurant\n");
    }
    // The player refers to the engine, so it goes first. The engine goes here and not with the
    // base class, because by then the window, a member of this class, would already be gone.
    ~RestaurantPlayTest() override {
        player.reset();
        engine.reset();
    }

    /// Plays the script with the same finger throughout, and gives what it printed.
    std::string Play(const std::string& script) {
        // Made at the first script and kept, since the finger's state has to outlast the call.
        // After a reset, the next script makes a new one on the engine of that moment.
        if (!player) player = std::make_unique<Player>(*engine, out);
        std::istringstream in(script);
        std::ostringstream errors;
        out.str("");
        EXPECT_TRUE(player->Run(in, errors)) << errors.str();
        return out.str();
    }
    void Play(const std::string& command, int asset, int target) {
        Play(command + " " + std::to_string(asset) + " to " + std::to_string(target) + "\n");
    }

    static Unit& First(int asset) {
        const Ref<Unit> unit = UnitManager::Inst->GetUnitByAsset(asset);
        if (!unit) throw std::runtime_error("no unit of " + std::to_string(asset));
        return *unit;
    }
    /// Of the units of that template, the one nearest to `other`.
    static Unit& Nearest(int asset, const Unit& other) {
        Ref<Unit> nearest;
        for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
            if (!unit || unit->assetId != asset) continue;
            if (!nearest || glm::distance(unit->Position(), other.Position()) <
                                glm::distance(nearest->Position(), other.Position())) {
                nearest = unit;
            }
        }
        if (!nearest) throw std::runtime_error("no unit of " + std::to_string(asset));
        return *nearest;
    }
    static int CountShown(int asset) {
        int shown = 0;
        for (const Ref<Unit>& unit : UnitManager::Inst->GetAll())
            shown += unit && unit->assetId == asset && unit->Entity().IsActiveInHierarchy();
        return shown;
    }

    /// The room pans so that this point of the world is in the middle of the screen.
    void Look(Vec3 at) {
        // The room moves and the camera stays: a point 5 units right of the camera makes the room
        // go 5 to the left. Both y and z are set to 0.
        const float off = at.x - Camera::Main()->Entity().Position().x;
        WolrdMoveComponent::Inst->SetPos({WolrdMoveComponent::Inst->Pos().x - off, 0, 0});
        RunFrames();
    }
    /// Where on the screen, from the top left, that point of the world is.
    static Vec2 OnScreen(Vec3 world) {
        // The camera counts y from the bottom and the script from the top: at height 750, y 200
        // becomes 550.
        const Vec2 point = Camera::Main()->WorldToScreen(world);
        return {point.x, float(screen::Height()) - point.y};
    }
    static Vec3 Middle(const Unit& unit) {
        const Vec2 middle = unit_parts::DragCollider(unit.Entity())->WorldBounds().Center();
        return {middle.x, middle.y, 0};
    }

    /// The finger goes down on the middle of the unit.
    void Pick(const Unit& unit) {
        // CarryTo starts from the finger kept here, so a carry without a Pick would begin at a
        // stale point.
        finger = OnScreen(Middle(unit));
        Play(Line("down", finger));
    }
    /// The finger glides to that point of the world and stays there a while.
    void CarryTo(Vec3 world, float seconds) {
        // Both ends are fixed as pixels before the first move. A carry from x 100 to x 260 sends
        // 110, 120 and so on up to 260, so what is carried passes through the points between
        // instead of jumping.
        const Vec2 from = finger, to = OnScreen(world);
        std::string script;
        constexpr int kSteps = 16;
        for (int step = 1; step <= kSteps; ++step) script += Line("move", from + (to - from) * (float(step) / kSteps));
        Play(script + "wait " + std::to_string(seconds) + "\n");
        finger = to;
    }
    /// With ROUNDTOWN_SHOTS set, a picture of the screen there.
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("ROUNDTOWN_SHOTS"))
            Play(std::string("shot ") + folder + "/" + name + ".png\n");
    }
    void LetGo() { Play("up\nwait 1\n"); }

    static std::string Line(const char* command, Vec2 point) {
        // Script points are whole pixels; the cast drops the fraction, so 412.9 gives 412.
        return std::string(command) + " " + std::to_string(int(point.x)) + " " + std::to_string(int(point.y)) + "\n";
    }
    static Color Liquid(const Unit& glass) { return glass.GetComponent<FunctionCompent>()->GetWaterColor(); }
    static bool Full(const Unit& glass) { return glass.GetComponent<FunctionCompent>()->IsFull; }
    // The container is looked for even when inactive, because an empty glass may have it switched
    // off and the answer should then be false, not a null.
    static bool LiquidShown(const Unit& glass) {
        return glass.Entity()
            .GetComponentInChildren<ColorContainer>(Inactive::kInclude)
            ->SPRenderer->Entity()
            .IsActiveInHierarchy();
    }

    Vec2 finger;
    std::ostringstream out;
    std::unique_ptr<Player> player;
    Window window{{.size = {1334, 750}, .offscreen = true}};
};

TEST_F(RestaurantPlayTest, AGlassHeldUnderATapFillsWithItsJuiceAndTheGirlDrinksItUp) {
    Unit& tap = First(kOrangeTap);
    Unit& glass = Nearest(kGlass, tap);
    Look(tap.Position());
    ASSERT_FALSE(Full(glass));
    Pick(glass);
    CarryTo(Middle(tap) - Vec3(0, 0.3f, 0), 1.5f);
    Shot("glass-filled");
    EXPECT_TRUE(Full(glass));
    EXPECT_TRUE(LiquidShown(glass));
    // 0xa4 / 255 is about 0.643, and the tolerance of 0.01 allows some two and a half steps of
    // 255.
    EXPECT_NEAR(Liquid(glass).g, 0xa4 / 255.f, 0.01f) << "orange";

    // Held to the girl's mouth, the glass tips and is empty when it comes back.
    Unit& girl = First(kGirlInDots);
    // The finger comes in from the right and above, then settles 0.1 beside and 1.25 above the
    // girl's origin. It is not lifted in between, so the glass stays held.
    CarryTo(girl.Position() + Vec3(1, 1.5f, 0), 0.2f);
    CarryTo(girl.Position() + Vec3(0.1f, 1.25f, 0), 0.6f);
    Shot("glass-drunk");
    Play("wait 0.9\n");
    LetGo();
    EXPECT_FALSE(Full(glass)) << "drunk up";
    EXPECT_FALSE(LiquidShown(glass));
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

// Full depends on the hold here and not on a pour: it is false at the start, true 0.3 seconds
// after the carry, still true after the girl has drunk, and false a second after the drop.
TEST_F(RestaurantPlayTest, AServedDrinkIsFullWhileHeldSoTheGirlDrinksFromIt) {
    Unit& cup = First(kCupWithStraw);
    Look(cup.Position());
    ASSERT_FALSE(Full(cup));
    Pick(cup);
    CarryTo(Middle(cup) + Vec3(0, 0.5f, 0), 0.3f);
    EXPECT_TRUE(Full(cup)) << "held, it counts as full";
    Unit& girl = First(kGirlInDots);
    CarryTo(girl.Position() + Vec3(1, 1.5f, 0), 0.2f);
    CarryTo(girl.Position() + Vec3(0.1f, 1.25f, 0), 0.6f);
    Shot("cup-drunk");
    Play("wait 0.9\n");
    EXPECT_TRUE(Full(cup)) << "and it stays full for as long as it is held";
    LetGo();
    EXPECT_FALSE(Full(cup)) << "let go, it is a cup like any other";
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(RestaurantPlayTest, AGlassHeldUnderTheCocoaTapFillsWithHotCocoaThatSteams) {
    Unit& tap = First(kCocoaTap);
    Unit& glass = Nearest(kGlass, tap);
    Look(tap.Position());
    Pick(glass);
    CarryTo(Middle(tap) - Vec3(0, 0.3f, 0), 1.5f);
    Shot("glass-cocoa");
    EXPECT_TRUE(Full(glass));
    EXPECT_NEAR(Liquid(glass).r, 0x9a / 255.f, 0.01f) << "cocoa brown";
    EXPECT_GT(glass.Entity().GetComponentInChildren<ColorContainer>(Inactive::kInclude)->GetEffectLength(), 0);
    LetGo();
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(RestaurantPlayTest, ABottleHeldOverTheGlassTipsAndFillsItAndAFullGlassTakesNoMore) {
    Unit& bottle = First(kOrangeBottle);
    Unit& glass = Nearest(kGlass, bottle);
    Look((glass.Position() + bottle.Position()) / 2.f);
    Pick(bottle);
    CarryTo(Middle(glass) + Vec3(0, 0.5f, 0), 0.5f);
    Shot("bottle-pouring");
    // The pour is caught half way: after 0.5 seconds the bottle leans by more than 20 degrees but
    // the glass is not full; another second brings the total to 1.5 and the glass is full.
    EXPECT_GT(bottle.Entity().LocalEulerAngles().z, 20) << "tipping";
    EXPECT_FALSE(Full(glass)) << "not before it has poured";
    Play("wait 1\n");
    EXPECT_TRUE(Full(glass));
    EXPECT_NEAR(Liquid(glass).g, 0xa4 / 255.f, 0.01f) << "orange";
    LetGo();

    Unit& cocoa = First(kCocoaPot);
    Look((glass.Position() + cocoa.Position()) / 2.f);
    Pick(cocoa);
    // Held as long as the bottle was in all, 1.5 seconds, so a glass that still took liquid would
    // have changed colour by now.
    CarryTo(Middle(glass) + Vec3(0, 0.5f, 0), 1.5f);
    LetGo();
    EXPECT_NEAR(Liquid(glass).g, 0xa4 / 255.f, 0.01f) << "still orange";
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(RestaurantPlayTest, AFruitLaidOnTheFreezerTurnsToIceStaysSoThroughARestartAndComesOutAtABurningFire) {
    // Kept as a reference through the freezing, because the fruit is hidden and not removed. It is
    // not used after the restart.
    const Unit& tangerine = First(kTangerine);
    Play("drag", kTangerine, kFreezer);
    Play("wait 1\n");
    Shot("freezing");
    Play("wait 2\n");
    Shot("frozen");
    ASSERT_EQ(CountShown(kIceBlock), 1);
    EXPECT_FALSE(tangerine.Entity().IsActiveInHierarchy());
    EXPECT_GT(First(kIceBlock).Position().y, First(kFreezer).Position().y + 1) << "on the lid";

    // The room is left before the engine goes, so that the second visit finds what the first one
    // left behind.
    Play("leave\n");
    // It refers to the engine that is about to be replaced; the next Play makes another.
    player.reset();
    RestartEngine();
    Renderer::Start(window, Renderer::Pace::kOnRequest);
    Boot();
    Play("start\nenter restaurant\n");
    ASSERT_EQ(CountShown(kIceBlock), 1) << "still frozen";
    EXPECT_EQ(CountShown(kTangerine), 0);

    // A fire that burns, as the campfire's does: the block melts a second after it lands there.
    Unit& ice = First(kIceBlock);
    Object& fire = Object::Create("campfire", ice.Entity().Parent());
    fire.AddComponent<FunctionCompent>().IsDrippy = true;
    FunctionManager::Inst->Play(ice.Entity(), Case::kMeltIce, fire, Case::kNone, TriggerType::kDragEnd);
    Play("wait 1.2\n");
    EXPECT_EQ(CountShown(kTangerine), 1) << "the tangerine comes out";
    EXPECT_EQ(CountShown(kIceBlock), 0);
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(RestaurantPlayTest, RawMeatLaidOnTheGrillBrownsAsItSizzles) {
    Unit& meat = First(kRawMeat);
    Play("drag", kRawMeat, kGrill);
    // The search starts at the meat's parent, which leaves the meat's own unit out of it.
    EXPECT_EQ(meat.Entity().Parent()->GetComponentInParent<Unit>()->assetId, kGrill);
    Play("wait 4\n");
    Shot("grilled");
    // Browning shows as a tint on the sprite: blue has to lie between 0.18 and 0.22 after four
    // seconds, while the grill still sounds.
    const Color browned = unit_parts::Sprite(meat.Entity())->color;
    EXPECT_NEAR(browned.b, 0.2f, 0.02f);
    EXPECT_TRUE(First(kGrill).GetComponent<AudioSource>()->IsPlaying());
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(RestaurantPlayTest, ATapOnTheBinRattlesItAndWhatIsDroppedIntoItIsGone) {
    const Unit& hotDog = First(kHotDog);
    ASSERT_EQ(CountShown(kHotDog), 1);
    const Ref<AudioSource> bin = First(kBin).GetComponent<AudioSource>();
    ASSERT_TRUE(bin);
    ASSERT_FALSE(bin->IsPlaying());
    Play("tap " + std::to_string(kBin) + "\nwait 0.1\n");
    EXPECT_TRUE(bin->IsPlaying()) << "the bin's own sound";
    Play("wait 1.5\n");
    Play("drag", kHotDog, kBin);
    Play("wait 0.3\n");
    Shot("binning");
    Play("wait 0.7\n");
    EXPECT_FALSE(UnitManager::Inst->Get(hotDog.Entity().EngineId()));
    EXPECT_EQ(CountShown(kHotDog), 0);
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(RestaurantPlayTest, ATangerineFedToTheJuiceMachineComesOutAsOrangeJuice) {
    Play("drag", kTangerine, kJuicer);
    Play("wait 1.5\n");
    Shot("juiced");
    EXPECT_EQ(CountShown(kTangerine), 0);
    ASSERT_EQ(CountShown(kOrangeJuice), 1);
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

struct Dish {
    int dropped, onto, made;
};
// GoogleTest finds this by argument lookup, which is why it stands in the namespace of Dish; a
// failing row then reads "12131 on 12150" instead of raw bytes.
void PrintTo(const Dish& dish, std::ostream* out) { *out << dish.dropped << " on " << dish.onto; }

class DishTest : public RestaurantPlayTest, public testing::WithParamInterface<Dish> {};

TEST_P(DishTest, OneFoodDroppedOnAnotherMakesTheDishInItsPlace) {
    const Dish& dish = GetParam();
    // Measured within the room, because a pan between two readings shifts world positions but not
    // these.
    const auto inRoom = [](const Unit& unit) {
        return GameObjectRoot::RootScene().InverseTransformPoint(unit.Position());
    };
    // Read before the drag, as the lower food is no longer shown afterwards.
    const Vec3 below = inRoom(First(dish.onto));
    const auto made = [&] {
        std::vector<Ref<Unit>> all;
        for (const Ref<Unit>& unit : UnitManager::Inst->GetAll())
            if (unit && unit->assetId == dish.made && unit->Entity().IsActiveInHierarchy()) all.push_back(unit);
        return all;
    };
    // The room may show such a dish already: the bin test finds one hot dog there, so that row
    // goes from one to two.
    const std::vector<Ref<Unit>> before = made();
    Play("drag", dish.dropped, dish.onto);
    Play("wait 0.5\n");
    Shot("dish-" + std::to_string(dish.made));
    // Zero only works out because the room shows no second unit of either food.
    EXPECT_EQ(CountShown(dish.dropped), 0);
    EXPECT_EQ(CountShown(dish.onto), 0);
    const std::vector<Ref<Unit>> after = made();
    ASSERT_EQ(after.size(), before.size() + 1);
    for (const Ref<Unit>& unit : after) {
        // Only the new one is compared, and only sideways: its height may differ from that of the
        // food it replaces.
        if (std::ranges::find(before, unit) == before.end()) {
            EXPECT_NEAR(inRoom(*unit).x, below.x, 0.01f);
        }
    }
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

INSTANTIATE_TEST_SUITE_P(Restaurant, DishTest,
                         testing::Values(
                             // Raw meat counts as cooked meat: with a bun it is a hot dog.
                             Dish{kRawMeat, kBaguette, kHotDog},
                             // The last row of the table: nothing before it stopped the table being read.
                             Dish{kFries, kHamburger, kTakeout}));

}  // namespace
}  // namespace rt
