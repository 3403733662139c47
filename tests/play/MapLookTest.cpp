#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <set>

#include "app/Boot.h"
#include "engine/input/Feed.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Game.h"
#include "framework/mainmap/MainSceneManager.h"
#include "framework/mainmap/SunMoonComponent.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "support/RenderTest.h"

namespace rt {
namespace {

constexpr Color kLitWindow{1, 0xe5 / 255.0f, 0x8f / 255.0f, 1};  ///< The lamplight inside the houses' windows.

/// The shipped game, drawn. With ROUNDTOWN_SHOTS set, every view of the map is saved to look at.
class MapLookTest : public RenderTest, public testing::WithParamInterface<PixelSize> {
protected:
    MapLookTest() : RenderTest(GetParam()) {}

    void PlayToTheMap() {
        engine->Settings().packagedDataDir = FindPackagedData();
        BootGame({.debug = true});
        RunUntil([] { return IsShown("Play"); });
        RunFrames();
        Tap(Placement::Of(Named("Play")).ScreenBounds().Center());
        RunUntil([&] { return CountLogged(log::Level::kDebug, "Start-up is complete") > 0; });
        RunSeconds(1);
    }

    static Object& Named(std::string_view name) {
        for (const Ref<Object> object : Scene::Current().Root().Subtree()) {
            if (object->Name() == name) return *object;
        }
        throw std::runtime_error("no " + std::string(name));
    }
    static bool IsShown(std::string_view name) {
        for (const Ref<Object> object : Scene::Current().Root().Subtree()) {
            if (object->Name() == name && object->IsActiveInHierarchy()) return true;
        }
        return false;
    }

    void Tap(Vec2 point) {
        input::feed::FingerDown(0, point);
        input::feed::FingerUp(0);
        RunFrames(3);
    }

    void TapTheSun() {
        Tap(Camera::Main()->WorldToScreen(Game::Manager<MainSceneManager>()->unitSun->Position()));
        RunSeconds(SunMoonComponent::kTurnSeconds + 0.5f);
    }

    /// The loaded section that stands upright in the middle of the screen, if one does.
    static std::optional<int> CentredSection() {
        for (const auto& [index, root] : Game::Manager<MainSceneManager>()->sceneDict) {
            if (!root) continue;
            const float degrees = std::remainder(root->EulerAngles().z, 360.0f);
            if (std::abs(degrees) < 1) return index;
        }
        return std::nullopt;
    }

    /// One slot round: a finger across the middle of the screen, to the left or to the right.
    void TurnOneSlot(bool toTheLeft) {
        const float y = static_cast<float>(screen::Height()) / 2, from = 0.9f * static_cast<float>(screen::Width()),
                    to = 0.1f * static_cast<float>(screen::Width());
        input::feed::FingerDown(0, {toTheLeft ? from : to, y});
        RunFrames();
        for (int step = 1; step <= 10; ++step) {
            input::feed::FingerMove(0, {Lerp(toTheLeft ? from : to, toTheLeft ? to : from, step / 10.0f), y});
            RunFrames();
        }
        input::feed::FingerUp(0);
        RunSeconds(2);
    }
};

TEST_P(MapLookTest, EachSectionByDayAndByNight) {
    PlayToTheMap();
    const Ref<MainSceneManager> map = Game::Manager<MainSceneManager>();
    ASSERT_GT(map->Count(), 0);
    // One way round, however many slots a swipe turns on this screen, until every section has stood in the middle.
    std::set<int> shot;
    for (int turns = 0; turns <= 2 * map->Count() && static_cast<int>(shot.size()) < map->Count(); ++turns) {
        if (turns > 0) TurnOneSlot(true);
        const std::optional<int> centred = CentredSection();
        ASSERT_TRUE(centred) << "the wheel stopped between two sections";
        if (!shot.insert(*centred).second) continue;
        Shoot();
        TapTheSun();
        Shoot();
        TapTheSun();
    }
    EXPECT_EQ(static_cast<int>(shot.size()), map->Count()) << "some section never came to the middle";
}

TEST_P(MapLookTest, LitWindowsKeepTheirLampLightAtNight) {
    PlayToTheMap();
    // High in the window of the family home, between its curtains.
    const Vec2 window = Game::Manager<UnitManager>()->GetUnitByAsset(60001)->Entity().TransformPoint({0.35f, 0.82f, 0});
    TapTheSun();
    Shoot();
    EXPECT_TRUE(Near(ColorAtWorld(window), kLitWindow, 0.05f));
    TapTheSun();
    Shoot();
    EXPECT_FALSE(Near(ColorAtWorld(window), kLitWindow, 0.2f)) << "by day the window shows the room behind it";
}

INSTANTIATE_TEST_SUITE_P(Screens, MapLookTest, testing::Values(PixelSize{1334, 750}, PixelSize{1750, 750}),
                         [](const auto& info) {
                             return info.param.width * 9 == info.param.height * 21 ? "Wide" : "Usual";
                         });

}  // namespace
}  // namespace rt
