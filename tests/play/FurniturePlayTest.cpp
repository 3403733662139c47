#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "app/playtest/Player.h"
#include "engine/os/Window.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "interaction/characters/BodyParts.h"
#include "interaction/characters/FootComponent.h"
#include "interaction/characters/HandComponent.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "play/PlayTest.h"

namespace rt {
namespace {

// The home as shipped.
constexpr std::int64_t kGranny = 100035, kBoy = 100006, kToddler = 100032;
constexpr std::int64_t kTeddy = 10211, kToothbrush = 11139, kCushion = 10112;
constexpr std::int64_t kDiningTable = 11036, kStepStool = 11037;
constexpr std::int64_t kBed = 11014, kCot = 11038, kChair = 11035, kBath = 11029, kSofaBed = 1467, kSofaBedPart = 1468;

/// The shipped home, played through `playtest`'s commands. With ROUNDTOWN_SHOTS set, the script saves pictures there.
class FurniturePlayTest : public PlayTest {
protected:
    FurniturePlayTest() { Renderer::Start(window, Renderer::Pace::kOnRequest); }
    ~FurniturePlayTest() override { engine.reset(); }

    void Play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, errors;
        Player player(*engine, out);
        EXPECT_TRUE(player.Run(in, errors)) << errors.str();
    }
    static std::string Shot(const std::string& name) {
        const char* folder = std::getenv("ROUNDTOWN_SHOTS");
        return folder ? std::string("shot ") + folder + "/" + name + ".png\n" : "";
    }
    static std::string Drag(std::int64_t what, std::int64_t to) {
        return "drag " + std::to_string(what) + " to " + std::to_string(to) + "\n";
    }
    /// Gives the thing to the character's left hand, letting it go with its foot a little below the hand's middle.
    static std::string IntoLeftHand(std::int64_t what, std::int64_t character) {
        for (const Ref<Collider2D>& part : Live(character).Entity().GetComponentsInChildren<Collider2D>()) {
            if (part->Entity().Tag() != BodyPart::kLeftHand) continue;
            const Vec2 screen = Camera::Main()->WorldToScreen({part->WorldBounds().Center() - Vec2(0, 0.1f), 0});
            return "drag " + std::to_string(what) + " to " + std::to_string(static_cast<int>(screen.x)) + " " +
                   std::to_string(static_cast<int>(screen::Height() - screen.y)) + "\n";
        }
        throw std::runtime_error("no left hand");
    }
    static bool Holds(std::int64_t character, std::int64_t what) {
        return Live(what).Entity().IsWithin(Live(character).GetComponent<HandComponent>()->LeftHandPlat->Entity());
    }

    static Unit& Live(std::int64_t id) {
        const Ref<Unit> unit = UnitManager::Inst->GetUnitByAsset(id);
        if (!unit) throw std::runtime_error("no unit of " + std::to_string(id));
        return *unit;
    }
    static PlayerComponent& Rig(std::int64_t id) { return *Live(id).GetComponent<PlayerComponent>(); }
    /// The unit whose surface holds the character, or 0 when it stands in the room.
    static std::int64_t HolderOf(std::int64_t id) {
        const Ref<PlatformComponent> surface = Live(id).Entity().Parent()->GetComponent<PlatformComponent>();
        const Ref<Unit> owner = surface ? surface->Entity().GetComponentInParent<Unit>() : nullptr;
        return owner ? owner->assetId : 0;
    }
    /// The character lies asleep with its head to that side, in degrees anticlockwise.
    static void ExpectAsleep(std::int64_t id, float headTurn) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Rig(id).isSleep);
        EXPECT_EQ(Rig(id).NowState, PlayerComponent::kAsleep);
        EXPECT_NEAR(std::remainder(Live(id).Entity().EulerAngles().z - headTurn, 360.0f), 0, 0.5f);
    }
    static void ExpectSeated(std::int64_t id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Rig(id).NowState, PlayerComponent::kSeated);
        const FootComponent& feet = *Live(id).GetComponent<FootComponent>();
        EXPECT_EQ(feet.LeftFoot->sprite, feet.AllFoot[1]) << "its feet are the seated ones";
    }
    void ExpectAllStillThere() {
        EXPECT_TRUE(Holds(kToddler, kTeddy)) << "she sleeps with her teddy";
        EXPECT_TRUE(Holds(kBoy, kToothbrush)) << "he sits with his toothbrush";
        EXPECT_EQ(HolderOf(kToddler), kCot);
        ExpectAsleep(kToddler, -90);
        EXPECT_EQ(HolderOf(kGranny), kSofaBedPart);
        ExpectAsleep(kGranny, 90);
        EXPECT_EQ(HolderOf(kBoy), kChair);
        ExpectSeated(kBoy);
    }

    Window window{{.size = {1334, 750}, .offscreen = true}};
};

