#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/playtest/Player.h"
#include "behaviours/props/BeltGift.h"
#include "behaviours/props/BeltGiftBox.h"
#include "engine/anim/VideoPlayer.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/os/Window.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "framework/units/UnitManager.h"
#include "interaction/surfaces/UnitParts.h"
#include "interaction/touch/TouchEvent.h"
#include "play/PlayTest.h"

namespace rt {
namespace {

constexpr int kBelt = 13470;
/// Beside the belt; tapped, it brings the gifts' end of the shop into view.
constexpr int kWrappingTable = 13010;
/// The floor in front of the wrapping table, as `playtest` takes screen points.
constexpr const char* kFloorBesideTheBelt = "1000 690";
/// The stretch of the belt between the presents at its ends, in its local x.
constexpr float kOpenMiddle = 0.3f;

bool IsBox(int assetId) { return std::ranges::find(BeltGift::kBoxes, assetId) != BeltGift::kBoxes.end(); }

/// The shipped shop's gift belt, played through `playtest`'s commands. With ROUNDTOWN_SHOTS set, the script saves
/// pictures there.
class GiftBeltPlayTest : public PlayTest {
protected:
    GiftBeltPlayTest() { Renderer::Start(window, Renderer::Pace::kOnRequest); }
    ~GiftBeltPlayTest() override { engine.reset(); }

    /// Starts the game and goes to the gifts' end of the shop, where the belt stands.
    void Enter() {
        Boot();
        Play("start\nenter shop\ntap " + std::to_string(kWrappingTable) + "\nwait 0.5\n");
    }
    void Restart() {
        RestartEngine();
        Renderer::Start(window, Renderer::Pace::kOnRequest);
        Enter();
    }

    std::string Play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, errors;
        Player player(*engine, out);
        EXPECT_TRUE(player.Run(in, errors)) << errors.str();
        return out.str();
    }
    /// The units on show in the room.
    std::vector<nlohmann::json> Units() {
        std::vector<nlohmann::json> found;
        std::istringstream lines(Play("dump\n"));
        for (std::string line; std::getline(lines, line);) {
            nlohmann::json unit = nlohmann::json::parse(line);
            if (unit["active"] == true && unit["where"] == "room") found.push_back(std::move(unit));
        }
        return found;
    }
    /// The boxes on show, wherever they are.
    std::vector<nlohmann::json> Boxes() {
        std::vector<nlohmann::json> boxes = Units();
        std::erase_if(boxes, [](const nlohmann::json& unit) { return !IsBox(unit["assetID"]); });
        return boxes;
    }
    /// How many of each template ride on the belt, boxes left out.
    std::map<int, int> Riding() {
        std::map<int, int> riding;
        for (const nlohmann::json& unit : Units()) {
            if (unit["on"] == kBelt && !IsBox(unit["assetID"])) ++riding[unit["assetID"]];
        }
        return riding;
    }

    /// The finger on a part of the belt, as the player sees it.
    static std::string TapPart(const std::string& name) { return TapAt(BeltPart(name).Position()); }
    static Object& Belt() { return UnitManager::Inst->GetUnitByAsset(kBelt)->Entity(); }
    static Object& BeltPart(const std::string& name) { return *Belt().Find(name); }
    static bool Shown(const std::string& name) { return BeltPart(name).IsActiveInHierarchy(); }

    /// Screen pixels from the top left, as `playtest` takes them.
    static std::string At(Vec3 world) {
        const Vec2 point = Camera::Main()->WorldToScreen(world);
        return std::to_string(int(point.x)) + " " + std::to_string(int(float(screen::Height()) - point.y));
    }
    static std::string TapAt(Vec3 world) { return "down " + At(world) + "\nup\nwait 0.5\n"; }
    /// Where a finger finds the unit: the middle of its touch area, when nothing in front of it takes the touch there.
    static std::optional<Vec3> FingerOn(Unit& unit) {
        const Ref<Collider2D> drag = unit_parts::DragCollider(unit.Entity());
        const Vec3 middle(drag->WorldBounds().Center(), 0);
        std::vector<Ref<Collider2D>> candidates = TouchEvent::CreateCheckList(middle, nullptr);
        if (TouchEvent::GetCheck(candidates) != drag) return std::nullopt;
        return middle;
    }
    /// Waits until a box rides out in the open between the belt's ends, where a finger finds it.
    std::pair<Ref<Unit>, Vec3> RidingBox() {
        for (int wait = 0; wait < 200; ++wait) {
            for (const Ref<Object>& riding : BeltGiftBox::InnerSurface(Belt())->Children()) {
                const Ref<Unit> box = riding->GetComponent<BeltGiftBox>() ? riding->GetComponent<Unit>() : nullptr;
                if (!box || std::abs(riding->LocalPosition().x) > kOpenMiddle) continue;
                if (const std::optional<Vec3> point = FingerOn(*box)) return {box, *point};
            }
            Play("wait 0.1\n");
        }
        throw std::runtime_error("no box comes out on the belt");
    }

    /// Whether the burst of an opening box is playing its sound.
    static bool GiftOpensSounding() {
        for (const Ref<Object> object : Scene::Current().Root().Subtree()) {
            if (object->Name() != "gift-opens" || !object->IsActiveInHierarchy()) continue;
            if (object->GetComponent<AudioSource>()->IsPlaying()) return true;
        }
        return false;
    }

