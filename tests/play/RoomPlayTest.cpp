#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "engine/input/Feed.h"
#include "engine/os/Files.h"
#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/SaveFolder.h"
#include "framework/rooms/AssetIds.h"
#include "framework/rooms/CameraComponent.h"
#include "framework/rooms/LoadScene.h"
#include "framework/rooms/SceneManager.h"
#include "framework/rooms/WolrdMoveComponent.h"
#include "framework/ui/LoadiongUI.h"
#include "framework/ui/QuitRoomComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "play/PlayTest.h"

namespace rt {
namespace {

constexpr float kButtonPixels = 88;

/// The shipped game after start-up, drawn off screen. With ROUNDTOWN_SHOTS set, `Shot` saves its pictures there.
class RoomPlayTest : public PlayTest {
protected:
    RoomPlayTest() { Renderer::Start(window, Renderer::Pace::kOnRequest); }
    // The renderer goes with the engine, and needs the window to the last.
    ~RoomPlayTest() override { engine.reset(); }

    void PlayToTheMap() {
        BootToTitle();
        Tap("Play");
        RunUntil([&] { return CountLogged(log::Level::kDebug, "Start-up is complete") > 0; });
    }

    /// What its house does.
    bool Enter(const std::string& room) {
        LoadScene::Inst().Run(room);
        RunUntil([] { return WolrdMoveComponent::Inst || !SceneManager::Inst->isVisiting; }, 600);
        RunUntil([] { return static_cast<bool>(WolrdMoveComponent::Inst); }, 600);
        RunSeconds(1);
        return static_cast<bool>(WolrdMoveComponent::Inst);
    }

    void Leave() {
        Tap("back");
        RunUntil(
            [] { return UnitManager::Inst->GetAll().empty() && !QuitRoomComponent::Inst->Entity().IsActiveSelf(); },
            600);
        RunFrames();
    }

    void Shot(const std::string& name) {
        const Bitmap picture = Renderer::Current().Screenshot();
        if (const char* folder = std::getenv("ROUNDTOWN_SHOTS"))
            picture.SavePng(std::string(folder) + "/" + name + ".png");
    }

    /// The room's own units: not its sun or moon, which comes with every room.
    static int UnitsInTheRoom() {
        int count = 0;
        for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
            const bool inRoom = unit && unit->Entity().IsWithin(GameObjectRoot::RootScene());
            if (inRoom && unit->assetId != AssetId::kSunMoon) ++count;
        }
        return count;
    }

    /// The room file without the ids, which are new at every save.
    static std::vector<Json> SavedWithoutIds(const std::string& room) {
        std::vector<Json> rows;
        for (const std::string& line : files::ReadLines(SaveFolder() + '/' + room + ".txt")) {
            Json& row = rows.emplace_back(Json::parse(line));
            for (const char* id : {"instanceID", "parentPlatInstanceID", "AllPlat"}) row.erase(id);
        }
        return rows;
    }

    Window window{{.size = {1334, 750}, .offscreen = true}};
};

TEST_F(RoomPlayTest, EveryShippedRoomOpensAndItsBackButtonLeavesAndSavesIt) {
    PlayToTheMap();
    ASSERT_TRUE(SceneManager::Inst);
    if (SceneManager::Inst->dict.empty()) GTEST_SKIP() << "no room is shipped";
    for (const auto& [room, definition] : SceneManager::Inst->dict) {
        ASSERT_TRUE(Enter(room)) << room;
        EXPECT_EQ(Camera::Main(), CameraComponent::Inst->camera) << room;
        EXPECT_EQ(Camera::Main()->orthographicSize, 3.75f);
        const Bounds back = Placement::Of(Named("back")).ScreenBounds();
        EXPECT_NEAR(back.Size().x, kButtonPixels * Canvas::Scale(), 1) << "a child's finger finds it";
        EXPECT_TRUE(IsShown("back"));
        const int units = UnitsInTheRoom();
        Shot("room-" + room + "-left");
        WolrdMoveComponent::Inst->SetPos({WolrdMoveComponent::Inst->minX, 0, 0});
        RunFrames();
        Shot("room-" + room + "-right");

        Leave();
        EXPECT_FALSE(Game::Manager<UIComponent>()->Get("UIRoom")) << "the panel went with the room";
        const std::vector<Json> saved = SavedWithoutIds(room);
        EXPECT_EQ(int(saved.size()), units);
        ASSERT_TRUE(Enter(room));
        EXPECT_EQ(UnitsInTheRoom(), units);
        Leave();
        EXPECT_EQ(SavedWithoutIds(room), saved) << room << " changed on a visit without a touch";
    }
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(RoomPlayTest, TheTitleMusicRestsInARoomAndComesBackOnlyIfThePlayerWantsIt) {
    PlayToTheMap();
    if (SceneManager::Inst->dict.empty()) GTEST_SKIP() << "no room is shipped";
    const std::string room = SceneManager::Inst->dict.begin()->first;
    const AudioSource& music = *LoadiongUI::TT->audio;
    for (const bool wanted : {true, false}) {
        LoadiongUI::TT->SetAudio(wanted);
        ASSERT_TRUE(Enter(room));
        EXPECT_FALSE(music.IsPlaying());
        Leave();
        EXPECT_EQ(music.IsPlaying(), wanted);
    }
}

TEST_F(RoomPlayTest, TheLeavePictureCoversTheRoomAndItsPanel) {
    PlayToTheMap();
    if (SceneManager::Inst->dict.empty()) GTEST_SKIP() << "no room is shipped";
    ASSERT_TRUE(Enter(SceneManager::Inst->dict.begin()->first));
    // As leaving shows it, for as long as the map takes to load.
    QuitRoomComponent::Inst->Entity().SetActive(true);
    RunFrames();
    Shot("room-leaving");
    std::vector<std::string> shown;
    for (const Ref<Canvas>& canvas : Canvas::Shown()) shown.push_back(canvas->Entity().Name());
    const auto panel = std::ranges::find(shown, "UIRoom"), picture = std::ranges::find(shown, "QuitRoom");
    EXPECT_TRUE(panel < picture && picture != shown.end()) << "the panel's button is hidden too";
    EXPECT_THAT(QuitRoomComponent::Inst->sps, testing::Contains(QuitRoomComponent::Inst->image->sprite));
}

}  // namespace
}  // namespace rt
