#include <gmock/gmock.h>

#include <string>

#include "behaviours/props/ChristmasTree.h"
#include "behaviours/props/ChristmasTreeBtn.h"
#include "behaviours/props/GemBoxFunction.h"
#include "behaviours/props/GemstoneFunction.h"
#include "engine/anim/SkeletonAnimation.h"
#include "framework/units/UnitManager.h"
#include "play/ShippedRoomTest.h"

namespace rt {
namespace {

// The home's tree and its switch, and the shop's gem box with its gems, as shipped.
constexpr std::int64_t kTree = ChristmasTree::kAssetId, kSwitch = 3634, kCactus = 10213;
constexpr std::int64_t kBox = 2957, kGreen = 2958, kRed = 2959, kBlue = 2960;
constexpr std::int64_t kCrown = GemBoxFunction::kFirstTreasure, kNecklace = GemBoxFunction::kSecondTreasure;

/// The living room's Christmas tree, lit and darkened by a finger on its switch.
class TreePlayTest : public ShippedRoomTest {
protected:
    TreePlayTest() : ShippedRoomTest("home") {}

    /// The cactus on the sill lies just above the switch: a tap on it brings the switch into view.
    void PressSwitch() {
        Play("tap " + std::to_string(kCactus) + "\nwait 0.3\n");
        Play("down " + At(Middle(Part(kSwitch, "openBtn"))) + "\nup\nwait 0.3\n");
    }
    static bool IsLit() {
        const bool glows = Part(kSwitch, "openLight").IsActiveSelf();
        const Ref<SkeletonAnimation> lights = Live(kTree).GetComponent<ChristmasTree>()->tree;
        const std::shared_ptr<TrackEntry> shown = lights->Current(0);
        const bool on = shown && shown->name == ChristmasTree::kLightsOn;
        EXPECT_EQ(glows, on) << "the switch glows while the tree is lit";
        return on;
    }
};

TEST_F(TreePlayTest, TheSwitchLightsAndDarkensTheTreeAndEveryVisitBeginsDark) {
    Open();
    EXPECT_FALSE(IsLit());
    Shot("tree-dark");
    PressSwitch();
    EXPECT_TRUE(IsLit());
    Play("wait 1.5\n");
    const std::shared_ptr<TrackEntry> twinkle = Live(kTree).GetComponent<ChristmasTree>()->tree->Current(1);
    ASSERT_TRUE(twinkle);
    EXPECT_EQ(twinkle->name, ChristmasTree::kLit);
    EXPECT_TRUE(twinkle->loop);
    Shot("tree-lit");

    // A tap on the tree sways its branches, lights and all, and they come to rest again.
    Play("tap " + std::to_string(kTree) + "\nwait 0.1\n");
    EXPECT_NE(Part(kTree, "branches").LocalEulerAngles().z, 0);
    Play("wait 2\n");
    EXPECT_NEAR(Part(kTree, "branches").LocalEulerAngles().z, 0, 0.01f);
    EXPECT_TRUE(IsLit());
    PressSwitch();
    EXPECT_FALSE(IsLit());
    EXPECT_EQ(Live(kTree).GetComponent<ChristmasTree>()->tree->Current(0)->name, ChristmasTree::kLightsOff);

    // Left lit, the tree is dark on the next visit and after a restart, and the switch still works.
    PressSwitch();
    Play("leave\nenter home\n");
    EXPECT_FALSE(IsLit());
    PressSwitch();
    EXPECT_TRUE(IsLit());
    Restart();
    EXPECT_FALSE(IsLit());
    PressSwitch();
    EXPECT_TRUE(IsLit());
}

/// The shop's gem box, filled one gem at a time by a finger.
class GemsPlayTest : public ShippedRoomTest {
protected:
    GemsPlayTest() : ShippedRoomTest("shop") {}

    void PutIn(std::int64_t gem) {
        Play("drag " + std::to_string(gem) + " to " + std::to_string(kBox) + "\nwait 0.3\n");
    }
    static bool InBox(std::int64_t gem) {
        return Live(gem).GetComponent<GemstoneFunction>()->HadFather && HolderOf(gem) == kBox;
    }
    static int Count(std::int64_t id) {
        int count = 0;
        for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) count += unit_parts::TemplateIdOf(*unit) == id;
        return count;
    }
};

TEST_F(GemsPlayTest, ThreeGemsTurnTheBoxIntoACrownAndANecklaceThatStay) {
    Open();
    Shot("gems-before");
    PutIn(kGreen);
    PutIn(kRed);
    EXPECT_TRUE(InBox(kGreen));
    EXPECT_TRUE(InBox(kRed));
    EXPECT_FALSE(InBox(kBlue));

    // What is in the box stays there across a visit, and the last gem still opens it.
    Play("leave\nenter shop\n");
    EXPECT_TRUE(InBox(kGreen));
    EXPECT_TRUE(InBox(kRed));
    Shot("gems-two");
    PutIn(kBlue);
    EXPECT_EQ(Count(kBox), 0);
    for (const std::int64_t gem : {kGreen, kRed, kBlue}) EXPECT_EQ(Count(gem), 0) << gem;
    EXPECT_EQ(Count(kCrown), 1);
    EXPECT_EQ(Count(kNecklace), 1);
    Shot("gems-treasures");

    Restart();
    EXPECT_EQ(Count(kBox), 0);
    EXPECT_EQ(Count(kCrown), 1);
    EXPECT_EQ(Count(kNecklace), 1);
    Play("tap " + std::to_string(kCrown) + "\ntap " + std::to_string(kNecklace) + "\n");
}

}  // namespace
}  // namespace rt
