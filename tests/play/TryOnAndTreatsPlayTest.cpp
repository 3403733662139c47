/*
 * Drives whole rooms through a text script of touches and then checks the units that result. The
 * fixture boots the game on an off-screen window, and `Play` feeds each script to one lasting
 * `Player`. `Carry` turns world positions into the path of a finger and leaves the finger down, so
 * a test can look at a unit while it is held. `Up` ends the touch and gives the room time to
 * settle, and `Reenter` shows whether a result outlives leaving the room.
 */
#include <gmock/gmock.h>

#include <cmath>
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
#include "framework/units/UnitManager.h"
#include "functions/cases/FunctionCompent.h"
#include "interaction/characters/BodyParts.h"
#include "interaction/surfaces/UnitParts.h"
#include "play/PlayTest.h"

namespace rt {
namespace {

constexpr std::int64_t kHatHead = 14220, kTopHat = 14221;
constexpr std::int64_t kHoney = 12180, kCookieJar = 12181, kPlate = 12182, kCookie = 12168;
constexpr std::int64_t kGuitar = 11124, kGranny = 100035;

/// The shipped rooms, played by touch: hats tried on a display head, honey and a cookie jar at the restaurant, and a
/// guitar that plays in a character's hands. With ROUNDTOWN_SHOTS set, the script saves pictures there.
class TryOnAndTreatsPlayTest : public PlayTest {
protected:
    TryOnAndTreatsPlayTest() {
        Renderer::Start(window, Renderer::Pace::kOnRequest);
        Boot();
        Play("start\n");
    }
    ~TryOnAndTreatsPlayTest() override {
        // The player holds on to the engine, so it goes first. Both must go here: the window is a
        // member of this class and would otherwise be gone before the base class ended the engine.
        player.reset();
        engine.reset();
    }

    void Play(const std::string& script) {
        // Made once and kept, so a later script carries on where the last one stopped, even with a
        // finger still down.
        if (!player) player = std::make_unique<Player>(*engine, out);
        std::istringstream in(script);
        std::ostringstream errors;
        EXPECT_TRUE(player->Run(in, errors)) << errors.str();
    }
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("ROUNDTOWN_SHOTS"))
            Play(std::string("shot ") + folder + "/" + name + ".png\n");
    }
    // Gives a reference, so a missing unit has to throw. The message names the asset that the room
    // lacks.
    static Unit& First(std::int64_t asset) {
        const Ref<Unit> unit = UnitManager::Inst->GetUnitByAsset(asset);
        if (!unit) throw std::runtime_error("no unit of " + std::to_string(asset));
        return *unit;
    }
    static int Count(std::int64_t asset) {
        int count = 0;
        // Units that are inactive, themselves or through a parent, do not count.
        for (const Ref<Unit>& unit : UnitManager::Inst->GetAll())
            count += unit && unit->assetId == asset && unit->Entity().IsActiveInHierarchy();
        return count;
    }
    static Vec2 OnScreen(Vec3 world) {
        const Vec2 point = Camera::Main()->WorldToScreen(world);
        // The camera measures y from the bottom and the script from the top: on a screen 750 high,
        // y = 100 becomes 650.
        return {point.x, float(screen::Height()) - point.y};
    }
    static std::string Line(const char* command, Vec2 point) {
        // Fractions are cut off: "down" at (412.7, 303.2) gives "down 412 303".
        return std::string(command) + " " + std::to_string(int(point.x)) + " " + std::to_string(int(point.y)) + "\n";
    }
    /// A finger takes the unit by its middle and carries its foot that far from `anchor`, and holds it there; `Up`
    /// lets go.
    void Carry(Unit& unit, const Object& anchor, Vec3 offset) {
        Play("tap " + std::to_string(unit.assetId) + "\nwait 0.5\n");  // the room pans to it
        // Positions are read and projected only now, after the pan, because the same world point
        // falls elsewhere on the screen once the camera has moved.
        const Vec3 to = anchor.Position() + offset;
        const Vec3 middle(unit_parts::DragCollider(unit.Entity())->WorldBounds().Center(), 0);
        // The finger holds the middle, yet the foot has to arrive at `to`, so the finger ends as
        // far from `to` as the middle is from the foot. With the foot at (1, 0), the middle at (1,
        // 0.5) and `to` at (3, 2), it ends at (3, 2.5).
        const Vec2 from = OnScreen(middle), end = OnScreen(to + (middle - unit.Position()));
        std::string script = Line("down", from);
        constexpr int kSteps = 16;
        // Sixteen equal moves make a drag rather than a jump: a path of 160 pixels goes in moves
        // of 10, and the last lands on `end`.
        for (int step = 1; step <= kSteps; ++step) script += Line("move", from + (end - from) * (float(step) / kSteps));
        Play(script + "wait 0.3\n");
    }
    void Up() { Play("up\nwait 1.5\n"); }
    void Reenter(const std::string& room) { Play("leave\nenter " + room + "\n"); }

