/*
 * Boots the game, goes through the title to the map and checks the wheel of sections, the houses,
 * the change to night and the ways in and out. PlayToTheMap comes first in each test, because the
 * helpers read the live scene and its managers. Taps on map objects are aimed by turning their
 * world positions into screen points with the main camera. The wheel is compared as a map from
 * section index to whole degrees, which shows both what is loaded and how it is turned.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/Text.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/Game.h"
#include "framework/mainmap/MainCameraComponent.h"
#include "framework/mainmap/MainSceneManager.h"
#include "framework/mainmap/MapMarkers.h"
#include "framework/mainmap/SunMoonComponent.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "play/PlayTest.h"

namespace rt {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAreArray;

class MainMapTest : public PlayTest {
protected:
    // Waits for a line logged at debug level. An argument replaces the whole default, so a caller
    // with its own overrides has to set debug again.
    void PlayToTheMap(const StartUpOverrides& overrides = {.debug = true}) {
        BootToTitle(overrides);
        Tap("Play");
        RunUntil([&] { return CountLogged(log::Level::kDebug, "Start-up is complete") > 0; });
        RunFrames();
    }

    /// Each section on the wheel and its angle there. The holders of leaves and fliers, named by their units' ids,
    /// are left out.
    static std::map<int, int> SectionsOnWheel() {
        std::map<int, int> angles;
        const int sections = Game::Manager<MainSceneManager>()->Count();
        for (const Ref<Object>& child : GameObjectRoot::RootMainScene().Children()) {
            const std::optional<int> key = ParseInt(child->Name());
            if (!key || *key < MainSceneManager::kFirstSectionKey) continue;
            // Together with the check above, this keeps one key for each section: with three
            // sections, the first key and the two after it, which become 0, 1 and 2.
            if (*key >= MainSceneManager::kFirstSectionKey + sections) continue;
            // Rounding comes before the remainder, so that 359.9996 becomes 360 and then 0, not a
            // separate angle.
            angles[*key - MainSceneManager::kFirstSectionKey] = std::lround(child->LocalEulerAngles().z) % 360;
        }
        return angles;
    }

    /// The map's house that opens `room`.
    static Ref<Unit> HouseOf(const std::string& room) {
        // Gives null if no loaded house opens the room, as when the map is away.
        for (const Ref<Unit>& unit : Game::Manager<UnitManager>()->GetAll()) {
            const Ref<HouseComponent> house = unit->GetComponent<HouseComponent>();
            if (house && house->sceneName == room) return unit;
        }
        return nullptr;
    }

    /// Whether every picture below `object` that the night must not darken glows.
    static bool Glows(Object& object) {
        const Layer glow(kGlowLayer);
        // Inactive pictures are included because the houses' lights are switched off by day, when
        // they are checked.
        const auto renderers = object.GetComponentsInChildren<SpriteRenderer>(Inactive::kInclude);
        // An object with no pictures does not glow; all_of alone would say yes to an empty list.
        return !renderers.empty() && std::ranges::all_of(renderers, [&](const Ref<SpriteRenderer>& renderer) {
            return renderer->Entity().GetLayer() == glow;
        });
    }
};

TEST_F(MainMapTest, PlayShowsTheWheelRoundSectionZeroWithTwelveHousesThatOpenTwelveRooms) {
    PlayToTheMap();
    // Neighbours stand 45 degrees apart: section 0 upright, section 2 at 45 and section 1 at 360 -
    // 45 = 315.
    EXPECT_THAT(SectionsOnWheel(), ElementsAre(Pair(0, 0), Pair(1, 315), Pair(2, 45)));
    EXPECT_EQ(Camera::Main(), MainCameraComponent::Inst().GetComponent<Camera>());
    EXPECT_FALSE(IsShown("LoadGame"));

    std::vector<std::string> rooms;
    for (const Ref<Unit>& unit : Game::Manager<UnitManager>()->GetAll()) {
        const Ref<HouseComponent> house = unit->GetComponent<HouseComponent>();
        if (!house) continue;
        rooms.push_back(house->sceneName);
        EXPECT_TRUE(unit->Entity().Find("drag")->GetComponent<Collider2D>()) << house->sceneName << " takes a touch";
        const Ref<Object> lit = unit->GetComponent<LuminComponent>()->goLight;
        EXPECT_FALSE(lit->IsActiveSelf()) << house->sceneName << " by day";
        EXPECT_TRUE(Glows(*lit)) << house->sceneName << "'s windows";
    }
    // The order of the units does not matter, but a missing, extra or repeated room fails.
    EXPECT_THAT(rooms, UnorderedElementsAreArray({"home", "restaurant", "shop", "salon", "garden", "dentist",
                                                  "laboratory", "ski", "sports", "theatre", "station", "school"}));

    const Ref<MainSceneManager> map = Game::Manager<MainSceneManager>();
    EXPECT_TRUE(Glows(map->unitSun->Entity())) << "the sun and the moon";
    EXPECT_TRUE(Glows(map->unitReturn->Entity())) << "the return button";
    EXPECT_FALSE(Glows(map->unitBack->Entity())) << "the night sky is meant to be darkened";
    for (const Ref<WayLightComponent>& lamp : map->wayLightDict.at(0)) {
        EXPECT_TRUE(Glows(*lamp->luminCompoent->goLight));
    }
    EXPECT_TRUE(Glows(*map->farHouseDict.at(0)->luminCompoent->goLight));
}

TEST_F(MainMapTest, AHouseOpensItsRoomAndTheWayBackBringsTheWheelBackAsItWas) {
    PlayToTheMap();
    const Ref<MainSceneManager> map = Game::Manager<MainSceneManager>();
    // Night falls before the visit.
    TapAt(Camera::Main()->WorldToScreen(map->unitSun->Position()));
    // The sun's turn is given its full time before the house is tapped.
    RunSeconds(SunMoonComponent::kTurnSeconds);
    const Ref<Unit> home = HouseOf("home");
    ASSERT_TRUE(home);
    // The collider's centre is a 2D point, so it gets z = 0 before the camera turns it into a
    // screen point.
    TapAt(Camera::Main()->WorldToScreen(
        Vec3(home->Entity().Find("drag")->GetComponent<Collider2D>()->WorldBounds().Center(), 0)));
    RunUntil([] { return IsShown("back"); }, 600);
    EXPECT_THAT(SectionsOnWheel(), testing::IsEmpty()) << "the map goes while the room is shown";
    EXPECT_FALSE(MainCameraComponent::Inst().Entity().IsActiveInHierarchy());
    EXPECT_EQ(SunMoonComponent::Inst->spSunMoon->sprite, SunMoonComponent::Inst->imgMoon) << "night in the room too";

    Tap("back");
    // Both conditions are needed: the sections must be loaded again and the QuitRoom screen gone
    // before the wheel is read.
    RunUntil([] { return !SectionsOnWheel().empty() && !IsShown("QuitRoom"); }, 600);
    RunSeconds(1);
    EXPECT_THAT(SectionsOnWheel(), ElementsAre(Pair(0, 0), Pair(1, 315), Pair(2, 45)));
    EXPECT_EQ(Camera::Main(), MainCameraComponent::Inst().GetComponent<Camera>());
    // The house is looked up again, since the map's sections went away during the visit and the
    // earlier reference belongs to the old ones.
    EXPECT_TRUE(HouseOf("home")->GetComponent<LuminComponent>()->goLight->IsActiveSelf()) << "still night on the map";
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(MainMapTest, TheReturnButtonLeadsBackToTheTitle) {
    PlayToTheMap();
    TapAt(Camera::Main()->WorldToScreen(Game::Manager<MainSceneManager>()->unitReturn->Position()));
    EXPECT_TRUE(IsShown("UIGame"));
    EXPECT_FALSE(IsShown("rootMainScene"));
    Tap("Play");
    // Waiting for the start-up line would return at once here, as it was already logged on the
    // first way to the map, so time is run instead.
    RunSeconds(1);
    EXPECT_TRUE(IsShown("rootMainScene")) << "and Play leads back to the map";
    EXPECT_THAT(SectionsOnWheel(), ElementsAre(Pair(0, 0), Pair(1, 315), Pair(2, 45)));
}

TEST_F(MainMapTest, AMapOfOneSectionShowsThatSectionAlone) {
    // Maps are numbered from 1 and sections from 0, so map 3 is section 2. It stands alone at 0
    // degrees, not at the 45 it has on the full wheel.
    PlayToTheMap({.debug = true, .map = 3});
    EXPECT_THAT(SectionsOnWheel(), ElementsAre(Pair(2, 0)));
}

}  // namespace
}  // namespace rt
