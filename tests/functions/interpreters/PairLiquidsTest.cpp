/*
 * Tries out pouring: cups under dispensers, bottles over bowls and a jug over a holder. The
 * fixture only builds the common templates; each test adds its rows, calls Start, places its pair
 * and holds one over the other with HoverFor. Results are read from the container's IsFull flag,
 * the colour and effects of its liquid, and the stream's animation state. Because a held unit
 * meets the other in each frame, the tests also check that filling and steaming happen only once.
 */
#include "PairTest.h"
#include "engine/anim/Animator.h"
#include "functions/devices/ColorContainer.h"

namespace rt {
namespace {

using namespace fixture;

constexpr std::int64_t kCup = 1300, kDispenser = 1301, kHotCup = 1302, kHotWater = 1303, kBowl = 1304;
constexpr std::int64_t kJug = 1305, kHolder = 1306, kContent = 1307;
/// Bottles, one for each way of writing a pour.
constexpr std::int64_t kFirstBottle = 1310;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

/// Cups, bowls, dispensers, bottles and a holder that a jug fills.
class PairLiquidsTest : public PairTest {
protected:
    // Start is left to the tests, since each needs rows of its own, and the bottle test still has
    // templates to add.
    PairLiquidsTest() {
        for (const std::int64_t container : {kCup, kHotCup, kBowl}) WithLiquid(Template(container, ItemType::kDrink));
        for (const std::int64_t dispenser : {kDispenser, kHotWater}) WithStream(Template(dispenser));
        Template(kJug);
        AddSurface(Template(kHolder), "slot", {{-0.5f, 0}, {0.5f, 0.5f}});
        Template(kContent);
    }

    /// A liquid that shows when the container is full.
    static void WithLiquid(Object& unitTemplate) {
        Object& liquid = Object::Create("liquid", unitTemplate);
        SpriteRenderer& renderer = liquid.AddComponent<SpriteRenderer>();
        // The container tints this renderer, and the tests read the poured colour back from it.
        liquid.AddComponent<ColorContainer>().SPRenderer = renderer;
    }

    /// The stream that a dispenser's animator plays.
    static void WithStream(Object& unitTemplate) {
        Object& stream = Object::Create("stream", unitTemplate);
        stream.AddComponent<SpriteRenderer>();
        // State "0" is the stream at rest and "1" is pouring. As "1" loops, the stream does not
        // come to rest by itself and has to be switched back.
        stream.AddComponent<Animator>().data = LoadAsset<AnimatorData>(R"({"defaultState": "0", "states": [
            {"name": "0", "seconds": 0.5}, {"name": "1", "seconds": 0.5, "loop": true}]})");
    }

    static ColorContainer& LiquidOf(const FunctionCompent& container) {
        // Inactive objects are searched too, because the liquid may be hidden while its container
        // is empty.
        return *container.Entity().GetComponentInChildren<ColorContainer>(Inactive::kInclude);
    }
    static Animator& StreamOf(const FunctionCompent& dispenser) {
        return *dispenser.Entity().GetComponentInChildren<Animator>();
    }

    // Angles read from 0 to 360, so a tilt of 60 degrees the other way reads as 300. Each
    // direction therefore keeps its own extreme, and 0 and 360 left unchanged mean that no tilt
    // was seen.
    struct Hovered {
        int frames = 0;
        float forwards = 0;     ///< The dragged unit's greatest z angle below half a turn.
        float backwards = 360;  ///< Its least one above.
    };

    /// Hovers for that long, frame by frame.
    Hovered HoverFor(Object& dragged, Object& touched, float seconds) {
        Hovered hovered;
        // Sixty frames count as one second, so 0.5 seconds gives 30 meetings. The counter lives in
        // the result so that callers can compare it with what was logged.
        for (; hovered.frames < seconds * 60; ++hovered.frames) {
            Hover(dragged, touched);
            RunFrames(1);
            const float angle = dragged.LocalEulerAngles().z;
            if (angle < 180) hovered.forwards = std::max(hovered.forwards, angle);
            if (angle > 180) hovered.backwards = std::min(hovered.backwards, angle);
        }
        return hovered;
    }
};

TEST_F(PairLiquidsTest, ACupUnderADispenserFillsWithItsColourOnceAndTheStreamStopsWithItsSound) {
    // A row's code is a leading digit and a case number. Code 5003 is case 3 for the cup that is
    // dragged, and 4002 is case 2 for the dispenser that it meets, whose parameter is the colour.
    Start({Row(kCup, "5003", "0", "0"), Row(kDispenser, "4002", "ff0000", "0")});
    FunctionCompent& cup = PlaceWithCases(kCup);
    FunctionCompent& dispenser = PlaceWithCases(kDispenser);
    dispenser.SetMusic(Case::kDispenser, {Clip(1)});

    HoverFor(cup.Entity(), dispenser.Entity(), 0.4f);
    EXPECT_FALSE(cup.IsFull) << "the cup fills half a second after the pour begins";
    EXPECT_EQ(StreamOf(dispenser).StateName(), "1");
    EXPECT_TRUE(dispenser.IsPlayingOwn());
    // Together with the 0.4 seconds before, this passes the half second after which the cup fills.
    HoverFor(cup.Entity(), dispenser.Entity(), 0.2f);
    EXPECT_TRUE(cup.IsFull);
    EXPECT_EQ(LiquidOf(cup).SPRenderer->color, kRed) << "the dispenser's own colour";
    EXPECT_TRUE(LiquidOf(cup).SPRenderer->Entity().IsActiveSelf());

    // The cup has now been held there for 1.1 seconds in all, and stays there although it is full.
    HoverFor(cup.Entity(), dispenser.Entity(), 0.5f);
    EXPECT_FALSE(dispenser.IsPlayingOwn()) << "its clip has ended, and a full cup does not start it again";
    EXPECT_EQ(StreamOf(dispenser).StateName(), "0");
}

