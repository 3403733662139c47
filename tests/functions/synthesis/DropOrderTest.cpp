/*
 * Drops a unit through SynthesisAction when there is nothing to combine it with, and checks both
 * the returned flag and where the unit ends up. The templates and their pair-case rows are in
 * place before the manager and the action are added. The test then makes the same drop twice,
 * first with nothing below and then over the doll.
 */
#include "../interpreters/PairTest.h"
#include "functions/synthesis/SynthesisAction.h"
#include "functions/synthesis/SynthesisManager.h"

namespace rt {
namespace {

constexpr std::int64_t kHat = 1800, kDoll = 1801;

/// A drop that no combination takes goes on to the dropped unit's pair case with the unit below it.
class DropOrderTest : public PairTest {
protected:
    DropOrderTest() {
        Template(kHat);
        Object& doll = Template(kDoll);
        Presentation(doll).HeadPosition = AddPart(doll, "head", {0, 2, 0});
        Start({Row(kHat, "5015", "0", "0"), Row(kDoll, "4014", "0", "0")});
        Game::Scene().AddComponent<SynthesisManager>();
        action = Game::Scene().AddComponent<SynthesisAction>();
    }

    bool Drop(Object& unit) { return action->OnExecute(*unit.GetComponent<Unit>(), InputState::kDragEnd); }

    Ref<SynthesisAction> action;
};

TEST_F(DropOrderTest, APairCaseWithTheUnitBelowDecidesWhetherTheDropIsConsumed) {
    Object& hat = PlaceWithCases(kHat, {-3, 0.5f, 0}).Entity();
    Object& doll = PlaceWithCases(kDoll, {3, 0, 0}).Entity();
    EXPECT_FALSE(Drop(hat)) << "nothing below: it is laid down as usual";
    EXPECT_TRUE(Near(hat.Position(), {-3, 0.5f, 0}));

    // Now at the doll's x and 0.5 above it. The head part is 2 above the doll's origin, so the hat
    // must end at y 2, not 0.5.
    hat.SetPosition({3, 0.5f, 0});
    EXPECT_TRUE(Drop(hat)) << "the hat is put on the doll's head, not laid down";
    EXPECT_TRUE(Near(hat.Position(), doll.Position() + Vec3(0, 2, 0)));
}

}  // namespace
}  // namespace rt
