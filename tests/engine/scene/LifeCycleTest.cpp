/*
 * Records the order in which components receive their hooks and checks it under creation,
 * activation, reparenting, destruction, errors and engine restarts. A witness component writes a
 * line to a shared diary for each hook and then runs whatever action the test attached to it.
 * Tests change the scene, run frames, and take the diary, which empties it, so each expectation
 * covers only what happened since the last taking. References are checked too, as they must turn
 * false once their target is destroyed.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Diary {
    std::vector<std::string> lines;
};

std::vector<std::string> TakeDiary() { return std::exchange(Service<Diary>().lines, {}); }

/// Writes down each of its hooks, and does there whatever the test asks.
class Witness : public Component {
public:
    std::map<std::string, std::function<void()>> on;
    Event<> Poked;

protected:
    void Note(const std::string& hook) {
        // Written before the action runs, so a hook that throws or destroys its own object is
        // still recorded.
        Service<Diary>().lines.push_back(Entity().Name() + ' ' + hook);
        // Looking up a missing key with [] would insert an empty function, and calling that
        // throws.
        if (on.contains(hook)) on[hook]();
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class LifeCycle : public EngineTest {
protected:
    static Witness& Make(const char* name, Ref<Object> parent = nullptr) {
        return Object::Create(name, parent).AddComponent<Witness>();
    }
    // Components added under this object get no hooks until it is activated or they move
    // elsewhere.
    static Object& MakeInactive() {
        Object& object = Object::Create("pool");
        object.SetActive(false);
        return object;
    }
};

TEST_F(LifeCycle, RunsEachHookInOrder) {
    const Ref<Witness> a = Make("a");
    EXPECT_THAT(TakeDiary(), ElementsAre("a create", "a enable"));
    RunFrames();
    // Only marks the object: it still gets the update and late update of the next frame, then
    // disable and destroy.
    Destroy(a->Entity());
    EXPECT_TRUE(a);
    RunFrames();
    EXPECT_THAT(TakeDiary(),
                ElementsAre("a start", "a update", "a late", "a update", "a late", "a disable", "a destroy"));
    EXPECT_FALSE(a);
    EXPECT_THAT(FailureOf([&] { a->SetEnabled(true); }), testing::HasSubstr("destroyed"));
    Make("heir");
    EXPECT_FALSE(a) << "a reused slot must not revive an old reference";
}

TEST_F(LifeCycle, CreationWaitsForActivationAndGoesParentFirst) {
    Object& pool = MakeInactive();
    Witness& parent = Make("parent", pool);
    Make("child", parent.Entity()).SetEnabled(false);
    // Never created as far as hooks go, so it must get no destroy either.
    DestroyNow(Make("unborn", pool).Entity());
    RunFrames();
    EXPECT_THAT(TakeDiary(), IsEmpty());

    // Moving to the root activates at once, without a frame. The child is created but, being
    // disabled itself, not enabled.
    parent.Entity().SetParent(nullptr);
    EXPECT_THAT(TakeDiary(), ElementsAre("parent create", "parent enable", "child create"));
    // A second activation brings only enable, since create happens once.
    parent.Entity().SetParent(pool);
    parent.Entity().SetParent(nullptr);
    EXPECT_THAT(TakeDiary(), ElementsAre("parent disable", "parent enable"));
}

TEST_F(LifeCycle, AComponentMayDestroyItsObjectInsideAnyHook) {
    for (const char* hook : {"create", "enable", "start", "update", "late", "disable", "destroy"}) {
        SCOPED_TRACE(hook);
        Object& object = MakeInactive();
        const Ref<Witness> witness = object.AddComponent<Witness>();
        const Ref<Object> doomed = object;
        witness->on[hook] = [doomed] { DestroyNow(doomed); };
        object.SetActive(true);
        RunFrames();
        // Triggers the disable and destroy hooks for the last two cases, where the hook then
        // destroys the object while its component is already being destroyed. In the earlier cases
        // the witness is gone by now.
        DestroyNow(witness);
        EXPECT_FALSE(doomed);
        const auto diary = TakeDiary();
        EXPECT_EQ(std::ranges::count(diary, "pool destroy"), 1);
        // Compared rather than fixed at one, because an object destroyed in its create hook need
        // not be enabled at all.
        EXPECT_EQ(std::ranges::count(diary, "pool enable"), std::ranges::count(diary, "pool disable"));
    }
}

TEST_F(LifeCycle, AComponentMayDestroyItselfInsideItsOwnEvent) {
    Witness &source = Make("source"), &other = Make("other");
    std::vector<std::string> heard;
    source.Poked.Subscribe(source, [&] {
        DestroyNow(source.Entity());
        // Runs after the destruction: the handler in progress must finish and still be able to
        // read its object.
        heard.push_back(source.Entity().Name());
    });
    // Belongs to the destroyed source, so it must be skipped while the other subscriber is still
    // called.
    source.Poked.Subscribe(source, [&] { heard.push_back("the dead"); });
    source.Poked.Subscribe(other, [&] { heard.push_back("other"); });
    source.Poked();
    EXPECT_THAT(heard, ElementsAre("source", "other"));
}

TEST_F(LifeCycle, AnObjectCanLeaveADyingParentWhenDisabled) {
    Object &holder = Object::Create("holder"), &pool = MakeInactive();
    const Ref<Witness> tenant = Make("tenant", holder);
    // Disabling comes before the children are destroyed, so a tenant that moves out at that moment
    // survives its old parent.
    tenant->on["disable"] = [&] { tenant->Entity().SetParent(pool); };
    DestroyNow(holder);
    ASSERT_TRUE(tenant);
    EXPECT_EQ(tenant->Entity().Parent(), Ref(pool));
}

TEST_F(LifeCycle, AFailingUpdateStopsNoOtherAndTheOrderIsThatOfCreation) {
    Witness& first = Make("a");
    Make("b");
    RunFrames();
    // Switching off and on must not move it behind the second component in the update order.
    first.SetEnabled(false);
    first.SetEnabled(true);
    first.on["update"] = [] { throw std::runtime_error("oops"); };
    // Even a failing error handler must not end the frame; both components still get their late
    // update.
    engine->OnUncaught([](const std::exception_ptr&) { throw std::runtime_error("the report fails too"); });
    TakeDiary();
    RunFrames();
    EXPECT_THAT(TakeDiary(), ElementsAre("a update", "b update", "a late", "b late"));
    EXPECT_THAT(TakeUncaught(), ElementsAre("oops"));
    EXPECT_EQ(CountLogged(log::Level::kException, "oops"), 1);
}

TEST_F(LifeCycle, OnlyOverriddenHooksAreScheduled) {
    // Inherits its hooks without overriding any itself, and must still count as having an update.
    struct Heir : Witness {};
    struct Plain : Component {};
    struct Open : Component {
        void OnFixedUpdate() override {}
    };
    EXPECT_TRUE(Component::ClassOf<Heir>().hasUpdate);
    EXPECT_FALSE(Component::ClassOf<Heir>().hasFixedUpdate);
    EXPECT_FALSE(Component::ClassOf<Plain>().hasUpdate);
    EXPECT_TRUE(Component::ClassOf<Open>().hasFixedUpdate);
}

TEST_F(LifeCycle, FixedStepsFollowCappedFrameTime) {
    struct Stepper : Component {
        float seconds = 0;
        void OnFixedUpdate() override { seconds += time::Delta(); }
    };
    Stepper& stepper = Object::Create("stepper").AddComponent<Stepper>();
    RunSeconds(1);
    // Inside a fixed step the delta is the step's length, so the sum may lag behind the second by
    // a step.
    EXPECT_NEAR(stepper.seconds, 1, time::kFixedStep + 1e-4);

    clock->frameSeconds = 30;
    RunFrames(2);
    EXPECT_EQ(time::Delta(), time::kLongestFrame);
    clock->frameSeconds = 0;
    // A clock that stands still must nevertheless give a delta above zero.
    RunFrames(2);
    EXPECT_GT(time::Delta(), 0);
}

TEST_F(LifeCycle, NothingSurvivesIntoTheNextRun) {
    const Ref<Witness> witness = Make("a");
    RestartEngine();
    Make("b");
    EXPECT_FALSE(witness);
    // The first witness's lines are gone as well: the diary does not carry over into the new run.
    EXPECT_THAT(TakeDiary(), ElementsAre("b create", "b enable"));
}

}  // namespace
}  // namespace rt
