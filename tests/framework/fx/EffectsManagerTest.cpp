/*
 * Checks how EffectsManager plays effects by id, takes their objects from a pool and gives them
 * back when their animation ends. The fixture writes a bundle of effects with chosen lengths,
 * starts up and awaits the manager's OnAwake; tests then play an effect, let game time run and
 * look at where its object hangs. An object in use is under the pool's parent, a spare one is
 * inactive under the hidden parent.
 */
#include <gmock/gmock.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Scene.h"
#include "framework/fx/EffectsManager.h"
#include "support/BundleTest.h"

namespace rt {
namespace {

using testing::HasSubstr;

/// An effects bundle whose effects last as long as their first animation says, and start-up's manager over it.
class EffectsManagerTest : public BundleTest {
protected:
    // The bundle has to be installed before StartUp and OnAwake. Three of the lengths end in .5
    // because the rounding test needs ties.
    EffectsManagerTest() {
        Install(
            "effectsmanager.vbundle",
            EffectsBundle({{"1002", 1.5f}, {"1016", 0.4f}, {"1023", 2.5f}, {"1024", 3.5f}, {kWithoutAnimation, -1}}));
        StartUp();
        manager = Game::Scene().AddComponent<EffectsManager>();
        Await(manager->OnAwake());
    }

    /// Each effect has a skeleton with one star; a negative length means no animation at all.
    static std::string EffectsBundle(const std::vector<std::pair<std::string, float>>& lengths) {
        BundleWriter writer;
        Json table = {{"class", "NamedReferences"}, {"data", Json::array()}};
        for (const auto& [id, seconds] : lengths) {
            Json animations = Json::array();
            if (seconds >= 0) {
                // The curve moves the star's scale away from its setup value of 1, which gives the
                // StopAnim check something to undo.
                animations.push_back({{"name", "pop"},
                                      {"seconds", seconds},
                                      {"curves", {{{"target", "star"}, {"scale", {{0, 0}, {1, 1}}}}}}});
                // At 9 seconds this one is far longer than the first, so an effect that played it
                // would miss the times the tests expect.
                animations.push_back({{"name", "later"}, {"seconds", 9}});
            }
            writer.Add("skeleton:fx-" + id, {{"slots", {{{"name", "star"}}}}, {"animations", animations}});
            writer.Add("template:fx-" + id,
                       {{"name", "fx-" + id},
                        {"scale", {3, 3, 3}},
                        {"components", {{{"class", "SkeletonAnimation"}, {"skeleton", "skeleton:fx-" + id}}}}});
            // The manager finds an effect by this key, so an id without an entry here is unknown
            // to it.
            table["data"].push_back({{"key", id}, {"value", "template:fx-" + id}});
        }
        writer.Add("template:EffectsManager", {{"name", "EffectsManager"}, {"components", Json::array({table})}});
        return writer.List("EffectsManager", "template:EffectsManager").Bytes();
    }

    static SkeletonAnimation& SkeletonOf(Object& effect) { return *effect.GetComponent<SkeletonAnimation>(); }
    // Both conditions matter: a spare has to be out of the pool's visible parent and inactive as
    // well.
    static bool IsSpare(const Object& effect) {
        return effect.Parent() == Ref(GameObjectPool::HideParent()) && !effect.IsActiveInHierarchy();
    }

    static constexpr const char* kWithoutAnimation = "1099";

