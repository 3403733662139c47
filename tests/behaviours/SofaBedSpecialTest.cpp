/*
 * Drives one sofa through a full swap to its bed and back. The fixture gives both templates the
 * same swap component, and the test then calls OnTouch on the live sofa or bed and reads three
 * things: which object is active, which animation the sofa plays, and whether the sofa's own case
 * runs. The steps form one sequence, so each relies on the state the step before it left.
 */
#include <gmock/gmock.h>

#include "behaviours/props/SofaBedSpecial.h"
#include "functions/interpreters/OwnCaseTest.h"

namespace rt {
namespace {

constexpr std::int64_t kSofa = 1467, kBed = 1468;
// Compared with the bed's local position, so it is an offset from the sofa, which is the bed's
// parent.
constexpr Vec3 kBedFromSofa{0.01f, -0.29f, 0.02f};

/// A sofa and its bed, each with the swap on its touch collider and a furniture case, so that each has its function
/// state; the sofa plays the swap's animations.
class SofaBedSpecialTest : public OwnCaseTest {
protected:
    SofaBedSpecialTest() {
        // Both templates carry the same two ids and differ in isSofa, which tells each copy of the
        // swap which side it is on.
        for (const std::int64_t id : {kSofa, kBed}) {
            Object& unitTemplate = Template(id);
            AddSurface(unitTemplate, id == kSofa ? "seat" : "bed", {{-0.5f, 0}, {0.5f, 0.5f}});
            SofaBedSpecial& swap = unitTemplate.AddComponent<SofaBedSpecial>();
            swap.sofaID = kSofa;
            swap.bedID = kBed;
            swap.isSofa = id == kSofa;
            swap.goTouchs = {unitTemplate.Find("drag")};
            // The bed gets no animations of its own, so even a touch on the bed has to be checked
            // by what the sofa plays.
            if (id == kSofa) Presentation(unitTemplate, 0, {"0-1", "1-0"});
        }
        Start({Row(kSofa, "373", "0", "0"), Row(kBed, "3101", "0", "0")});
    }

    static std::string Playing(const FunctionCompent& unit) {
        const Ref<SkeletonAnimation> skeleton =
            unit.GetComponent<FunctionSprite>()->Effect->GetComponent<SkeletonAnimation>();
        // A track with nothing on it gives an empty name, so a comparison fails instead of
        // dereferencing null.
        const std::shared_ptr<TrackEntry> entry = skeleton->Current(0);
        return entry ? entry->name : "";
    }
};

TEST_F(SofaBedSpecialTest, TheSofaMakesItsBedHiddenAndSwapsWithItWhileBothAreEmpty) {
    // The test places no bed itself: the one found two frames later was made by the sofa.
    FunctionCompent& sofa = PlaceWithCases(kSofa, {1, 0, 0});
    RunFrames(2);
    ASSERT_EQ(UnitsOf(kBed).size(), 1u);
    Unit& bed = *UnitsOf(kBed).front();
    EXPECT_FALSE(bed.Entity().IsActiveSelf());
    EXPECT_EQ(bed.Entity().Parent(), Ref<Object>(sofa.Entity()));

    SofaBedSpecial& swap = *sofa.GetComponent<SofaBedSpecial>();
    swap.OnTouch();
    EXPECT_EQ(Playing(sofa), "0-1");
    swap.OnTouch();  // ignored while it plays
    RunSeconds(1.1f);
    EXPECT_TRUE(bed.Entity().IsActiveSelf());
    EXPECT_TRUE(Near(bed.LocalPosition(), kBedFromSofa));
    EXPECT_TRUE(sofa.IsPlayingOwn());

    Unit& pillow = Place(fixture::kCup);
    // The pillow goes on the bed's surface, not the sofa's, so this covers the way back. Once it
    // is removed, the same touch goes through.
    SurfaceOf(bed).Add(pillow);
    bed.GetComponent<SofaBedSpecial>()->OnTouch();  // the bed answers for its sofa
    EXPECT_TRUE(bed.Entity().IsActiveSelf()) << "not with something on the bed";
    manager->Remove(pillow);

    bed.GetComponent<SofaBedSpecial>()->OnTouch();
    // No frame has run since the touch: the bed is hidden within the call, while the sofa's
    // closing animation still has to play.
    EXPECT_FALSE(bed.Entity().IsActiveSelf());
    EXPECT_EQ(Playing(sofa), "1-0");
    RunSeconds(1.1f);
    EXPECT_FALSE(sofa.IsPlayingOwn());
    EXPECT_TRUE(Part(sofa.Entity(), "sprite").IsActiveSelf());
}

}  // namespace
}  // namespace rt