TEST_F(FurniturePlayTest, InTheHomeCharactersSitAndSleepByTouchAndStaySoAfterLeavingAndARestart) {
    Boot();
    Play("start\nenter home\n");

    // The children's bed is too small for a grown-up, and just right for the toddler.
    Play(Drag(kGranny, kCot));
    EXPECT_EQ(HolderOf(kGranny), 0) << "sent to the floor";
    EXPECT_FALSE(Rig(kGranny).isSleep);
    Play(IntoLeftHand(kTeddy, kToddler));
    ASSERT_TRUE(Holds(kToddler, kTeddy));
    Play(Drag(kToddler, kCot) + Shot("toddler-in-the-cot"));
    EXPECT_EQ(HolderOf(kToddler), kCot);
    ExpectAsleep(kToddler, -90);

    // The big bed takes nobody while a cushion lies in it. Without it the granny sleeps there; carried off again she
    // wakes, and a chair that is taken sends her away.
    Play(Drag(kCushion, kBed));
    ASSERT_EQ(HolderOf(kCushion), kBed);
    Play(Drag(kGranny, kBed));
    EXPECT_EQ(HolderOf(kGranny), 0);
    Play(Drag(kCushion, kCot));
    Play(Drag(kGranny, kBed));
    EXPECT_EQ(HolderOf(kGranny), kBed);
    ExpectAsleep(kGranny, 90);
    // The boy cannot stand on the table, but he may on the step stool; and he sits on a chair.
    Play(IntoLeftHand(kToothbrush, kBoy));
    ASSERT_TRUE(Holds(kBoy, kToothbrush));
    Play(Drag(kBoy, kDiningTable));
    EXPECT_EQ(HolderOf(kBoy), 0);
    Play(Drag(kBoy, kStepStool));
    EXPECT_EQ(HolderOf(kBoy), kStepStool);
    EXPECT_EQ(Rig(kBoy).NowState, PlayerComponent::kStanding);
    Play(Drag(kBoy, kChair));
    EXPECT_EQ(HolderOf(kBoy), kChair);
    ExpectSeated(kBoy);
    Play(Drag(kGranny, kChair));
    EXPECT_EQ(HolderOf(kGranny), 0);
    EXPECT_FALSE(Rig(kGranny).isSleep);
    EXPECT_EQ(Rig(kGranny).NowState, PlayerComponent::kStanding);
    EXPECT_NEAR(Live(kGranny).Entity().EulerAngles().z, 0, 0.5f) << "she stands upright";

    // In the bath she stands behind the tub's side; then the sofa bed unfolds for her at a tap.
    Play(Drag(kGranny, kBath) + Shot("granny-in-the-bath"));
    EXPECT_EQ(HolderOf(kGranny), kBath);
    EXPECT_EQ(Rig(kGranny).PlayCase, PlayerComponent::kSeatCase) << "the bath plays its song";
    Play("tap " + std::to_string(kSofaBed) + "\nwait 1\n");
    ASSERT_TRUE(Live(kSofaBedPart).Entity().IsActiveInHierarchy());
    Play(Drag(kGranny, kSofaBedPart) + Shot("home-sleepers"));
    ExpectAllStillThere();

    Play("leave\nenter home\n" + Shot("home-sleepers-again"));
    ExpectAllStillThere();

    Play("leave\n");
    RestartEngine();
    Renderer::Start(window, Renderer::Pace::kOnRequest);
    Boot();
    Play("start\nenter home\n");
    ExpectAllStillThere();
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

}  // namespace
}  // namespace rt
