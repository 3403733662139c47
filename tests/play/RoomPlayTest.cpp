/*
 * Opens the rooms of the booted game, drawn off screen, and checks what has to survive a visit, a
 * restart or a pan. PlayToTheMap boots and passes the title, Enter starts a room as its house
 * would and waits for it, and Leave presses the back button and waits for the map. That order is
 * needed, since rooms open from the map and leaving saves them. After RestartEngine the renderer
 * has to be started again and units looked up anew.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

#include "app/playtest/Player.h"
#include "behaviours/props/theatre/TheaterCurtain.h"
#include "behaviours/ski/SkiBackgroundComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "engine/input/Feed.h"
#include "engine/os/Files.h"
#include "engine/os/Window.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/NamedReferences.h"
#include "framework/core/SaveFolder.h"
#include "framework/mainmap/SunMoonComponent.h"
#include "framework/mainmap/WorldRotationComponent.h"
#include "framework/rooms/AssetIds.h"
#include "framework/rooms/BackgroundComponent.h"
#include "framework/rooms/CameraComponent.h"
#include "framework/rooms/LoadScene.h"
#include "framework/rooms/SceneManager.h"
#include "framework/rooms/WolrdMoveComponent.h"
#include "framework/ui/LoadingComponent.h"
#include "framework/ui/LoadiongUI.h"
#include "framework/ui/QuitRoomComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "interaction/characters/BodyParts.h"
#include "interaction/characters/HairComponent.h"
#include "interaction/characters/HandComponent.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/dress/DressConfigComponent.h"
#include "interaction/dress/ReplacementClothingComponent.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/touch/ObjectStateComponent.h"
#include "interaction/touch/TouchEvent.h"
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

    /// Also after `RestartEngine`.
    void PlayToTheMap() {
        // Counted before booting because the log may still hold the line of an earlier start. With
        // one there already, the wait goes on until there are two.
        const int started = CountLogged(log::Level::kDebug, "Start-up is complete");
        BootToTitle();
        Tap("Play");
        RunUntil([&] { return CountLogged(log::Level::kDebug, "Start-up is complete") > started; });
    }

    /// What its house does.
    bool Enter(const std::string& room) {
        LoadScene::Inst().Run(room);
        // Ends when the room's mover is there or the visit is over; the next wait insists on the
        // mover.
        RunUntil([] { return WolrdMoveComponent::Inst || !SceneManager::Inst->isVisiting; }, 600);
        RunUntil([] { return static_cast<bool>(WolrdMoveComponent::Inst); }, 600);
        RunSeconds(1);
        return static_cast<bool>(WolrdMoveComponent::Inst);
    }

    void Leave() {
        Tap("back");
        // The leave picture goes once the map is back.
        RunUntil(
            [] {
                return !QuitRoomComponent::Inst->Entity().IsActiveSelf() &&
                       GameObjectRoot::RootMainScene().GetComponent<WorldRotationComponent>();
            },
            600);
        RunFrames();
    }

    void Shot(const std::string& name) {
        // Taken even with nowhere to save it, so the view is drawn in every run.
        const Bitmap picture = Renderer::Current().Screenshot();
        if (const char* folder = std::getenv("ROUNDTOWN_SHOTS"))
            picture.SavePng(std::string(folder) + "/" + name + ".png");
    }

    /// The room's own units: not its sun or moon, which comes with every room.
    static int UnitsInTheRoom() {
        int count = 0;
        for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
            // Within the root at any depth, so carried things count too, and hidden ones as well.
            // Units kept elsewhere do not.
            const bool inRoom = unit && unit->Entity().IsWithin(GameObjectRoot::RootScene());
            if (inRoom && unit->assetId != AssetId::kSunMoon) ++count;
        }
        return count;
    }

    /// The room file without the ids, which are new at every save.
    static std::vector<Json> SavedWithoutIds(const std::string& room) {
        std::vector<Json> rows;
        for (const std::string& line : files::ReadLines(SaveFolder() + '/' + room + ".txt")) {
            // Rows keep the order of the file, so two saves are equal only if they list the same
            // things in the same order.
            Json& row = rows.emplace_back(Json::parse(line));
            for (const char* id : {"instanceID", "parentPlatInstanceID", "changeGameID", "targetGameID", "AllPlat"}) {
                row.erase(id);
            }
        }
        return rows;
    }

    static bool FindLoadingView() {
        for (const Ref<Object>& object : Scene::Current().Root().Children()) {
            if (object->GetComponent<LoadingComponent>()) return true;
        }
        return false;
    }

    Window window{{.size = {1334, 750}, .offscreen = true}};
};

TEST_F(RoomPlayTest, EveryShippedRoomOpensAndItsBackButtonLeavesAndSavesIt) {
    PlayToTheMap();
    ASSERT_TRUE(SceneManager::Inst);
    if (SceneManager::Inst->dict.empty()) GTEST_SKIP() << "no room is shipped";
    for (const auto& [room, definition] : SceneManager::Inst->dict) {
        // The room definitions also hold the theatre's stage sets, which are no rooms.
        if (std::ranges::find(TheaterCurtain::kSetKeys, room) != TheaterCurtain::kSetKeys.end()) continue;
        ASSERT_TRUE(Enter(room)) << room;
        EXPECT_EQ(Camera::Main(), CameraComponent::Inst->camera) << room;
        // Half the height in world units: 7.5 units on 750 pixels make 100 pixels to the unit.
        EXPECT_EQ(Camera::Main()->orthographicSize, 3.75f);
        const Bounds back = Placement::Of(Named("back")).ScreenBounds();
        EXPECT_NEAR(back.Size().x, kButtonPixels * Canvas::Scale(), 1) << "a child's finger finds it";
        EXPECT_TRUE(IsShown("back"));
        // Kept for after the visit: the saved file must have one row for each of these, and the
        // second visit must build as many.
        const int units = UnitsInTheRoom();
        // The sun or moon travels along the room more slowly than the room pans, at the height the walls give it; on
        // a slope it sinks towards the foot.
        const BackgroundComponent& walls = *BackgroundComponent::Inst;
        const SunMoonComponent& sun = *SceneManager::Inst->unitSunMoon->GetComponent<SunMoonComponent>();
        // One test covers both kinds of room: only the slope's walls are a SkiBackgroundComponent,
        // and elsewhere the sun's two heights are the same.
        const bool slope = dynamic_cast<const SkiBackgroundComponent*>(&walls) != nullptr;
        const float leftHeight = slope ? SkiBackgroundComponent::kSunHighest : walls.sunY;
        const float rightHeight = slope ? SkiBackgroundComponent::kSunLowest : walls.sunY;
        EXPECT_TRUE(Near(sun.Pos(), {walls.sunMinX, leftHeight, 0})) << room;
        Shot("room-" + room + "-left");
        // The room moves left to show its right end, so its minX goes with the sun's sunMaxX.
        WolrdMoveComponent::Inst->SetPos({WolrdMoveComponent::Inst->minX, 0, 0});
        RunFrames();
        EXPECT_TRUE(Near(sun.Pos(), {walls.sunMaxX, rightHeight, 0})) << room;
        Shot("room-" + room + "-right");

        Leave();
        EXPECT_FALSE(Game::Manager<UIComponent>()->Get("UIRoom")) << "the panel went with the room";
        // The file from the first visit is the yardstick. The second visit loads it and, with
        // nothing touched, has to write the same rows again apart from the ids.
        const std::vector<Json> saved = SavedWithoutIds(room);
        EXPECT_EQ(int(saved.size()), units);
        ASSERT_TRUE(Enter(room));
        EXPECT_EQ(UnitsInTheRoom(), units);
        Leave();
        EXPECT_EQ(SavedWithoutIds(room), saved) << room << " changed on a visit without a touch";
    }
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(RoomPlayTest, ACharacterComesBackAfterARestartWithItsClothesItsHairAndWhatItHoldsInItsHand) {
    constexpr std::int64_t kDoctor = 100000, kBobHair = 100101, kCupBlue = 10109;
    constexpr int kRobe = 114;  ///< A place of the dress table.
    constexpr std::int64_t kCrown = 104002, kStarGlasses = 104204;
    constexpr Color kGreenHair{0.2f, 0.8f, 0.4f, 1};
    PlayToTheMap();
    if (!SceneManager::Inst->dict.contains("home")) GTEST_SKIP() << "the home is not shipped";
    ASSERT_TRUE(Enter("home"));
    // As the drawer lets one go onto the floor, the salon changes its hair and a drop gives it a cup.
    Unit& doctor = *UnitManager::Inst->GetUnitByAsset(kDoctor);
    doctor.Entity().SetActive(true);
    doctor.Entity().SetParent(GameObjectRoot::RootScene());
    // SetPosition takes a world point, so the place in the room, 9 along and 3 below its origin,
    // is converted first. The same numbers are expected after the restart.
    doctor.SetPosition(GameObjectRoot::RootScene().TransformPoint({9, -3, 0}));
    PlayerComponent& rig = *doctor.GetComponent<PlayerComponent>();
    rig.ChangeHairSprite(kBobHair);
    rig.ChangeHairColor(kGreenHair);
    Unit& cup = *UnitManager::Inst->GetUnitByAsset(kCupBlue);
    // The cup leaves its old surface before the hand takes it, so that no two surfaces hold it at
    // once.
    cup.Entity().Parent()->GetComponent<PlatformComponent>()->Remove(cup);
    rig.SetDrag(Hand::kLeft);
    doctor.GetComponent<HandComponent>()->AddToPlatform(cup, Hand::kLeft);
    // It is dressed as a drop dresses it: a robe, a crown, glasses, and its own face mask taken off.
    ReplacementClothingComponent& clothes = *doctor.GetComponent<ReplacementClothingComponent>();
    DressConfigComponent& table = *Game::Manager<DressConfigComponent>();
    // The robe is known by its place in the table, 114, while UpdateTo takes the Id of that row.
    // The place is what is read back later as dressIndex.
    clothes.UpdateTo(table[kRobe].Id, table.GetTextures(table[kRobe]));
    for (const std::int64_t worn : {kCrown, kStarGlasses}) {
        // The item exists only to be worn: once its look is on the character it is removed, or it
        // would remain as a separate unit.
        const Ref<Unit> item = UnitManager::Inst->Create(worn);
        worn == kCrown ? clothes.SetHeadgear(*item) : clothes.SetBlinder(*item);
        UnitManager::Inst->Remove(*item);
    }
    clothes.ClearFaceMask();
    RunFrames();
    // Leaving saves the room, which is what the next start has to read.
    Leave();

    // From here on the references above belong to an engine that is gone, so the doctor, the cup
    // and the dress table are all fetched again.
    RestartEngine();
    Renderer::Start(window, Renderer::Pace::kOnRequest);
    PlayToTheMap();
    ASSERT_TRUE(Enter("home"));
    const Ref<Unit> back = UnitManager::Inst->GetUnitByAsset(kDoctor);
    ASSERT_TRUE(back);
    const HairComponent& hair = *back->GetComponent<HairComponent>();
    EXPECT_EQ(hair.hairID, kBobHair);
    EXPECT_EQ(hair.hairColor, kGreenHair);
    const HandComponent& hands = *back->GetComponent<HandComponent>();
    const Ref<Unit> held = UnitManager::Inst->GetUnitByAsset(kCupBlue);
    EXPECT_EQ(held->Entity().Parent(), Ref<Object>(hands.LeftHandPlat->Entity()));
    // Index 1 is the closed hand and 0 the open one, so the free right hand must not have closed
    // as well.
    EXPECT_EQ(hands.LeftHand->sprite, hands.AllHand[1]) << "the hand closes round it";
    EXPECT_EQ(hands.RightHand->sprite, hands.AllHand[0]);
    EXPECT_TRUE(Near(GameObjectRoot::RootScene().InverseTransformPoint(back->Position()), {9, -3, 0}));
    const ReplacementClothingComponent& dressed = *back->GetComponent<ReplacementClothingComponent>();
    EXPECT_EQ(dressed.dressIndex, kRobe);
    EXPECT_EQ(dressed.body->sprite,
              Game::Manager<DressConfigComponent>()->GetTextures((*Game::Manager<DressConfigComponent>())[kRobe]).body);
    EXPECT_EQ(dressed.leftHand->sprite, dressed.curveHand) << "the sleeve of the holding hand is curved";
    EXPECT_EQ(dressed.headgearID, kCrown);
    EXPECT_EQ(dressed.blinderID, kStarGlasses);
    // A mask taken off is kept as a value of its own, so that the doctor's own mask does not
    // return on loading.
    EXPECT_EQ(dressed.faceMaskID, ReplacementClothingComponent::kEmptied);
    EXPECT_TRUE(dressed.headgear->sprite && dressed.blinder->sprite && !dressed.faceMask->sprite);
    Leave();
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(RoomPlayTest, TheTitleMusicRestsInARoomAndComesBackOnlyIfThePlayerWantsIt) {
    PlayToTheMap();
    if (SceneManager::Inst->dict.empty()) GTEST_SKIP() << "no room is shipped";
    const std::string room = SceneManager::Inst->dict.begin()->first;
    const AudioSource& music = *LoadiongUI::TT->audio;
    // Both wishes are tried in one session. Inside the room the music is silent either way; back
    // on the map it plays only for the first.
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
    // The position in this list is taken as depth: a later canvas lies in front of an earlier one.
    for (const Ref<Canvas>& canvas : Canvas::Shown()) shown.push_back(canvas->Entity().Name());
    const auto panel = std::ranges::find(shown, "UIRoom"), picture = std::ranges::find(shown, "QuitRoom");
    // A missing name gives the end of the list. Without the panel the first comparison fails,
    // without the picture the second, so both have to be shown and in this order.
    EXPECT_TRUE(panel < picture && picture != shown.end()) << "the panel's button is hidden too";
    EXPECT_THAT(QuitRoomComponent::Inst->sps, testing::Contains(QuitRoomComponent::Inst->image->sprite));
}

TEST_F(RoomPlayTest, AFlickOnAnEmptyWallGlidesAndPlaytestPansToAUnitFarAlongTheRoomToTapIt) {
    PlayToTheMap();
    if (!SceneManager::Inst->dict.contains("home")) GTEST_SKIP() << "the home is not shipped";
    // Started without Enter, because the touch switch has to be checked between the frames of the
    // loading.
    LoadScene::Inst().Run("home");
    // Nothing the finger does reaches the room's things before they are all there.
    while (!WolrdMoveComponent::Inst) {
        EXPECT_EQ(TouchEvent::Inst->IsEnabled(), !FindLoadingView());
        RunFrames();
    }
    RunSeconds(1);
    ASSERT_TRUE(TouchEvent::Inst->IsEnabled());
    const Ref<Camera> camera = Camera::Main();
    const auto roomX = [] { return GameObjectRoot::RootScene().Position().x; };

    // High on the wall, between the pictures: a finger there presses nothing.
    const Vec2 wall(900, 700);
    // The colliders that a touch there would press. There must be none, or the finger would take a
    // thing instead of moving the room.
    std::vector<Ref<Collider2D>> pressed = TouchEvent::CreateCheckList(camera->ScreenToWorld(wall), nullptr);
    ASSERT_TRUE(pressed.empty()) << pressed.front()->Entity().Name();
    const float start = roomX();
    input::feed::FingerDown(0, wall);
    RunFrames();
    for (int step = 1; step <= 5; ++step) {
        input::feed::FingerMove(0, wall - Vec2(30.0f * step, 0));
        // The fifth move gets no frame of its own before the finger lifts. Four moves of 30 pixels
        // are followed, 120 pixels, which at 100 pixels to the unit is the 1.2 expected below.
        if (step < 5) RunFrames();
    }
    input::feed::FingerUp(0);
    RunFrames();
    const float lifted = roomX();
    EXPECT_NEAR(lifted - start, -1.2f, 0.01f) << "the room followed the finger";
    RunSeconds(3);
    // Three seconds are enough for the glide to carry the room more than one unit further and come
    // to rest.
    EXPECT_LT(roomX(), lifted - 1) << "and glided on";
    EXPECT_EQ(WolrdMoveComponent::Inst->speed, Vec3(0));

    // The thing furthest right that takes a tap.
    Ref<Unit> far;
    for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
        const Ref<NamedReferences> parts = unit->GetComponent<NamedReferences>();
        if (!parts || !parts->ContainsKey("drag") || !parts->Get<Object>("drag")->GetComponent<ObjectStateComponent>())
            continue;
        if (!far || unit->Position().x > far->Position().x) far = unit;
    }
    ASSERT_TRUE(far);
    // 1334 is the window's width, so the player has to pan before it can tap.
    ASSERT_GT(camera->WorldToScreen(far->Position()).x, 1334) << "off the screen to begin with";
    ObjectStateComponent& touch =
        *far->GetComponent<NamedReferences>()->Get<Object>("drag")->GetComponent<ObjectStateComponent>();
    int taps = 0, drags = 0;
    touch.Up.Subscribe(touch.Entity(), [&] { ++taps; });
    touch.DragBegin.Subscribe(touch.Entity(), [&] { ++drags; });
    // Relative to the room, so a pan leaves it alone: with the room moved 8 to the left, a unit at
    // 20 is at 12, and 12 - (-8) is 20 again.
    const Vec3 before = far->Position() - GameObjectRoot::RootScene().Position();

    std::ostringstream out, errors;
    Player player(*engine, out);
    std::istringstream script("tap " + std::to_string(far->assetId) + "\n");
    ASSERT_TRUE(player.Run(script, errors)) << errors.str();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(drags, 0) << "a tap, not a drag";
    const float shown = camera->WorldToScreen(far->Position()).x;
    EXPECT_TRUE(shown > 0 && shown < 1334) << shown;
    EXPECT_TRUE(Near(far->Position() - GameObjectRoot::RootScene().Position(), before)) << "the room moved, not it";
    EXPECT_EQ(WolrdMoveComponent::Inst->speed, Vec3(0)) << "panned by a steady finger, not a flick";

    // A command that fails makes Run return false, and the message names the script's line, the
    // command and the reason.
    std::istringstream nothing("tap 999999\n");
    EXPECT_FALSE(Player(*engine, out).Run(nothing, errors));
    EXPECT_THAT(errors.str(), testing::HasSubstr("line 1: tap 999999: no unit of 999999"));
    Leave();
}

}  // namespace
}  // namespace rt
