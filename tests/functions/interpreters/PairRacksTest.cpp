#include "PairTest.h"
#include "functions/devices/FunctionSuspension.h"

namespace rt {
namespace {

using namespace fixture;

constexpr std::int64_t kRack = 1900, kHat = 1901, kBag = 1902, kScarf = 1903, kShelf = 1904;
/// Heights of the touch boxes of the things that hang.
constexpr float kHatHeight = 0.6f, kBagHeight = 0.8f;

/// A rack with two hooks, and things that hang on it.
class PairRacksTest : public PairTest {
protected:
    PairRacksTest() {
        Object& rack = Template(kRack, 0, {3, 2});
        FunctionSuspension& hooks = rack.AddComponent<FunctionSuspension>();
        hooks.plat = Object::Create("hung", rack);
        hooks.mounts = {Object::Create("hook 0", rack), Object::Create("hook 1", rack)};
        hooks.mounts[0]->SetLocalPosition({-1, 2, 0});
        hooks.mounts[1]->SetLocalPosition({1, 2, 0});
        Template(kHat, 0, {0.6f, kHatHeight});
        Template(kBag, 0, {0.6f, kBagHeight});
        Template(kScarf, 0, {0.6f, 0.5f});
        AddSurface(Template(kShelf), "board", {{-1, 1}, {1, 1.4f}});
        Start({Row(kRack, "48", "0", "0"), Row(kHat, "59", "0", "0"), Row(kBag, "59", "0", "0"),
               Row(kScarf, "59", "0", "0")});
    }

    static FunctionSuspension& HooksOf(const Object& rack) { return *rack.GetComponent<FunctionSuspension>(); }
};

TEST_F(PairRacksTest, ThingsDroppedOnARackHangFromItsHooksInTurnUntilEveryHookIsTaken) {
    Object& rack = PlaceWithCases(kRack, {10, 0, 0}).Entity();
    Object& hat = PlaceWithCases(kHat, {9, 3, 0}).Entity();
    Object& bag = PlaceWithCases(kBag, {11, 3, 0}).Entity();
    Object& scarf = PlaceWithCases(kScarf, {12, 3, 0}).Entity();
    Object& hung = *HooksOf(rack).plat;

    ASSERT_TRUE(Hover(hat, rack));
    EXPECT_EQ(hung.ChildCount(), 0) << "only a drop hangs it";
    DropOn(hat, rack);
    EXPECT_EQ(hat.Parent(), Ref(hung));
    EXPECT_TRUE(Near(hat.Position(), {9, 2 - kHatHeight, 0})) << "its top at the first hook";
    DropOn(bag, rack);
    EXPECT_TRUE(Near(bag.Position(), {11, 2 - kBagHeight, 0}));
    EXPECT_TRUE(Near(hat.Position(), {9, 2 - kHatHeight, 0}));
    EXPECT_TRUE(FunctionRule::LayDownState(Case::kHangOnRack)) << "the drop leaves it hanging";

    // With no hook left, it is laid down as if the rack were not there: on the shelf below, not in the air.
    const Object& board = SurfaceOf(Place(kShelf, {12, 0, 0})).Entity();
    DropOn(scarf, rack);
    RunSeconds(0.5f);
    EXPECT_EQ(hung.ChildCount(), 2);
    EXPECT_EQ(scarf.Parent(), Ref(board));

    // Taking the first one away moves the second up to the first hook at the next hanging.
    hat.SetParent(GameObjectRoot::RootScene());
    DropOn(scarf, rack);
    EXPECT_TRUE(Near(bag.Position(), {9, 2 - kBagHeight, 0}));
    EXPECT_TRUE(Near(scarf.Position(), {11, 2 - 0.5f, 0}));
}

}  // namespace
}  // namespace rt