    Ref<EffectsManager> manager;
    Ref<Object> owner = Object::Create("owner");
};

TEST_F(EffectsManagerTest, AnEffectPlaysInFrontOnceAndIsSpareAgainAfterItsAnimation) {
    EXPECT_EQ(EffectsManager::Inst, manager);
    EXPECT_EQ(CountLogged(log::Level::kDebug, "EffectsManager OnAwake end"), 1);
    int completions = 0;
    manager->Play("1002", {1, 2, 5}, {owner, [&] { ++completions; }});
    // This form of Play is not used for an object, so the test takes the last child of the pool's
    // parent, which is where a newly played effect lands.
    Object& first = GameObjectPool::Parent().Child(GameObjectPool::Parent().ChildCount() - 1);
    // x and y are taken as given, but the z of 5 is replaced by kDepth.
    EXPECT_TRUE(Near(first.Position(), {1, 2, EffectsManager::kDepth}));
    EXPECT_TRUE(first.IsActiveInHierarchy());
    EXPECT_EQ(SkeletonOf(first).Current(0)->name, "pop") << "the first animation is the effect";

    // The effect lasts 1.5 seconds, so after 1 second the first instance is still busy.
    RunSeconds(1);
    manager->Play("1002", {4, 0, 0});
    Object& second = GameObjectPool::Parent().Child(GameObjectPool::Parent().ChildCount() - 1);
    EXPECT_NE(&second, &first) << "one instance is busy, so the pool makes another";

    // Now 1.6 seconds have passed for the first instance and only 0.6 for the second, so just the
    // first is back.
    RunSeconds(0.6f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(IsSpare(first));
    EXPECT_FALSE(IsSpare(second));
    RunSeconds(3);
    EXPECT_EQ(completions, 1) << "the handler runs once, though the animation stays on its track";
    EXPECT_TRUE(IsSpare(second));

    manager->Play("1002", {0, 0, 0}, {owner, [&] { ++completions; }});
    EXPECT_FALSE(IsSpare(first)) << "the oldest spare comes first";
    // This play gives no scale, so the object has the 3 of its template.
    EXPECT_TRUE(Near(first.LocalScale(), {3, 3, 3}));
    RunSeconds(2);
    EXPECT_EQ(completions, 2) << "an instance's earlier plays are forgotten";
    // Both instances are spare here, and two plays must use both. Had one been given back twice,
    // the pool could hand it out for both plays and leave the other spare.
    manager->Play("1002", {0, 0, 0});
    manager->Play("1002", {0, 0, 0});
    EXPECT_FALSE(IsSpare(first) || IsSpare(second)) << "each instance went back once";
}

TEST_F(EffectsManagerTest, AScaledPlayGivesTheLengthInWholeSecondsHalvesToEven) {
    // Ties go to the even neighbour: 1.5 gives 2 and 3.5 gives 4, but 2.5 gives 2 where rounding
    // half up would give 3. 0.4 gives 0.
    const std::pair<const char*, int> cases[] = {{"1002", 2}, {"1016", 0}, {"1023", 2}, {"1024", 4}};
    for (const auto& [id, seconds] : cases) {
        EXPECT_EQ(manager->Play(id, {0, 0, 0}, {2, 2, 1}), seconds) << id;
        const Object& effect = GameObjectPool::Parent().Child(GameObjectPool::Parent().ChildCount() - 1);
        // The scale passed to Play wins over the template's 3.
        EXPECT_TRUE(Near(effect.LocalScale(), {2, 2, 1})) << id;
    }
}

TEST_F(EffectsManagerTest, TheFetchActionPlacesTheEffectBeforeItStarts) {
    Ref<Object> fetched;
    // Starts as true so that the check below also fails if the action is never called.
    bool startedBefore = true;
    const auto place = [&](Object& effect) {
        fetched = effect;
        // Track 0 is still empty when the action runs, so whatever it sets is in place before the
        // first frame of the animation.
        startedBefore = SkeletonOf(effect).Current(0) != nullptr;
        effect.SetPosition({7, 8, 9});
    };
    EXPECT_EQ(manager->Play("1024", place, nullptr, {1, 1, 1}), 4);
    ASSERT_TRUE(fetched);
    EXPECT_FALSE(startedBefore);
    EXPECT_TRUE(Near(fetched->Position(), {7, 8, 9})) << "the general form leaves the placing to the action";
}

TEST_F(EffectsManagerTest, AnEffectWithoutAnimationIsOverAtOnce) {
    bool completed = false;
    manager->Play(kWithoutAnimation, {0, 0, 0}, {owner, [&] { completed = true; }});
    // There is no length to wait for, so the handler has run within two frames.
    RunFrames(2);
    EXPECT_TRUE(completed);
}

TEST_F(EffectsManagerTest, AnUnknownIdPlaysNothingAndAKeptEffectNeverGoesBack) {
    // Counted before the failing calls, to show that neither leaves an object under the pool's
    // parent.
    const int children = GameObjectPool::Parent().ChildCount();
    EXPECT_EQ(FailureOf([&] { manager->Play("404", {0, 0, 0}); }), "没有 404 特效");
    EXPECT_THAT(FailureOf([&] { manager->GetEffect("404"); }), HasSubstr("404"));
    EXPECT_EQ(GameObjectPool::Parent().ChildCount(), children);

    // GetEffect hands out an active object and does not plan its return. The 0.4 second animation
    // is looped for 2 seconds, and the object still belongs to the caller.
    Object& sleep = manager->GetEffect("1016");
    EXPECT_TRUE(sleep.IsActiveInHierarchy());
    SkeletonOf(sleep).SetAnimation(0, "pop", true);
    RunSeconds(2);
    EXPECT_FALSE(IsSpare(sleep));

    EffectsManager::StopAnim(SkeletonOf(sleep), 0.2f);
    // Half a second is more than the 0.2 given to StopAnim, so the star has settled by the check.
    RunSeconds(0.5f);
    EXPECT_TRUE(Near(SkeletonOf(sleep).PoseOf("star").scale, {1, 1})) << "back to the setup pose";
}

}  // namespace
}  // namespace rt
