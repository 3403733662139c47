#include <gmock/gmock.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "app/playtest/Player.h"
#include "engine/core/Engine.h"
#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/FunctionCompent.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitParts.h"
#include "interaction/surfaces/UnitPlatformComponent.h"
#include "play/ShippedRoomTest.h"

namespace rt {
namespace {

// The garden's things, by their templates.
constexpr int kCampfire = 15207, kCoolBox = 15208, kSweetPotato = 15133, kIceBlock = 4068;

/// The shipped garden, played by touch: the picnic cool box beside the campfire freezes what is put on it, and the
/// lit fire melts the block again.
class CoolBoxPlayTest : public ShippedRoomTest {
protected:
    CoolBoxPlayTest() : ShippedRoomTest("garden") { Open(); }

    /// With ROUNDTOWN_SHOTS set, a picture of the screen there.
    static Unit& First(int asset) {
        const Ref<Unit> unit = UnitManager::Inst->GetUnitByAsset(asset);
        if (!unit) throw std::runtime_error("no unit of " + std::to_string(asset));
        return *unit;
    }
    /// Units of that template, and how many of them are shown.
    static int Count(int asset, bool shownOnly) {
        int count = 0;
        for (const Ref<Unit>& unit : UnitManager::Inst->GetAll())
            count += unit && unit->assetId == asset && (!shownOnly || unit->Entity().IsActiveInHierarchy());
        return count;
    }
    static Vec2 OnScreen(Vec3 world) {
        const Vec2 point = Camera::Main()->WorldToScreen(world);
        return {point.x, float(screen::Height()) - point.y};
    }
    static std::string Line(const char* command, Vec2 point) {
        return std::string(command) + " " + std::to_string(int(point.x)) + " " + std::to_string(int(point.y)) + "\n";
    }

    /// A finger takes the unit by its middle and lets it go with its foot that far above the lid of the cool box.
    void LetGoOverTheLid(Unit& unit, float above) {
        Play("tap " + std::to_string(kCoolBox) + "\n");  // the room pans to it
        const Vec3 middle(unit_parts::DragCollider(unit.Entity())->WorldBounds().Center(), 0);
        const Vec2 from = OnScreen(middle);
        const Vec3 lid = First(kCoolBox).GetComponent<UnitPlatformComponent>()->GetAll().front()->Entity().Position();
        const Vec2 to = OnScreen(lid + Vec3(0, above, 0) + (middle - unit.Position()));
        std::string script = Line("down", from);
        constexpr int kSteps = 16;
        for (int step = 1; step <= kSteps; ++step) script += Line("move", from + (to - from) * (float(step) / kSteps));
        Play(script + "wait 0.2\nup\n");
    }
};

TEST_F(CoolBoxPlayTest, ASweetPotatoLetGoOverTheCoolBoxFreezesStaysFrozenThroughARestartAndMeltsAtTheLitFire) {
    Shot("before");
    // Let go over the handle: a child does not aim for the lid's very top.
    LetGoOverTheLid(First(kSweetPotato), 0.55f);
    Play("wait 1\n");
    Shot("freezing");
    Play("wait 2\n");
    Shot("frozen");
    ASSERT_EQ(Count(kIceBlock, true), 1) << "a thing with no cases of its own freezes too";
    EXPECT_EQ(Count(kSweetPotato, true), 0);
    EXPECT_EQ(First(kIceBlock).Entity().Parent()->GetComponentInParent<Unit>()->assetId, kCoolBox) << "on the box";

    // Another thing put on the full box stands on its lid beside the block, not in front of the box.
    const float lid = First(kIceBlock).Position().y;
    Play("drag 12142 to " + std::to_string(kCoolBox) + "\nwait 3\n");
    EXPECT_EQ(Count(kIceBlock, true), 1);
    EXPECT_NEAR(First(12142).Position().y, lid, 0.05f) << "on the lid";

    Play("leave\nenter garden\n");
    EXPECT_EQ(Count(kIceBlock, false), 1) << "re-entering makes no new block";
    Restart();
    ASSERT_EQ(Count(kIceBlock, true), 1) << "still frozen after a restart";
    EXPECT_EQ(Count(kIceBlock, false), 1);
    EXPECT_EQ(Count(kSweetPotato, true), 0);

    Play("tap " + std::to_string(kCampfire) + "\nwait 0.5\n");
    ASSERT_TRUE(First(kCampfire).GetComponent<FunctionCompent>()->IsDrippy) << "the fire burns";
    Play("drag " + std::to_string(kIceBlock) + " to " + std::to_string(kCampfire) + "\nwait 0.5\n");
    Shot("melting");
    EXPECT_EQ(Count(kSweetPotato, true), 0) << "melting takes a second";
    Play("wait 1\n");
    Shot("melted");
    EXPECT_EQ(Count(kSweetPotato, true), 1) << "the sweet potato comes out";
    EXPECT_EQ(Count(kIceBlock, true), 0);
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

}  // namespace
}  // namespace rt
