/*
 * Follows a food from being held over an eating machine to coming out as its product. The fixture
 * places the machine and the spot, and each test brings its own food, moves it with Hover and
 * DropOn, and lets time run between checks. The machine's progress is read from its mouth, whose
 * picture is compared with those of the open, shut and done templates.
 */
#include "PairTest.h"
#include "interaction/drag/ObjectDragRealComponent.h"

namespace rt {
namespace {

using namespace fixture;

constexpr std::int64_t kMachine = 2100, kCarrot = 2101, kJuice = 2102, kPebble = 2103;
constexpr std::int64_t kSpot = 3894, kMouthOpen = 3895, kMouthShut = 3896, kMouthDone = 3898;

/// An eating machine with its mouth and effects, the spot beside it, and foods that it turns into something.
class PairEatingTest : public PairTest {
protected:
    PairEatingTest() {
        Object& machine = Template(kMachine);
        AddPart(machine, "EatSprite", {0, 1, 0}).AddComponent<SpriteRenderer>();
        for (const char* effect : {"EatEffect", "CreateEffect"}) {
            // Each effect gets a skeleton with a single one-second animation.
            AddPart(machine, effect).AddComponent<SkeletonAnimation>().skeleton =
                LoadAsset<SkeletonData>(R"({"animations": [{"name": "go", "seconds": 1}]})");
        }
        for (const std::int64_t id : {kCarrot, kJuice, kPebble, kSpot, kMouthOpen, kMouthShut, kMouthDone})
            Template(id);
        // A food's third field names its product: "2102" is the juice, and "none" leaves nothing
        // to come out.
        Start({Row(kMachine, "4111", "0", "0"), Row(kCarrot, "5112", "2102", "0"), Row(kPebble, "5112", "none", "0")});
        machine_ = PlaceWithCases(kMachine);
        // The product is expected to end up at this x, so moving the spot also moves the position
        // checked at the end of the first test.
        spot = Place(kSpot, {3, 0, 0}).Entity();
    }

    /// What the drag undoes when the food moves away.
    static Callback<> Act(Object& food) { return food.GetComponent<ObjectDragRealComponent>()->Act; }
    Ref<Sprite> Mouth() const { return PartRendererOf(machine_->Entity(), "EatSprite")->sprite; }

    Ref<FunctionCompent> machine_;
    Ref<Object> spot;
};

TEST_F(PairEatingTest, FoodHeldOverTheMachineTipsInAndDroppedIsEatenAndComesOutAsItsProduct) {
    Object& carrot = PlaceWithCases(kCarrot, {-2, 2, 0}).Entity();
    Hover(carrot, machine_->Entity());
    RunSeconds(0.3f);
    EXPECT_GT(carrot.LocalEulerAngles().z, 10) << "tipping toward the mouth";
    EXPECT_EQ(Mouth(), PictureOfTemplate(kMouthOpen));
    // Calling the stored callback takes the place of a real drag that leaves the machine.
    Act(carrot)();
    EXPECT_EQ(Mouth(), PictureOfTemplate(kMouthShut)) << "taken away, the mouth shuts";

    // This opens the mouth again after Act has shut it. A drop does not depend on it, as the
    // pebble is eaten without being held over first.
    Hover(carrot, machine_->Entity());
    DropOn(carrot, machine_->Entity());
    EXPECT_TRUE(PartOf(machine_->Entity(), "EatEffect")->IsActiveSelf());
    // Two looks at one slide: after 0.3 seconds the carrot is on its way, and by 0.55 it is gone
    // and the juice is there.
    RunSeconds(0.3f);
    EXPECT_GT(carrot.Position().x, -2) << "sliding into the mouth";
    RunSeconds(0.25f);
    EXPECT_FALSE(IsLive(carrot));
    ASSERT_EQ(CountLive(kJuice), 1);
    Object& juice = manager->GetUnitByAsset(kJuice)->Entity();
    // Sharing a parent is what makes the two sibling indices below comparable.
    EXPECT_EQ(juice.Parent(), machine_->Entity().Parent());
    EXPECT_GT(juice.SiblingIndex(), machine_->Entity().SiblingIndex());
    EXPECT_FALSE(spot->IsActiveSelf()) << "the product pops out where the spot was";
    EXPECT_EQ(Mouth(), PictureOfTemplate(kMouthDone));

    RunSeconds(0.6f);
    // The juice settles a quarter below the spot at {3, 0, 0}, and the spot is shown again by
    // then.
    EXPECT_TRUE(Near(juice.Position(), {3, -0.25f, 0}));
    EXPECT_TRUE(spot->IsActiveSelf());
}

TEST_F(PairEatingTest, FoodWithoutAProductIsEatenAll) {
    Object& pebble = PlaceWithCases(kPebble).Entity();
    DropOn(pebble, machine_->Entity());
    RunSeconds(0.6f);
    EXPECT_FALSE(IsLive(pebble));
    EXPECT_EQ(CountLive(kJuice), 0);
    EXPECT_EQ(Mouth(), PictureOfTemplate(kMouthDone));
}

}  // namespace
}  // namespace rt