TEST_F(PairLiquidsTest, ACupUnderHotWaterSteamsWithOneSmoke) {
    Start({Row(kHotCup, "5118", "0", "0"), Row(kHotWater, "4117", "00ff00", "0")});
    FunctionCompent& cup = PlaceWithCases(kHotCup);
    FunctionCompent& urn = PlaceWithCases(kHotWater);

    // The frame count is kept because the urn must log once for each meeting, 36 times here, while
    // the smoke must appear once only.
    const int frames = HoverFor(cup.Entity(), urn.Entity(), 0.6f).frames;
    EXPECT_EQ(LiquidOf(cup).SPRenderer->color, kGreen);
    EXPECT_EQ(LiquidOf(cup).GetEffectLength(), 1);
    EXPECT_EQ(CountShown("Smoke"), 1) << "later frames show the steam that the cup has";
    EXPECT_EQ(CountLogged(log::Level::kDebug, "热水出"), frames) << "the urn answers every frame";
}

TEST_F(PairLiquidsTest, ABottlePoursByItsParameter) {
    struct Pour {
        // Fields joined by "&": the colour, the kind of drink and, if given, the direction of the
        // tilt. Of the pours here, the one of kind 2 steams.
        const char* parameter;
        float apex;  ///< The angle at the top of the tilt, as it reads; 0 for none.
        // The last flag tells whether the bottle is still playing its case after 1.2 seconds,
        // which is so for the one that never pours.
        bool steams, fills, stillBusy;
        Color colour{};
    };
    const Pour pours[] = {
        {"ff0000&1", 60, false, true, false, kRed},
        {"00ff00&2&1", 300, true, true, false, kGreen},  // The third field tilts it the other way.
        {"ff0000&1&5", 0, false, false, true},           // Neither way: it never pours.
        {"ff0000", 0, false, false, false},              // No kind of drink.
    };
    std::vector<Json> rows{Row(kBowl, "4004", "0", "0")};
    // Bottle i has the id kFirstBottle + i, so the four pours use 1310 to 1313, and adding a pour
    // takes the next id.
    for (int i = 0; i < std::ssize(pours); ++i) rows.push_back(Row(kFirstBottle + i, "5005", pours[i].parameter, "0"));
    for (int i = 0; i < std::ssize(pours); ++i) Template(kFirstBottle + i);
    Start(rows);

    for (int i = 0; i < std::ssize(pours); ++i) {
        const Pour& pour = pours[i];
        FunctionCompent& bottle = PlaceWithCases(kFirstBottle + i);
        // A new bowl for each pour, because the colour and steam of an earlier one would spoil the
        // checks.
        FunctionCompent& bowl = PlaceWithCases(kBowl);
        const Hovered hovered = HoverFor(bottle.Entity(), bowl.Entity(), 1.2f);
        if (pour.apex == 0) {
            EXPECT_EQ(hovered.forwards, 0) << pour.parameter;
            EXPECT_EQ(hovered.backwards, 360) << pour.parameter;
        } else {
            // An apex above 180 is a tilt the other way, so 300 is compared with the least angle
            // seen and 60 with the greatest. Angles are sampled once a frame and can miss the
            // exact top, hence the tolerance of 2 degrees.
            EXPECT_NEAR(pour.apex > 180 ? hovered.backwards : hovered.forwards, pour.apex, 2) << pour.parameter;
        }
        EXPECT_EQ(bowl.IsFull, pour.fills) << pour.parameter;
        if (pour.fills) {
            EXPECT_EQ(LiquidOf(bowl).SPRenderer->color, pour.colour) << pour.parameter;
        }
        EXPECT_EQ(LiquidOf(bowl).GetEffectLength(), pour.steams ? 1 : 0) << pour.parameter;
        EXPECT_EQ(bottle.IsPlayingOwn(), pour.stillBusy) << pour.parameter;
    }
    // The incomplete parameter may be reported on many frames, so only the presence of the message
    // is checked.
    EXPECT_GT(CountLogged(log::Level::kError, "case 5 needs a colour and a kind of drink"), 0);
}

TEST_F(PairLiquidsTest, AJugFillsAnEmptyHolderOnce) {
    Start({Row(kJug, "5031", "1307", "0"), Row(kHolder, "4030", "0", "0")});
    FunctionCompent& jug = PlaceWithCases(kJug);
    // The holder stands away from the origin, so the local position checked below cannot be
    // mistaken for a world position.
    FunctionCompent& holder = PlaceWithCases(kHolder, {3, 0, 0});

    // Two seconds are 120 meetings, enough for a second filling to show if a full holder still
    // took one.
    HoverFor(jug.Entity(), holder.Entity(), 2);
    ASSERT_EQ(CountLive(kContent), 1) << "the holder is filled, and takes no more";
    const Ref<Unit> content = manager->GetUnitByAsset(kContent);
    EXPECT_EQ(content->Entity().Parent(), Ref(SurfaceOf(*holder.GetComponent<Unit>()).Entity()));
    // In x and y this is the middle of the slot's rectangle, which runs from -0.5 to 0.5 and from
    // 0 to 0.5.
    EXPECT_TRUE(Near(content->LocalPosition(), {0, 0.25f, -0.01f}));
    EXPECT_TRUE(holder.IsFull);
    EXPECT_EQ(jug.Entity().LocalEulerAngles().z, 0) << "the jug is back at rest";
}

}  // namespace
}  // namespace rt
