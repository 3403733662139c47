/*
 * Checks that a unit is taken out of the room after its named animation has completed a set number
 * of times, and that the pool's reuse of it starts a new count. The fixture equips the template,
 * so the units placed from it carry the behaviours, and the test plays animations through one at a
 * time.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "behaviours/touch/BoOnceSke.h"
#include "behaviours/touch/BoPlayOnceSkeRemove.h"
#include "functions/FunctionTest.h"

namespace rt {
namespace {

using fixture::kCup;

/// A bubble that pops: its unit leaves the room once its animation has played through often enough.
class SkeletonRemovalTest : public SurfaceTest {
protected:
    SkeletonRemovalTest() {
        Object& bubble = TemplateOf(kCup);
        Object& look = Object::Create("look", bubble);
        SkeletonAnimation& skeleton = look.AddComponent<SkeletonAnimation>();
        skeleton.skeleton = fixture::LoadAsset<SkeletonData>(
            R"({"animations": [{"name": "pop", "seconds": 0.4}, {"name": "wobble", "seconds": 0.4}]})");
        BoOnceSke& once = bubble.AddComponent<BoOnceSke>();
        once.ske = skeleton;
        once.skeName = "pop";
        BoPlayOnceSkeRemove& remover = bubble.AddComponent<BoPlayOnceSkeRemove>();
        remover.skeName = "pop";
        remover.maxCount = 2;
    }

    bool IsLive(const Unit& unit) const {
        // A unit counts as live only if the manager lists it and it is active; its object can
        // outlive its removal in the pool.
        const std::vector<Ref<Unit>> all = manager->GetAll();
        return std::ranges::find(all, Ref(unit)) != all.end() && unit.Entity().IsActiveInHierarchy();
    }
    void PlayThrough(Unit& unit, const std::string& animation) {
        unit.GetComponent<BoOnceSke>()->Play(animation, false);
        // Half a second outlasts the 0.4-second animations, so each unlooped play completes once.
        RunSeconds(0.5f);
    }
};

TEST_F(SkeletonRemovalTest, TheUnitGoesAtTheLastCompletionAndARecycledOneCountsAgain) {
    Unit& bubble = Place(kCup);
    PlayThrough(bubble, "pop");
    PlayThrough(bubble, "wobble");
    EXPECT_TRUE(IsLive(bubble)) << "one pop of two, and another animation does not count";
    PlayThrough(bubble, "pop");
    EXPECT_FALSE(IsLive(bubble));
    EXPECT_EQ(bubble.GetComponent<BoPlayOnceSkeRemove>()->count, 0);

    // The pool hands the same instance out again; it needs two pops of its own.
    Unit& again = Place(kCup);
    // Without the same instance, the second count would prove nothing about reuse.
    ASSERT_EQ(&again, &bubble);
    PlayThrough(again, "pop");
    EXPECT_TRUE(IsLive(again));
    PlayThrough(again, "pop");
    EXPECT_FALSE(IsLive(again));
}

}  // namespace
}  // namespace rt
