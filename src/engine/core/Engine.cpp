/*
 * Drives the frame loop and owns the services that the rest of the engine reaches through Service.
 * Each frame measures its time, runs the early phases once, repeats the two fixed phases until the
 * accumulated time is used up, then runs the remaining phases and waits. Steps run under Guard, so
 * a failure goes to ReportUncaught and the next step still runs. Frame timing is itself a service,
 * which the time functions read.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace rt {
namespace {

constexpr float kShortestFrame = 1e-4f;
constexpr float kFirstFrame = 1.0f / 60;

Engine* current = nullptr;

// Guard would not do here: it passes failures to ReportUncaught, which could then call itself
// without end.
template <class F>
void IgnoringFailure(F&& call) noexcept {
    try {
        call();
    } catch (...) {
    }
}

struct FrameTime {
    std::optional<double> start;  ///< Of the current frame, on the clock.
    float delta = kFirstFrame;
    double elapsed = 0;
    double unstepped = 0;  ///< Time that no fixed step has covered yet.
    bool inFixedStep = false;
    std::int64_t count = 0;
    int targetRate = 60;

    void Begin(double now) {
        // The first frame has no earlier start to measure from and keeps its 1/60 s. The upper
        // limit bounds how many fixed steps a long stall can bring on.
        if (start) delta = std::clamp(static_cast<float>(now - *start), kShortestFrame, time::kLongestFrame);
        start = now;
        elapsed += delta;
        unstepped += delta;
        ++count;
    }
};

}  // namespace

Engine::Engine(EngineSettings settings, std::shared_ptr<Clock> clock)
    : settings_(std::move(settings)), clock_(std::move(clock)) {
    if (current) throw std::logic_error("an engine is already running");
    // Set before the log is touched, because Service finds the engine through Current.
    current = this;
    log::SetEnabled(true);  // The log is made first, so that it is the last service to go.
}

Engine::~Engine() {
    shuttingDown_ = true;
    for (std::size_t i = 0; i < shutdownSteps_.size(); ++i) Guard(shutdownSteps_[i]);
    uncaughtListeners_.clear();
    while (!serviceOrder_.empty()) {
        // The slot is emptied and its index popped before the service dies at the end of this
        // pass. A destructor may therefore still ask for a service: one made now is appended to
        // the order and destroyed by this same loop.
        const std::shared_ptr<void> service = std::move(services_[serviceOrder_.back()]);
        serviceOrder_.pop_back();
    }
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

void Engine::Frame() {
    // Stays valid while other services are made, since `services_` holds pointers and growing it
    // does not move the services.
    FrameTime& frame = Service<FrameTime>();
    frame.Begin(clock_->Now());
    for (Phase phase : {Phase::kInput, Phase::kPointer, Phase::kStart}) Run(phase);

    frame.inFixedStep = true;
    // The remainder carries over: if the step were 0.02 s, 0.05 s would give two rounds and leave
    // 0.01 s for the next frame.
    for (; frame.unstepped >= time::kFixedStep; frame.unstepped -= time::kFixedStep) {
        Run(Phase::kFixedUpdate);
        Run(Phase::kPhysics);
    }
    frame.inFixedStep = false;

    for (int phase = static_cast<int>(Phase::kUpdate); phase < static_cast<int>(Phase::kCount); ++phase) {
        Run(static_cast<Phase>(phase));
    }
    clock_->FinishFrame(*frame.start, frame.targetRate);
}

void Engine::Run(Phase phase) {
    const auto& steps = steps_[static_cast<std::size_t>(phase)];
    // Indexed because a step may append to this deque, which invalidates iterators. The size is
    // read again each time, so an added step runs in this same pass.
    for (std::size_t i = 0; i < steps.size(); ++i) Guard(steps[i]);
}

void Engine::OnPhase(Phase phase, std::function<void()> step) {
    steps_[static_cast<std::size_t>(phase)].push_back(std::move(step));
}

void Engine::OnShutdown(std::function<void()> step) { shutdownSteps_.push_back(std::move(step)); }

void Engine::OnUncaught(std::function<void(const std::exception_ptr&)> listener) {
    uncaughtListeners_.push_back(std::move(listener));
}

std::size_t Engine::NewServiceIndex() {
    static std::size_t count = 0;
    return count++;
}

void* Engine::FindService(std::size_t index, std::shared_ptr<void> (*make)()) {
    // Indices are counted per process and not per engine, so a later engine may be asked for a
    // high index first.
    if (index >= services_.size()) services_.resize(index + 1);
    if (!services_[index]) {
        // It may also resize `services_`, so no reference to the slot is held across the call. A
        // constructor that asks for its own type would recurse without end.
        std::shared_ptr<void> service = make();  // May ask for other services, which then outlive this one.
        services_[index] = std::move(service);
        serviceOrder_.push_back(index);
    }
    return services_[index].get();
}

// A report that fails in turn has nowhere left to go, and must not stop the frame in place of the first failure.
void ReportUncaught(const std::exception_ptr& failure) noexcept {
    IgnoringFailure([&] { log::Write(log::Level::kException, log::Describe(failure)); });
    if (!current) return;
    for (const auto& listener : current->uncaughtListeners_) IgnoringFailure([&] { listener(failure); });
}

float time::Delta() {
    const FrameTime& frame = Service<FrameTime>();
    return frame.inFixedStep ? kFixedStep : frame.delta;
}

double time::Elapsed() { return Service<FrameTime>().elapsed; }
std::int64_t time::FrameCount() { return Service<FrameTime>().count; }
TimeOfDay time::LocalTime() { return Engine::Current().GetClock().LocalTime(); }
void time::SetTargetFrameRate(int framesPerSecond) { Service<FrameTime>().targetRate = framesPerSecond; }

}  // namespace rt
