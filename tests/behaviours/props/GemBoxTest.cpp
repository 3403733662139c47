/*
 * Checks a box that takes one gem of each colour and, once it holds all three, gives way to two
 * treasures. Most tests move a gem by hand and send the end of a drag through the synthesis
 * action, whose result tells whether the drop was taken or is left to be laid down as usual. A gem
 * in its slot is a child of the box, so it moves and disappears with it, and taking it out means
 * giving it another parent.
 */
#include "../../functions/interpreters/PairTest.h"
#include "behaviours/props/GemBoxFunction.h"
#include "behaviours/props/GemstoneFunction.h"
#include "framework/units/GameObjectRoot.h"
#include "functions/synthesis/SynthesisAction.h"
#include "functions/synthesis/SynthesisManager.h"

namespace rt {
namespace {

// The two reds are separate assets of one colour, so that they can compete for one slot and still
// be looked up apart.
constexpr std::int64_t kBox = 2957, kGreen = 2958, kRed = 2959, kBlue = 2960, kOtherRed = 2961;
constexpr std::int64_t kRing = 2962;  ///< What a red gem dropped on the box would make, were combining asked first.

/// A gem box on the floor with its three slots, and gems of each colour lying about, let go as a finger does.
class GemBoxTest : public PairTest {
protected:
    GemBoxTest() {
        Object& box = Template(kBox, 0, {2, 1});
        AddSurface(box, "tray", {{-1, 0.6f}, {1, 1.2f}});
        GemBoxFunction& slots = box.AddComponent<GemBoxFunction>();
        // The order matters: markers are found by index, with green in slot 0 at x -0.6, red in
        // slot 1 in the middle and blue in slot 2 at 0.6.
        for (const float x : {-0.6f, 0.f, 0.6f}) {
            Object& marker = Object::Create("slot", box);
            marker.SetLocalPosition({x, 0.84f, 0});
            slots.Gem.push_back(marker);
        }
        for (const auto& [id, color] : {std::pair{kGreen, GemStonType::green},
                                        {kRed, GemStonType::red},
                                        {kBlue, GemStonType::blue},
                                        {kOtherRed, GemStonType::red}}) {
            Template(id, 0, {0.5f, 0.5f}).AddComponent<GemstoneFunction>().T_Color = color;
        }
        // None of these is placed by a test; their templates exist so that the box, or a
        // combination, could make them.
        for (const std::int64_t treasure : {GemBoxFunction::kFirstTreasure, GemBoxFunction::kSecondTreasure, kRing}) {
            Template(treasure);
        }
        Start({});
        Game::Scene().AddComponent<SynthesisManager>();
        action = Game::Scene().AddComponent<SynthesisAction>();
        box_ = Place(kBox, {0, 0, 0});
    }

    /// Picks the gem up where it lies and lets go of it at `at`.
    bool DropAt(std::int64_t gem, Vec3 at) {
        // The gem is looked up by asset id, so a test should have one live gem of that id when it
        // calls this.
        const Ref<Unit> unit = FirstLive(gem);
        unit->SetPosition(at);
        return action->OnExecute(*unit, InputState::kDragEnd);
    }
    Ref<Unit> FirstLive(std::int64_t id) const { return manager->GetUnitByAsset(id); }
    // Read from the placed box rather than its template, and in room coordinates, so it can be
    // compared directly with a gem's position.
    Vec3 Slot(std::size_t i) const { return box_->GetComponent<GemBoxFunction>()->Gem.at(i)->Position(); }

