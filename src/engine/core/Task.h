#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

// Coroutines on the main thread. They start when called and outlive the call, so take their arguments by value.
// Keep lambdas and braced temporaries out of a `co_await` expression (g++ 12 destroys them twice): name them first.
namespace rt {
namespace detail {

/// What a coroutine, its callers and whatever it waits for all share.
struct TaskState : std::enable_shared_from_this<TaskState> {
    std::coroutine_handle<> frame;    ///< Set while the coroutine is suspended.
    std::function<bool()> mayResume;  ///< Unset for a coroutine without an owner.
    std::vector<std::shared_ptr<TaskState>> waiters;
    std::exception_ptr failure;
    bool done = false;
    bool stopped = false;
    bool failureSeen = false;  ///< Somebody received the failure, or it was reported.

    void Suspend(std::coroutine_handle<> handle);
    void Resume();
    void Stop();
    void Finish();
    void RethrowFailure();
};

template <class T>
struct TaskResult : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
};

template <class T>
struct PromiseBase {
    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();

    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    ~PromiseBase() { state->Finish(); }

    std::suspend_never initial_suspend() { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->failure = std::current_exception(); }
};

template <class T>
struct Promise : PromiseBase<T> {
    void return_value(T value) { this->state->value = std::move(value); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    void return_void() {}
};

template <class P>
std::shared_ptr<TaskState> Suspend(std::coroutine_handle<P> handle) {
    handle.promise().state->Suspend(handle);
    return handle.promise().state;
}

/// An awaitable that hands the suspended coroutine to the frame loop.
struct Wait {
    enum class Kind { kTime, kLoadingPause };

    Kind kind;
    float seconds;

    bool await_ready() const { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) const {
        Schedule(Suspend(handle));
    }
    void await_resume() const {}
    void Schedule(std::shared_ptr<TaskState> task) const;
};

}  // namespace detail

/// Work that spans frames. Any number of others may await it, or none: a failure that nobody receives is reported
/// as uncaught. A task that is a method of a component goes on while that is inactive, and ends when it is destroyed.
template <class T = void>
class Task {
public:
    struct promise_type : detail::Promise<T> {
        promise_type() = default;
        template <class Self, class... Args>
        explicit promise_type(Self& self, Args&...) {
            if constexpr (std::is_base_of_v<Instance, std::remove_cvref_t<Self>>) {
                this->state->mayResume = [owner = Ref<const Instance>(self)] { return static_cast<bool>(owner); };
            }
        }
        Task get_return_object() { return Task(this->state); }
    };

    explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : state_(std::move(state)) {}

    bool IsDone() const { return state_->done; }
    /// Of a task that is done: its value, or its failure thrown again.
    T Result() const {
        state_->RethrowFailure();
        if constexpr (!std::is_void_v<T>) return *state_->value;
    }

    bool await_ready() const { return IsDone(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) const {
        state_->waiters.push_back(detail::Suspend(handle));
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<detail::TaskResult<T>> state_;
};

/// A task without a value that is finished by hand: the bridge from a callback to `co_await`. Copies share it.
class TaskSource {
public:
    Task<> GetTask() const { return Task<>(state_); }
    /// Whoever waits goes on at once.
    void Complete() const { state_->Finish(); }

private:
    std::shared_ptr<detail::TaskResult<void>> state_ = std::make_shared<detail::TaskResult<void>>();
};

/// Goes on in the first later frame by which that much frame time has passed.
inline detail::Wait Seconds(float seconds) { return {detail::Wait::Kind::kTime, seconds}; }
inline detail::Wait NextFrame() { return Seconds(0); }
/// A breather in a long load: many pass in one frame, until that frame's loading budget is spent.
inline detail::Wait LoadingPause() { return {detail::Wait::Kind::kLoadingPause, 0}; }

}  // namespace rt
