#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Object.h"

namespace rt {

/// A timed routine: a coroutine method of a component. It starts when called, and stops for good when the
/// component's object is deactivated or the component destroyed.
///
///     Routine Blink() { CloseEyes(); co_await Seconds(0.3f); OpenEyes(); }
class Routine {
public:
    struct promise_type : detail::Promise<void> {
        template <class Self, class... Args>
        explicit promise_type(Self& self, Args&...) {
            state->mayResume = WhileActive(self);
        }
        Routine get_return_object() { return Routine(state); }
    };

    Routine() = default;

    bool IsRunning() const { return state_ && !state_->done && !state_->stopped && state_->mayResume(); }
    void Stop() {
        if (state_) state_->Stop();
    }

private:
    explicit Routine(std::shared_ptr<detail::TaskState> state) : state_(std::move(state)) {}

    static std::function<bool()> WhileActive(Component& component) {
        if (!component.Entity().IsActiveInHierarchy()) return [] { return false; };
        return [owner = Ref(component), epoch = component.routineEpoch_] {
            return owner && owner->routineEpoch_ == epoch;
        };
    }

    std::shared_ptr<detail::TaskState> state_;
};

}  // namespace rt