    Ref<SynthesisAction> action;
    Ref<Unit> box_;
};

TEST_F(GemBoxTest, EachColourTakesItsOwnSlotAndATakenSlotLeavesTheGemWhereItLanded) {
    // Out of reach: the box is 2 wide and stands at the origin, so it ends at x 1.
    for (const std::int64_t id : {kRed, kOtherRed, kGreen}) Place(id, {5, 0, 0});
    struct Drop {
        std::int64_t gem;
        std::size_t slot;
    };
    // Both gems are let go at the same point, yet red goes to x 0 and green to x -0.6: the colour
    // picks the slot, not the nearest marker.
    for (const Drop drop : {Drop{kRed, 1}, Drop{kGreen, 0}}) {
        EXPECT_TRUE(DropAt(drop.gem, {0.2f, 0.3f, 0})) << drop.gem;
        EXPECT_TRUE(Near(FirstLive(drop.gem)->Position(), Slot(drop.slot))) << drop.gem;
        EXPECT_TRUE(FirstLive(drop.gem)->Entity().IsWithin(box_->Entity())) << "it goes with the box";
    }

    EXPECT_TRUE(DropAt(kOtherRed, {0.4f, 0.3f, 0})) << "the drop is taken, but the slot is not";
    EXPECT_TRUE(Near(FirstLive(kOtherRed)->Position(), {0.4f, 0.3f, 0}));
    EXPECT_FALSE(FirstLive(kOtherRed)->Entity().IsWithin(box_->Entity()));
    // The refused gem must not be marked as being in a box, nor does a third gem open the box
    // while blue is missing.
    EXPECT_FALSE(FirstLive(kOtherRed)->GetComponent<GemstoneFunction>()->HadFather);
    EXPECT_TRUE(IsLive(box_->Entity()));

    EXPECT_FALSE(DropAt(kGreen, {5, 0, 0})) << "away from the box a gem is laid down as anything else";
}

TEST_F(GemBoxTest, AGemTakenOutAgainFreesItsSlotAndTheBoxOpensOnlyWithAllThreeInside) {
    for (const std::int64_t id : {kRed, kGreen, kBlue, kOtherRed}) Place(id, {5, 0, 0});
    EXPECT_TRUE(DropAt(kRed, {0, 0.3f, 0}));
    EXPECT_TRUE(DropAt(kGreen, {0, 0.3f, 0}));
    // Kept so that this very gem can be checked after the box has gone.
    const Ref<Unit> red = FirstLive(kRed);
    // Nothing tells the box about this: the gem just gets another parent, and the slot must still
    // count as free afterwards.
    red->Entity().SetParent(GameObjectRoot::RootScene());
    EXPECT_FALSE(DropAt(kRed, {5, 0, 0})) << "taken out and laid down away from the box";

    EXPECT_TRUE(DropAt(kBlue, {0, 0.3f, 0}));
    EXPECT_TRUE(IsLive(box_->Entity())) << "the red slot is empty again";
    EXPECT_TRUE(DropAt(kOtherRed, {0, 0.3f, 0})) << "another red gem takes the free slot";
    EXPECT_FALSE(IsLive(box_->Entity()));
    EXPECT_TRUE(IsLive(red->Entity())) << "the gem that was taken out stays in the room";
    EXPECT_EQ(CountLive(GemBoxFunction::kFirstTreasure), 1);
}

TEST_F(GemBoxTest, TheThirdColourRemovesTheBoxAndLeavesBothTreasuresWhereItStood) {
    // Fetched now because the box is gone by the time the treasures' parent is compared with it.
    const Ref<Object> room = box_->Entity().Parent();
    // Moved away from the origin, so that treasures left at a default position would not pass for
    // ones left where the box stood. The drops below are 0.3 above its new foot, as in the other
    // tests.
    box_->SetPosition({1, 0.5f, 0});
    for (const std::int64_t id : {kRed, kGreen, kBlue}) Place(id, {5, 0, 0});
    EXPECT_TRUE(DropAt(kRed, {1, 0.8f, 0}));
    EXPECT_TRUE(DropAt(kBlue, {1, 0.8f, 0}));
    // Two colours make nothing yet. Green comes last here and red in the test before, so no colour
    // has to be the final one.
    EXPECT_EQ(CountLive(GemBoxFunction::kFirstTreasure), 0);
    EXPECT_TRUE(DropAt(kGreen, {1, 0.8f, 0}));

    EXPECT_FALSE(IsLive(box_->Entity()));
    for (const std::int64_t gem : {kRed, kGreen, kBlue}) EXPECT_EQ(CountLive(gem), 0) << "the gems go with the box";
    for (const std::int64_t treasure : {GemBoxFunction::kFirstTreasure, GemBoxFunction::kSecondTreasure}) {
        ASSERT_EQ(CountLive(treasure), 1) << treasure;
        const Ref<Unit> made = FirstLive(treasure);
        EXPECT_TRUE(Near(made->Position(), {1, 0.5f, 0})) << treasure;
        EXPECT_EQ(made->Entity().Parent(), room) << treasure;
    }
}

TEST_F(GemBoxTest, AGemInABoxTakesItsSlotByItselfAsARestoredRoomLeavesIt) {
    const Ref<Unit> blue = Place(kBlue, {5, 0, 0});
    // No drop is sent: the gem only becomes a child of the box's tray, and within one frame it has
    // to find its slot and register with the box.
    blue->Entity().SetParent(SurfaceOf(*box_).Entity());
    RunFrames(1);
    EXPECT_TRUE(blue->GetComponent<GemstoneFunction>()->HadFather);
    EXPECT_TRUE(Near(blue->Position(), Slot(2)));
    EXPECT_EQ(box_->GetComponent<GemBoxFunction>()->blue, Ref(blue->Entity()));
}

TEST_F(GemBoxTest, TheBoxTakesAGemBeforeAnyCombinationIsTried) {
    // Without this row the test would prove nothing, since no ring could be made anyway. With it,
    // red and the box do have a combination, and the gem must still end up in its slot with the
    // box left standing.
    SynthesisManager::Inst->Build({[] {
                                      SynthesisConfig row;
                                      row.unitA = static_cast<int>(kRed);
                                      row.unitB = static_cast<int>(kBox);
                                      row.result = static_cast<int>(kRing);
                                      return row;
                                  }()},
                                  {});
    Place(kRed, {5, 0, 0});
    EXPECT_TRUE(DropAt(kRed, {0, 0.3f, 0}));
    EXPECT_EQ(CountLive(kRing), 0);
    EXPECT_TRUE(IsLive(box_->Entity()));
    EXPECT_TRUE(Near(FirstLive(kRed)->Position(), Slot(1)));
}

}  // namespace
}  // namespace rt
