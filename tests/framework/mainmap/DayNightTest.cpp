/*
 * Checks the change between day and night on the map: the sun's turn, the sky, the lamps and the
 * houses that light up one after another. Tests tap the sun through the screen, let game time run
 * and read the state back from the map's units. The time of day is held by GlobalLight and not by
 * the map, so units that are made or brought back later have to take it from there.
 */
#include "framework/mainmap/GlobalLight.h"
#include "framework/mainmap/MapTest.h"

namespace rt {
namespace {

class DayNightTest : public MapTest {
protected:
    DayNightTest() { ShowWheel(); }

    // Looked up on each call because showing the map again brings a new sun; a kept reference
    // would point to the old one.
    SunMoonComponent& Sun() const { return *map->unitSun->GetComponent<SunMoonComponent>(); }
    void TapTheSun() { TapAt(OnScreen(map->unitSun->Position())); }

    /// Of every section, the houses whose windows are lit, in the order of the rows.
    std::vector<bool> LitHouses() const {
        std::vector<bool> lit;
        for (const Ref<Unit>& unit : units->GetAll()) {
            // Reads the light's own switch, whatever its parents are set to.
            if (unit->GetComponent<HouseComponent>()) lit.push_back(unit->Entity().Find("lit")->IsActiveSelf());
        }
        return lit;
    }
    /// Whether every street light and far town is lit, or none; throws when some are.
    bool LampsLit() const {
        int lit = 0, all = 0;
        for (const Ref<Unit>& unit : units->GetAll()) {
            // Houses are left out because they light up later than the lamps, and counting them
            // would make the result mixed.
            if (!unit->GetComponent<LuminComponent>() || unit->GetComponent<HouseComponent>()) continue;
            ++all;
            lit += unit->Entity().Find("lit")->IsActiveSelf() ? 1 : 0;
        }
        // A mixed state is neither answer, so it throws and fails the test. With no lamps at all
        // the result is true, as 0 equals 0.
        if (lit != 0 && lit != all) throw std::runtime_error("some lamps are lit and some are not");
        return lit == all;
    }
    bool NightSky() const {
        const FarBackComponent& sky = *map->unitBack->GetComponent<FarBackComponent>();
        return sky.sprBase->sprite == sky.spNight;
    }
};

TEST_F(DayNightTest, TappingTheSunBringsTheNightAndTheMapLightsUpHouseByHouse) {
    GlobalLight& world = GlobalLight::Inst();
    EXPECT_TRUE(world.isSun) << "every run begins by day";
    EXPECT_EQ(Sun().spSunMoon->sprite, Sun().imgSun);
    // The turn is made by the sun's parent, so the angles are read from that.
    const Ref<Object> holder = Sun().parent;

    TapTheSun();
    EXPECT_FALSE(world.isSun);
    EXPECT_TRUE(LampsLit()) << "street lights and far towns at once";
    EXPECT_TRUE(NightSky());
    EXPECT_THAT(LitHouses(), testing::Each(false)) << "the houses wait their turn";
    EXPECT_EQ(Sun().spSunMoon->sprite, Sun().imgSun) << "the face changes half way round";

    RunSeconds(MainSceneManager::kHouseLightingSeconds);
    // Each of the three sections has two houses and lights one per interval, so after the first
    // interval the first of each pair is lit.
    EXPECT_THAT(LitHouses(), testing::ElementsAre(true, false, true, false, true, false));
    RunSeconds(MainSceneManager::kHouseLightingSeconds);
    EXPECT_THAT(LitHouses(), testing::Each(true));
    RunSeconds(0.3f);
    EXPECT_GT(holder->LocalEulerAngles().z, 180) << "the sun swings round the hub";
    EXPECT_EQ(Sun().spSunMoon->sprite, Sun().imgMoon);
    EXPECT_TRUE(Sun().spMoonEye->Entity().IsActiveSelf());
    EXPECT_FALSE(Sun().spSunEye->Entity().IsActiveSelf());

    // Part of the turn is already done, so another full turn's time is enough to finish it.
    RunSeconds(SunMoonComponent::kTurnSeconds);
    EXPECT_FALSE(Sun().isRun);
    // After a full turn the angle may be just above 0 or just below 360. Adding 1 before wrapping
    // makes both come out near 1: 359.995 becomes 0.995.
    EXPECT_NEAR(Wrap(holder->LocalEulerAngles().z + 1, 360), 1, 0.01f) << "once round";
    EXPECT_TRUE(Near(world.color(), GlobalLight::kNight));

    TapTheSun();
    RunSeconds(SunMoonComponent::kTurnSeconds + 0.1f);
    EXPECT_TRUE(world.isSun);
    EXPECT_FALSE(LampsLit());
    EXPECT_THAT(LitHouses(), testing::Each(false));
    EXPECT_FALSE(NightSky());
    EXPECT_EQ(Sun().spSunMoon->sprite, Sun().imgSun);
    EXPECT_TRUE(Near(world.color(), kWhite));
}

TEST_F(DayNightTest, TheSunBlinksEverySixSeconds) {
    // The extra 0.1 carries over to the later steps, so each check falls 0.1 seconds after a
    // change of the eyes.
    RunSeconds(SunMoonComponent::kOpenEyesSeconds + 0.1f);
    EXPECT_EQ(Sun().spSunEye->sprite, Sun().imgSunClose);
    RunSeconds(SunMoonComponent::kClosedEyesSeconds);
    EXPECT_EQ(Sun().spSunEye->sprite, Sun().imgSunOpen);
    RunSeconds(SunMoonComponent::kOpenEyesSeconds);
    EXPECT_EQ(Sun().spSunEye->sprite, Sun().imgSunClose);
}

TEST_F(DayNightTest, TheNightLastsThroughAHiddenMapAndComesBackWithIt) {
    TapTheSun();
    RunSeconds(1);
    map->Hide();
    RunFrames();
    EXPECT_FALSE(GlobalLight::Inst().isSun);
    ShowWheel();
    RunSeconds(1);
    EXPECT_EQ(Sun().spSunMoon->sprite, Sun().imgMoon) << "a new sun shows the time of day";
    // The new sun starts as a moon without turning, and the houses are lit without waiting their
    // turn.
    EXPECT_FALSE(Sun().isRun);
    EXPECT_TRUE(LampsLit());
    EXPECT_THAT(LitHouses(), testing::Each(true));
    EXPECT_TRUE(NightSky());
}

TEST_F(DayNightTest, ASectionThatComesInShowsTheTimeOfDay) {
    TapTheSun();
    RunSeconds(SunMoonComponent::kTurnSeconds);
    // Past half a slot: section 2 comes in on the far side, at night.
    Swipe({1000, 375}, {400, 375}, 1);
    RunSeconds(2);
    // 270 is the same place as the -90 at which the section is loaded again below.
    EXPECT_THAT(SectionsOnWheel(), testing::Contains(testing::Pair(2, 270)));
    EXPECT_TRUE(LampsLit());
    EXPECT_THAT(LitHouses(), testing::Each(true));

    // Its lamps go back to their pool lit, and come out again by day.
    map->UnLoad(2);
    // Day comes while section 2 is away, so its lamps do not see the change and must be set when
    // they come out.
    TapTheSun();
    RunSeconds(SunMoonComponent::kTurnSeconds);
    Await(map->LoadAsync(2, -90));
    RunFrames();
    EXPECT_FALSE(LampsLit());
    EXPECT_THAT(LitHouses(), testing::Each(false));
}

}  // namespace
}  // namespace rt