    static std::string Shot(const std::string& name) {
        const char* folder = std::getenv("ROUNDTOWN_SHOTS");
        return folder ? std::string("shot ") + folder + "/" + name + ".png\n" : "";
    }

    Window window{{.size = {1334, 750}, .offscreen = true}};
};

TEST_F(GiftBeltPlayTest, ThreeGiftsRideTheBeltOpenOnItOrBesideItAndStayThroughVisitsAndARestart) {
    Enter();
    Play(Shot("belt-open"));
    // The screen plays its loop; a tap stops it, and the next starts it again.
    VideoPlayer& screen = *BeltPart("video").GetComponent<VideoPlayer>();
    for (const bool playing : {true, false, true}) {
        EXPECT_EQ(screen.IsPlaying(), playing);
        EXPECT_EQ(screen.clip, resources::Load<VideoClip>("Picture/循环1"));
        Play(TapPart("touchVideo"));
    }
    Play(TapPart("touchVideo"));
    for (int gift = 0; gift < 3; ++gift) {
        EXPECT_TRUE(Shown("beltOpen")) << "gift " << gift;
        Play(TapPart("beltOpen"));
        EXPECT_TRUE(Belt().GetComponent<AudioSource>()->IsPlaying()) << "the button answers with a sound";
        Play("wait 1.5\n");
    }
    Play(Shot("belt-three-boxes"));
    EXPECT_EQ(screen.clip, resources::Load<VideoClip>("Picture/点击领取礼物")) << "it asks for a box to be tapped";
    Play("wait 1.1\n");
    EXPECT_EQ(screen.clip, resources::Load<VideoClip>("Picture/循环1"));
    EXPECT_TRUE(screen.IsPlaying());
    ASSERT_EQ(Boxes().size(), 3U);
    for (const nlohmann::json& box : Boxes()) EXPECT_EQ(box["on"], kBelt);
    EXPECT_TRUE(Riding().empty()) << "the gifts wait unseen in their boxes";
    EXPECT_FALSE(Shown("beltOpen"));
    EXPECT_FALSE(Shown("orderOpen"));
    EXPECT_TRUE(Shown("beltClose"));
    EXPECT_TRUE(Shown("orderClose"));
    Play(TapPart("beltClose"));
    EXPECT_EQ(Boxes().size(), 3U) << "the closed belt gives no more";

    // One box is opened where it rides, one is taken off to the floor first, and the last is tapped on the belt.
    const std::size_t inTheRoom = Units().size();
    Play(TapAt(RidingBox().second) + Shot("belt-opened-on-it"));
    ASSERT_EQ(Boxes().size(), 2U);
    EXPECT_TRUE(GiftOpensSounding()) << "the box bursts open with a sound of its own";
    const std::map<int, int> firstGift = Riding();
    EXPECT_FALSE(firstGift.empty()) << "what it held rides on the belt";

    const auto [taken, holdAt] = RidingBox();
    Play("down " + At(holdAt) + "\nmove " + At(holdAt + Vec3(0.1f, 0, 0)) + "\nwait 0.3\nmove " + kFloorBesideTheBelt +
         "\nwait 0.5\nup\nwait 1\n");
    ASSERT_TRUE(taken->Entity().IsActiveInHierarchy());
    ASSERT_FALSE(taken->Entity().GetComponentInParent<BeltGift>()) << "the box was taken off the belt";
    float floorX = 0;  // As the dump gives it, from the room's origin.
    for (const nlohmann::json& box : Boxes()) {
        if (box["on"] != kBelt) floorX = box["position"][0];
    }
    Play(TapAt(*FingerOn(*taken)) + Shot("belt-opened-beside-it"));
    ASSERT_EQ(Boxes().size(), 1U);
    EXPECT_EQ(Riding(), firstGift) << "the gift opened off the belt stays off it";
    const auto besideTheBelt = [&] {
        return std::ranges::count_if(Units(), [&](const nlohmann::json& unit) {
            return unit["on"] != kBelt && std::abs(float(unit["position"][0]) - floorX) < 0.01f;
        });
    };
    EXPECT_GT(besideTheBelt(), 0) << "it lies where the box was";

    Play(TapAt(RidingBox().second));
    EXPECT_TRUE(Boxes().empty());
    const std::size_t opened = Units().size();
    EXPECT_GE(opened, inTheRoom) << "every box held something";
    const std::map<int, int> riding = Riding();
    EXPECT_GT(riding.size(), firstGift.size());

    // What came out of the boxes is still there on the next visit; the belt has three gifts again.
    Play("leave\nenter shop\ntap " + std::to_string(kWrappingTable) + "\nwait 1\n" + Shot("belt-next-visit"));
    EXPECT_EQ(Units().size(), opened);
    EXPECT_EQ(Riding(), riding);
    EXPECT_GT(besideTheBelt(), 0);
    EXPECT_TRUE(Shown("beltOpen"));
    EXPECT_FALSE(Shown("beltClose"));

    // A box left unopened keeps its gift through a restart, and opens on it then.
    Play(TapPart("beltOpen") + "wait 1\nleave\n");
    Restart();
    ASSERT_EQ(Boxes().size(), 1U);
    EXPECT_EQ(Riding(), riding);
    Play(TapAt(RidingBox().second) + Shot("belt-after-restart"));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_GT(Units().size(), opened);
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
    EXPECT_EQ(CountLogged(log::Level::kError, "gift"), 0) << "every gift row names what the game has";
}

}  // namespace
}  // namespace rt
