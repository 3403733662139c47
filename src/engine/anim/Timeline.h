#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/Tween.h"

// What stands behind the handles of Tween.h.
namespace rt::detail {

/// The clock of a tween or a sequence: its delay, rounds, ease and end.
class Timeline {
public:
    Timeline(Ref<Instance> target, double roundSeconds, Ease ease)
        : ease(ease), roundSeconds_(roundSeconds), target_(target) {}
    virtual ~Timeline() = default;

    Ease ease;
    float delay = 0;
    int rounds = 1;
    Loop loop = Loop::kRestart;
    Callback<> onUpdate, onComplete, onKill;
    bool isPart = false;  ///< A sequence drives it, not the frame loop.

    Ref<Instance> Target() const { return target_; }
    bool HasEnded() const { return ended_; }
    bool IsEndless() const { return rounds < 0 && roundSeconds_ > 0; }
    /// With the delay and every round; infinite when endless.
    double Seconds() const;
    Task<> Ended();

    /// One frame of a timeline that is no part.
    void Advance(float seconds);
    /// Shows the moment `time`, by way of every round before it. True when that is the end.
    bool Seek(double time);
    /// Undoes what has been shown, but keeps the start values.
    void Rewind();
    /// Makes the next `Seek` begin afresh, from the values as they are then.
    void Forget();
    void Kill() { End(false); }

protected:
    virtual void Begin() = 0;
    /// `progress` is eased, so it may overshoot.
    virtual void Show(float progress) = 0;
    virtual void ShowStart() = 0;
    /// Makes the end of this round the start of the next.
    virtual void CarryOn() = 0;
    virtual void KillParts() {}

    double roundSeconds_;

private:
    int LastRound() const;
    void ShowRound(double fraction);
    void NextRound();
    void End(bool completed);

    Ref<Instance> target_;
    double elapsed_ = 0;
    int round_ = 0;
    bool begun_ = false, ended_ = false;
    std::optional<TaskSource> awaited_;
};

/// Changes one property.
class Motion final : public Timeline {
public:
    /// Sets the property for a progress: 0 is the start value, 1 the end, 2 the end of a second incremental round.
    using Setter = std::function<void(float progress)>;
    /// Reads the start value.
    using Starter = std::function<Setter()>;

    Motion(Ref<Instance> target, float seconds, Starter starter);

private:
    void Begin() override;
    void Show(float progress) override;
    void ShowStart() override;
    void CarryOn() override { ++roundsCarried_; }

    Starter starter_;
    Setter setter_;
    int roundsCarried_ = 0;
};

/// Drives other timelines, each from its own moment on.
class Schedule final : public Timeline {
public:
    explicit Schedule(Ref<Instance> owner) : Timeline(owner, 0, Ease::kLinear) {}

    void Append(std::shared_ptr<Timeline> part);
    void Join(std::shared_ptr<Timeline> part) { Insert(lastAppendedAt_, std::move(part)); }
    void Insert(double at, std::shared_ptr<Timeline> part);
    void AppendInterval(double seconds);

private:
    struct Part {
        double at;
        std::shared_ptr<Timeline> timeline;
        bool reached = false, finished = false;
    };

    void Begin() override;
    void Show(float progress) override;
    void ShowStart() override;
    void CarryOn() override { Begin(); }
    void KillParts() override;

    void PlayForward();
    void PlayBackward();

    std::vector<Part> parts_;  ///< By their moments; those of one moment in the order added.
    double lastAppendedAt_ = 0, playhead_ = 0;
};

/// Hands a timeline to the frame loop.
std::weak_ptr<Timeline> Run(std::shared_ptr<Timeline> timeline);
/// A snapshot of the timelines that the frame loop drives.
std::vector<std::shared_ptr<Timeline>> RunningTimelines();

}  // namespace rt::detail
