/*
 * Checks a ticket counter, a scoreboard and a hanging rack, each built by hand from bare objects.
 * The counter and the scoreboard draw their numbers by putting digit pictures on a tens and a
 * units renderer, which a small helper sets up and compares. Fields are filled in before the first
 * frame or before the object is switched on, because the devices read them when they start. After
 * that the tests call the device or let time pass, and look at the pictures, positions and counts
 * that result.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "framework/assets/NamedReferences.h"
#include "functions/devices/FunctionBoll.h"
#include "functions/devices/FunctionSuspension.h"
#include "functions/devices/NumberTakingFunction.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

using testing::ElementsAreArray;

std::vector<Ref<Sprite>> Pictures(const std::string& name, int count) {
    std::vector<Ref<Sprite>> pictures;
    // Each picture is an asset of its own, so comparing a renderer's sprite with a list entry
    // tells which digit or rank it shows.
    for (int i = 0; i < count; ++i) pictures.push_back(CreateAsset<Sprite>(name + ' ' + std::to_string(i)));
    return pictures;
}

/// Two renderers that show two digits, and the digits' pictures.
struct TwoDigits {
    std::vector<Ref<Sprite>> digits = Pictures("digit", 10);
    std::vector<Ref<SpriteRenderer>> places;

    explicit TwoDigits(Object& on) {
        // The tens come first, because Show and the devices take place 0 as tens and place 1 as
        // units.
        for (const char* name : {"tens", "units"})
            places.push_back(Object::Create(name, on).AddComponent<SpriteRenderer>());
    }
    bool Show(int tens, int units) const {
        return places[0]->sprite == digits[tens] && places[1]->sprite == digits[units];
    }
};

using CountersAndRackTest = EngineTest;

TEST_F(CountersAndRackTest, TheTicketCounterCountsItsTicketsDownAndGivesNoneBelowZero) {
    // Starting from 12, three takes leave 09; from 1, the second take is refused and the display
    // stays at 00; 50 becomes 49, which changes both digits.
    const struct {
        int tickets;
        std::vector<bool> taken;
        int tens, units;  ///< What it shows after those takes.
    } counters[] = {
        {12, {true, true, true}, 0, 9},
        {1, {true, false, false}, 0, 0},
        {0, {false}, 0, 0},
        {50, {true}, 4, 9},
    };
    for (const auto& counter : counters) {
        SCOPED_TRACE(counter.tickets);
        Object& machine = Object::Create("ticket counter");
        TwoDigits display(machine);
        NumberTakingFunction& tickets = machine.AddComponent<NumberTakingFunction>();
        tickets.AllSp = display.digits;
        tickets.Pai = display.places;
        tickets.Now = counter.tickets;
        RunFrames(1);
        EXPECT_EQ(NumberTakingFunction::GetInstan(), Ref(tickets)) << "the last one started is asked";
        EXPECT_TRUE(display.Show(counter.tickets / 10, counter.tickets % 10));

        std::vector<bool> taken;
        for (std::size_t take = 0; take < counter.taken.size(); ++take) taken.push_back(tickets.IsClicking());
        EXPECT_THAT(taken, ElementsAreArray(counter.taken));
        EXPECT_TRUE(display.Show(counter.tens, counter.units));
    }
}

TEST_F(CountersAndRackTest, TheScoreboardRanksARoundOfAMinuteAndThenStartsAgain) {
    Object& board = Object::Create("scoreboard");
    TwoDigits clock(board);
    FunctionBoll& scores = board.AddComponent<FunctionBoll>();
    scores.NameType = Object::Create("title", board).AddComponent<SpriteRenderer>();
    scores.NameSp = Pictures("rank", 4);
    scores.TimeSp = clock.digits;
    scores.TimeContent = clock.places;
    RunFrames(1);

    scores.IntBoll();
    EXPECT_TRUE(scores.IsBegin);
    EXPECT_EQ(scores.NowPoint, 1);
    EXPECT_EQ(scores.NameType->sprite, scores.NameSp[0]);
    EXPECT_TRUE(clock.Show(6, 0));
    std::vector<int> ranks;
    // The first call has already scored 1, so the loop variable equals the score after each call.
    // The sampled scores lie around the limits: 4 still has rank 0, 5 has rank 1, 15 and 39 have
    // rank 2, and 40 has rank 3.
    for (int score = 2; score <= 40; ++score) {
        scores.IntBoll();
        if (score == 4 || score == 5 || score == 15 || score == 39 || score == 40) {
            ranks.push_back(
                static_cast<int>(std::ranges::find(scores.NameSp, scores.NameType->sprite) - scores.NameSp.begin()));
        }
    }
    EXPECT_THAT(ranks, ElementsAreArray({0, 1, 2, 2, 3}));

    // At the three checks the clock reads 61 less the whole seconds gone: 51 after 10.5 seconds, 6
    // after 55.5 and 0 after 61.5.
    RunSeconds(10.5f);
    EXPECT_TRUE(clock.Show(5, 1)) << "60 shows for the first second, then it counts down";
    RunSeconds(45);
    EXPECT_TRUE(clock.Show(0, 6)) << "below ten, the tens show 0";
    EXPECT_TRUE(scores.IsBegin);
    RunSeconds(6);
    EXPECT_TRUE(clock.Show(0, 0));
    EXPECT_FALSE(scores.IsBegin) << "the round is over after 0 has been shown";
    EXPECT_EQ(scores.NowMaxPoint, 40);
    EXPECT_EQ(scores.NameType->sprite, scores.NameSp[3]) << "the final score's rank";
    EXPECT_EQ(scores.NowPoint, 0);

    scores.IntBoll();
    EXPECT_EQ(scores.NowPoint, 1) << "a new round";
    EXPECT_EQ(scores.NameType->sprite, scores.NameSp[0]);
}

TEST_F(CountersAndRackTest, ARackSpacesItsHooksOverItsPictureAndHangsThingsFromThemInTurn) {
    Object& rack = Object::Create("rack");
    rack.SetActive(false);
    Object& picture = Object::Create("sprite", rack);
    SpriteRenderer& renderer = picture.AddComponent<SpriteRenderer>();
    renderer.sprite = Sprite::Create(Texture::Create(Bitmap(200, 100, Color(1))), {200, 100});
    rack.AddComponent<NamedReferences>().data.push_back({"sprite", &picture});
    FunctionSuspension& hooks = rack.AddComponent<FunctionSuspension>();
    for (int hook = 0; hook < 2; ++hook) {
        Object& mount = Object::Create("hook", rack);
        // The mounts, at x 0 and 1 and y 3, are where SetChild hangs things; they are separate
        // from the spaced positions that GetBestV3 hands out.
        mount.SetPosition({static_cast<float>(hook), 3, 0});
        hooks.mounts.push_back(mount);
    }
    hooks.plat = Object::Create("hung", rack);
    rack.SetActive(true);

    std::vector<float> spaced;
    for (const Vec3& hook : hooks.SuspensionPosition) spaced.push_back(hook.x);
    EXPECT_THAT(spaced, testing::Pointwise(testing::FloatNear(1e-5f), std::vector{-0.95f, -0.45f, 0.05f, 0.55f}));

    std::vector<Ref<Object>> bags;
    for (const float height : {0.5f, 0.8f}) {
        Object& bag = Object::Create("bag");
        Object& drag = Object::Create("drag", bag);
        drag.AddComponent<BoxCollider2D>().SetSize({0.4f, height});
        bag.AddComponent<NamedReferences>().data.push_back({"drag", &drag});
        hooks.SetChild(bag);
        bags.push_back(bag);
    }
    // Each bag's position is below its mount by the full height of its drag collider: 3 less 0.5
    // gives 2.5, and 3 less 0.8 gives 2.2.
    EXPECT_TRUE(Near(bags[0]->Position(), {0, 2.5f, 0})) << "its top at the first hook";
    EXPECT_TRUE(Near(bags[1]->Position(), {1, 2.2f, 0}));

    Vec3 nearest;
    EXPECT_TRUE(hooks.GetBestV3({0.1f, 0, 0}, nearest));
    EXPECT_TRUE(Near(nearest, hooks.SuspensionPosition[2]));
    // The call above took the hook at 0.05, the nearest to 0.1. Three more take the other hooks,
    // so the fifth call fails and sets the result to zero.
    for (int taken = 0; taken < 3; ++taken) hooks.GetBestV3({0, 0, 0}, nearest);
    EXPECT_FALSE(hooks.GetBestV3({0, 0, 0}, nearest)) << "every hook is taken";
    EXPECT_EQ(nearest, Vec3(0));
}

}  // namespace
}  // namespace rt
