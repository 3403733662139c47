/*
 * Steps coroutines through simulated frames to check when they resume, what ends them and where
 * their failures go. Worker's coroutines belong to a component, while Load, Fail and Catch are
 * free functions. The shared counters do two jobs: they count resumptions, and their use count
 * tells whether a coroutine's frame still holds its copy.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/Routine.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

using testing::ElementsAre;

class Worker final : public Component {
public:
    Routine Tick(std::shared_ptr<int> ticks) {
        for (;;) {
            co_await Seconds(0.5f);
            ++*ticks;
        }
    }

    Task<> Work(std::shared_ptr<int> ticks) {
        for (;;) {
            co_await Seconds(0.5f);
            ++*ticks;
        }
    }

    Routine AwaitSignal(TaskSource signal, std::shared_ptr<int> ticks) {
        const Task<> signalled = signal.GetTask();
        co_await signalled;
        ++*ticks;
    }
};

Task<int> Load(int pauses) {
    for (int i = 0; i < pauses; ++i) co_await LoadingPause();
    co_return pauses;
}

Task<> Fail(bool later) {
    if (later) co_await NextFrame();
    throw std::runtime_error("oops");
}

Task<std::string> Catch(Task<> task) {
    try {
        co_await task;
    } catch (const std::exception& failure) {
        co_return failure.what();
    }
    co_return "";
}

using Tasks = EngineTest;

TEST_F(Tasks, DeactivationStopsARoutineForGoodButNotATask) {
    Worker& worker = Object::Create("worker").AddComponent<Worker>();
    const auto routineTicks = std::make_shared<int>(), taskTicks = std::make_shared<int>();
    const Routine routine = worker.Tick(routineTicks);
    worker.Work(taskTicks);
    RunFrames(29);
    // The wait of half a second lasts 30 frames, so after 29 the counter is still 0.
    EXPECT_EQ(*routineTicks, 0);
    RunFrames(1);
    EXPECT_EQ(*routineTicks, 1);

    worker.Entity().SetActive(false);
    worker.Entity().SetActive(true);
    EXPECT_FALSE(routine.IsRunning());
    RunSeconds(1);
    EXPECT_EQ(*routineTicks, 1);
    // One tick came in the first half second and two in the full second after it, as switching the
    // entity off and on left the task alone.
    EXPECT_EQ(*taskTicks, 3);
}

TEST_F(Tasks, BothEndWithTheirOwnerAndFreeTheirFrames) {
    Worker& worker = Object::Create("worker").AddComponent<Worker>();
    const auto ticks = std::make_shared<int>();
    worker.Tick(ticks);
    const TaskSource signal;
    worker.AwaitSignal(signal, ticks);  // The signal never comes while the worker lives.
    const Task<std::string> outcome = Catch(worker.Work(ticks));
    DestroyNow(worker.Entity());
    EXPECT_THAT(Await(outcome), testing::HasSubstr("ended with its owner"));
    EXPECT_EQ(*ticks, 0);
    // The test's own pointer is the last one, so the three coroutines given a copy have been
    // freed.
    EXPECT_EQ(ticks.use_count(), 1);
    signal.Complete();
    EXPECT_EQ(*ticks, 0);

    Object::Create("late").AddComponent<Worker>().Work(ticks);
    RestartEngine();
    EXPECT_EQ(ticks.use_count(), 1);
}

TEST_F(Tasks, AFailureGoesToWhoeverAwaitsItOrElseToTheFrameLoop) {
    for (bool later : {false, true}) {
        EXPECT_EQ(Await(Catch(Fail(later))), "oops");
        RunFrames();
        EXPECT_TRUE(TakeUncaught().empty());

        // Nobody awaits this task. The later one throws after a frame has passed, hence two
        // frames.
        Fail(later);
        RunFrames(2);
        EXPECT_THAT(TakeUncaught(), ElementsAre("oops"));
    }
}

TEST_F(Tasks, ManyLoadingPausesFitIntoAFrameUntilItsBudgetIsSpent) {
    engine->Settings().loadingPausesPerFrame = 100;
    EXPECT_EQ(Await(Load(250)), 250);
    // The 250 pauses are spread as 100, 100 and 50 over three frames. With no seconds to spend,
    // each pause below takes a frame: 3 + 4 = 7.
    EXPECT_EQ(time::FrameCount(), 3);

    engine->Settings().loadingSecondsPerFrame = 0;
    Await(Load(4));
    EXPECT_EQ(time::FrameCount(), 7);
}

}  // namespace
}  // namespace rt
