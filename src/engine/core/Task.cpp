#include "engine/core/Task.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace rt::detail {
namespace {

using TaskPtr = std::shared_ptr<TaskState>;

class Scheduler {
public:
    struct Sleeper {
        TaskPtr task;
        double until;
        std::int64_t since;  ///< The frame in which it fell asleep.
    };

    std::vector<Sleeper> sleeping;
    std::deque<TaskPtr> paused;
    std::vector<TaskPtr> failed;
    /// Each with the number of its suspension, which keeps their order the same from run to run.
    std::unordered_map<TaskState*, std::uint64_t> suspended;
    std::uint64_t suspensions = 0;

    Scheduler() {
        Engine& engine = Engine::Current();
        engine.OnPhase(Phase::kTasks, [this] {
            StopOrphans();
            WakeSleepers();
            ContinueLoading();
        });
        engine.OnPhase(Phase::kReclaim, [this] { ReportFailures(); });
        engine.OnShutdown([this] { EndAll(); });
    }

private:
    /// A coroutine whose owner is gone would otherwise hold on to its frame until what it awaits comes, if ever.
    void StopOrphans() {
        std::vector<std::pair<std::uint64_t, TaskPtr>> orphans;
        for (const auto& [task, suspension] : suspended) {
            if (task->mayResume && !task->mayResume()) orphans.emplace_back(suspension, task->shared_from_this());
        }
        std::ranges::sort(orphans, {}, &std::pair<std::uint64_t, TaskPtr>::first);
        for (const auto& [suspension, task] : orphans) task->Stop();
    }

    void WakeSleepers() {
        // Frame times are floats: thirty sixtieths must count as half a second.
        constexpr double kSlack = 1e-5;
        for (Sleeper& sleeper : std::exchange(sleeping, {})) {
            if (sleeper.since < time::FrameCount() && sleeper.until <= time::Elapsed() + kSlack) {
                sleeper.task->Resume();
            } else if (!sleeper.task->done) {
                sleeping.push_back(std::move(sleeper));
            }
        }
    }

    void ContinueLoading() {
        Engine& engine = Engine::Current();
        const double deadline = engine.GetClock().Now() + engine.Settings().loadingSecondsPerFrame;
        for (int left = engine.Settings().loadingPausesPerFrame; left > 0 && !paused.empty(); --left) {
            const TaskPtr task = std::move(paused.front());
            paused.pop_front();
            task->Resume();
            if (engine.GetClock().Now() >= deadline) break;
        }
    }

    /// A task that fails at once is awaited only afterwards, so failures get the rest of the frame to be received.
    void ReportFailures() {
        for (const TaskPtr& task : std::exchange(failed, {})) {
            if (!std::exchange(task->failureSeen, true)) ReportUncaught(task->failure);
        }
    }

    void EndAll() {
        ReportFailures();
        for (const auto& [task, suspension] : suspended) task->stopped = true;
        while (!suspended.empty()) suspended.begin()->first->Stop();
    }
};

}  // namespace

void TaskState::Suspend(std::coroutine_handle<> handle) {
    frame = handle;
    Scheduler& scheduler = Service<Scheduler>();
    scheduler.suspended.emplace(this, ++scheduler.suspensions);
}

void TaskState::Resume() {
    if (!frame) return;
    if (stopped || (mayResume && !mayResume())) return Stop();
    const TaskPtr self = shared_from_this();
    Service<Scheduler>().suspended.erase(this);
    std::exchange(frame, nullptr).resume();
}

void TaskState::Stop() {
    if (done) return;
    stopped = true;
    if (!frame) return;  // It is running, and ends at its next wait.
    const TaskPtr self = shared_from_this();
    Service<Scheduler>().suspended.erase(this);
    failure = std::make_exception_ptr(std::runtime_error("an awaited task ended with its owner"));
    failureSeen = true;
    std::exchange(frame, nullptr).destroy();
}

void TaskState::Finish() {
    const TaskPtr self = shared_from_this();
    done = true;
    if (failure && !failureSeen) Service<Scheduler>().failed.push_back(self);
    for (const TaskPtr& waiter : std::exchange(waiters, {})) waiter->Resume();
}

void TaskState::RethrowFailure() {
    if (!done) throw std::logic_error("the task is not done yet");
    if (!failure) return;
    failureSeen = true;
    std::rethrow_exception(failure);
}

void Wait::Schedule(TaskPtr task) const {
    Scheduler& scheduler = Service<Scheduler>();
    if (kind == Kind::kLoadingPause) {
        scheduler.paused.push_back(std::move(task));
    } else {
        scheduler.sleeping.push_back({std::move(task), time::Elapsed() + seconds, time::FrameCount()});
    }
}

}  // namespace rt::detail
