#pragma once

#include <array>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"

namespace rt {

/// What a frame does, in order.
enum class Phase {
    kInput,        ///< This frame's touches and keys are settled.
    kPointer,      ///< Controls and colliders hear of the pointer.
    kStart,        ///< `OnStart`.
    kFixedUpdate,  ///< `OnFixedUpdate`; with `kPhysics`, once for each fixed step that is due.
    kPhysics,
    kUpdate,  ///< `OnUpdate`.
    kTasks,   ///< Waiting tasks and routines go on.
    kTweens,
    kAnimation,   ///< Animators, skeletons, particles.
    kMedia,       ///< Sound and video clocks.
    kLateUpdate,  ///< `OnLateUpdate`.
    kDestroy,     ///< `Destroy` takes effect.
    kLayout,
    kDraw,
    kReclaim,  ///< The memory of what was destroyed is freed.
    kCount
};

struct EngineSettings {
    int screenWidth = 1334, screenHeight = 750;  ///< The screen as the game sees it, fixed for the run.
    std::string persistentDataDir;               ///< Saves, preferences, downloads and crash reports.
    std::string packagedDataDir;                 ///< The shipped bundles.
    std::string productName = "Roundtown";
    double loadingSecondsPerFrame = 0.008;  ///< What a frame may spend on tasks that wait in `LoadingPause`,
    int loadingPausesPerFrame = 200;        ///< and how many of those pauses it may end.
};

/// One run of a game: the frame loop and the services that last as long. A process has one at a time.
class Engine {
public:
    explicit Engine(EngineSettings settings = {}, std::shared_ptr<Clock> clock = std::make_shared<SystemClock>());
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();

    /// The player is closing the game; everything is still alive.
    Event<> Quitting;

    /// Runs every phase once, then waits out the rest of the frame's time.
    void Frame();

    /// For a service's constructor: `step` runs in every frame from now on.
    void OnPhase(Phase phase, std::function<void()> step);
    /// `step` runs when the engine ends, while every service still exists.
    void OnShutdown(std::function<void()> step);
    /// `listener` hears of every failure that reaches the frame loop, whether or not the log is on.
    void OnUncaught(std::function<void(const std::exception_ptr&)> listener);

    /// From the first shutdown step on.
    bool IsShuttingDown() const { return shuttingDown_; }

    EngineSettings& Settings() { return settings_; }
    Clock& GetClock() { return *clock_; }
    int NewInstanceId() { return ++lastInstanceId_; }

private:
    template <class T>
    friend T& Service();
    friend void ReportUncaught(const std::exception_ptr& failure) noexcept;

    static std::size_t NewServiceIndex();
    void* FindService(std::size_t index, std::shared_ptr<void> (*make)());
    void Run(Phase phase);

    EngineSettings settings_;
    std::shared_ptr<Clock> clock_;
    int lastInstanceId_ = 0;
    bool shuttingDown_ = false;
    // Deques, because a step may bring a new service to life, which adds steps of its own.
    std::array<std::deque<std::function<void()>>, static_cast<std::size_t>(Phase::kCount)> steps_;
    std::deque<std::function<void()>> shutdownSteps_;
    std::vector<std::function<void(const std::exception_ptr&)>> uncaughtListeners_;
    std::vector<std::shared_ptr<void>> services_;
    std::vector<std::size_t> serviceOrder_;
};

/// The running engine's one `T`, made on first use and destroyed, last made first, when the engine ends.
template <class T>
T& Service() {
    static const std::size_t index = Engine::NewServiceIndex();
    return *static_cast<T*>(
        Engine::Current().FindService(index, []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
}

namespace screen {

inline int Width() { return Engine::Current().Settings().screenWidth; }
inline int Height() { return Engine::Current().Settings().screenHeight; }
inline float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }

}  // namespace screen
}  // namespace rt