    std::ostringstream out;
    std::unique_ptr<Player> player;
    Window window{{.size = {1334, 750}, .offscreen = true}};
};

TEST_F(TryOnAndTreatsPlayTest, AHatLetGoOverTheDisplayHeadSitsOnItsCrownAndIsStillThereAfterReentering) {
    Play("enter salon\n");
    // Let go a little beside and above the crown, as a child would.
    Carry(First(kTopHat), *First(kHatHead).Entity().Find("crown"), {0.3f, 0.2f, 0});
    Up();
    Shot("hat-on-head");
    const auto onTheCrown = [] {
        const Vec3 hat = First(kTopHat).Position(), crown = First(kHatHead).Entity().Find("crown")->Position();
        // The hat is let go 0.3 aside and 0.2 above, far outside this tolerance, so the check
        // passes only if the hat moved onto the crown by itself. Both units are looked up at each
        // call, which lets the same check serve after the room is entered again.
        return std::abs(hat.x - crown.x) < 0.01f && std::abs(hat.y - crown.y) < 0.01f;
    };
    EXPECT_TRUE(onTheCrown());
    Reenter("salon");
    EXPECT_TRUE(onTheCrown());
}

TEST_F(TryOnAndTreatsPlayTest, TheHoneyPotLeansAndDripsOnlyWhileCarried) {
    Play("enter restaurant\n");
    Unit& honey = First(kHoney);
    // The pot is its own anchor, so the offset is counted from where it stands: 0.6 to the left
    // and 1.2 up.
    Carry(honey, honey.Entity(), {-0.6f, 1.2f, 0});
    Shot("honey-dripping");
    // A reference, so the checks below read the state as it is at that moment, first in the hand
    // and then after `Up`.
    const FunctionCompent& state = *honey.GetComponent<FunctionCompent>();
    EXPECT_EQ(state.RotateAngle(), 30);
    EXPECT_TRUE(state.IsDrippy);
    Up();
    EXPECT_EQ(state.RotateAngle(), 0);
}

TEST_F(TryOnAndTreatsPlayTest, TheCookieJarShakesOneCookieOntoAnEmptyPlateAndTheCookieStaysThere) {
    Play("enter restaurant\n");
    // The room may already hold cookies, so only the difference counts.
    const int before = Count(kCookie);
    Unit& plate = First(kPlate);
    Carry(First(kCookieJar), plate.Entity(), {0.5f, 0.3f, 0});
    Play("wait 2\n");
    Shot("cookie-on-plate");
    // Carried away and back over the full plate, the jar gives nothing more.
    Carry(First(kCookieJar), plate.Entity(), {0.5f, 0.3f, 0});
    Play("wait 2\n");
    Carry(First(kCookieJar), plate.Entity(), {2, 0.3f, 0});
    Up();
    EXPECT_EQ(Count(kCookie), before + 1);
    const auto onPlate = [] {
        int count = 0;
        for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
            // The search starts at the cookie's parent, since the cookie is a unit itself and the
            // question is what carries it.
            const Ref<Object> under = unit && unit->assetId == kCookie ? unit->Entity().Parent() : nullptr;
            const Ref<Unit> carrier = under ? under->GetComponentInParent<Unit>() : nullptr;
            count += carrier && carrier->assetId == kPlate;
        }
        return count;
    };
    EXPECT_EQ(onPlate(), 1);
    Reenter("restaurant");
    EXPECT_EQ(onPlate(), 1);
}

TEST_F(TryOnAndTreatsPlayTest, TheGuitarPlaysForAsLongAsAGrannyHoldsIt) {
    Play("enter home\n");
    Unit& guitar = First(kGuitar);
    Object* hand = nullptr;
    for (const Ref<Collider2D>& part : First(kGranny).Entity().GetComponentsInChildren<Collider2D>())
        if (part->Entity().Tag() == BodyPart::kRightHand) hand = &part->Entity();
    ASSERT_TRUE(hand);
    // The foot goes 0.3 below the hand, which puts the guitar's body over it.
    Carry(guitar, *hand, {0, -0.3f, 0});
    Up();
    Shot("guitar-held");
    ASSERT_EQ(guitar.Entity().Parent()->GetComponentInParent<Unit>()->assetId, kGranny) << "in her hand";
    const Ref<AudioSource> sound = guitar.GetComponent<AudioSource>();
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_TRUE(sound->IsLooping());
    // Two units to the side of the granny herself, not of her hand.
    Carry(guitar, First(kGranny).Entity(), {2, 0, 0});
    Up();
    EXPECT_FALSE(sound->IsPlaying()) << "taken from her, it stops";
}

}  // namespace
}  // namespace rt
