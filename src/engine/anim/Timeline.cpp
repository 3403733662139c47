/*
 * Runs tweens and sequences, each by a clock of its own. Once per frame TweenSystem advances the
 * timelines that it holds; Advance adds up the time, and Seek turns it into a round and a fraction
 * for Show. A Motion passes that progress to its setter, while a Schedule moves a playhead and
 * seeks its parts, which may be schedules themselves. Callbacks can kill or add timelines on the
 * way, so ended_ is tested again after such calls.
 */
#include "engine/anim/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace rt::detail {
namespace {

/// Frame times are floats: thirty sixtieths must count as half a second.
constexpr double kSlack = 1e-5;

class TweenSystem {
public:
    TweenSystem() {
        Engine::Current().OnPhase(Phase::kTweens, [this] { Update(); });
    }

    void Add(std::shared_ptr<Timeline> timeline) { running_.push_back(std::move(timeline)); }

    std::vector<std::shared_ptr<Timeline>> Snapshot() {
        // The caller gets a copy, so callbacks may add timelines while it walks the list, and each
        // one stays alive until the walk is over.
        std::erase_if(running_, [](const auto& timeline) { return timeline->HasEnded() || timeline->isPart; });
        return running_;
    }

private:
    void Update() {
        for (const auto& timeline : Snapshot()) {
            // A callback earlier in this walk may have put the timeline into a sequence, which
            // drives it from then on.
            if (!timeline->isPart) timeline->Advance(time::Delta());
        }
    }

    std::vector<std::shared_ptr<Timeline>> running_;
};

/// A motion that fails once would fail in every frame, so it is killed.
template <class F>
void KillOnFailure(Timeline& timeline, F call) {
    try {
        call();
    } catch (...) {
        ReportUncaught(std::current_exception());
        timeline.Kill();
    }
}

}  // namespace

std::weak_ptr<Timeline> Run(std::shared_ptr<Timeline> timeline) {
    Service<TweenSystem>().Add(timeline);
    return timeline;
}

std::vector<std::shared_ptr<Timeline>> RunningTimelines() { return Service<TweenSystem>().Snapshot(); }

// Timeline

double Timeline::Seconds() const {
    return IsEndless() ? std::numeric_limits<double>::infinity() : delay + roundSeconds_ * (LastRound() + 1);
}

int Timeline::LastRound() const { return IsEndless() ? std::numeric_limits<int>::max() : std::max(rounds, 1) - 1; }

Task<> Timeline::Ended() {
    if (!awaited_) awaited_.emplace();
    return awaited_->GetTask();
}

void Timeline::Advance(float seconds) {
    elapsed_ += seconds;
    if (Seek(elapsed_)) End(true);
}

bool Timeline::Seek(double time) {
    if (!target_) Kill();
    // Only a timeline that has not begun waits for its delay. Once begun, a time inside the delay
    // shows the start, as happens when a sequence plays backward.
    if (ended_ || (!begun_ && time + kSlack < delay)) return false;
    if (!std::exchange(begun_, true)) Begin();

    const bool atEnd = time + kSlack >= Seconds();
    // With a delay of 1 and three rounds of 2 seconds, time 6 gives 2.5: two rounds are finished
    // by NextRound, then round 2 is shown at 0.5. A round of no length is at its end as soon as
    // the delay is over.
    const double played = roundSeconds_ > 0 ? std::max(time - delay, 0.0) / roundSeconds_ : 0;
    const int round = atEnd ? LastRound() : static_cast<int>(std::min<double>(played, LastRound()));
    while (round_ < round && !ended_) NextRound();
    round_ = round;
    ShowRound(atEnd ? 1 : played - round);
    if (!ended_) onUpdate();
    // A callback may have killed it meanwhile, and then it must not complete as well.
    return atEnd && !ended_;
}

void Timeline::ShowRound(double fraction) {
    const bool backward = loop == Loop::kYoyo && round_ % 2 == 1;
    if (!ended_) Show(Eased(ease, static_cast<float>(backward ? 1 - fraction : fraction)));
}

void Timeline::NextRound() {
    ShowRound(1);
    ++round_;
    if (ended_) return;
    // An odd yoyo round starts where the last one ended, so it needs neither branch.
    if (loop == Loop::kIncremental) {
        CarryOn();
    } else if (loop == Loop::kRestart || round_ % 2 == 0) {
        ShowStart();
    }
}

void Timeline::Rewind() {
    round_ = 0;
    if (begun_ && !ended_) ShowStart();
}

void Timeline::Forget() {
    round_ = 0;
    begun_ = false;
}

void Timeline::End(bool completed) {
    // Set before the callbacks run, so that a Kill from inside one does nothing. A part comes here
    // by being killed, not by reaching its end, so a looping sequence can play it again.
    if (std::exchange(ended_, true) || Engine::Current().IsShuttingDown()) return;
    if (completed) onComplete();
    KillParts();
    onKill();
    if (awaited_) awaited_->Complete();
}

// Motion

Motion::Motion(Ref<Instance> target, float seconds, Starter starter)
    // A time worked out as distance over speed may be no number at all.
    : Timeline(target, std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0, Ease::kOutQuad),
      starter_(std::move(starter)) {}

void Motion::Begin() {
    roundsCarried_ = 0;
    KillOnFailure(*this, [&] { setter_ = starter_(); });
}

void Motion::Show(float progress) {
    if (!Target()) return Kill();
    // In the second incremental round one round is carried, so progress 0.5 reaches the setter as
    // 1.5.
    KillOnFailure(*this, [&] { setter_(static_cast<float>(roundsCarried_) + progress); });
}

void Motion::ShowStart() {
    roundsCarried_ = 0;
    Show(0);
}

// Schedule

void Schedule::Append(std::shared_ptr<Timeline> part) {
    // After appending 0.5 and then 1 second, the join moment is 0.5 and the length 1.5. Joining 2
    // seconds stretches the length to 2.5, where the next Append begins.
    lastAppendedAt_ = roundSeconds_;
    Join(std::move(part));
}

void Schedule::Insert(double at, std::shared_ptr<Timeline> part) {
    if (!part) return;
    if (part->isPart || part.get() == this) throw std::logic_error("a tween can be part of one other sequence only");
    if (part->IsEndless()) throw std::logic_error("an endless tween cannot be part of a sequence");
    part->isPart = true;
    // The part's length is read here once, so a delay or rounds set on it later do not stretch the
    // sequence.
    roundSeconds_ = std::max(roundSeconds_, at + part->Seconds());
    parts_.insert(std::ranges::upper_bound(parts_, at, {}, &Part::at), {at, std::move(part)});
}

void Schedule::AppendInterval(double seconds) {
    lastAppendedAt_ = roundSeconds_;
    roundSeconds_ += std::max(0.0, seconds);
}

void Schedule::Begin() {
    playhead_ = 0;
    for (Part& part : parts_) {
        part.reached = part.finished = false;
        part.timeline->Forget();
    }
}

void Schedule::Show(float progress) {
    // An ease may overshoot 1, but the playhead stops at the end of the round.
    const double before = std::exchange(playhead_, std::min(progress, 1.0f) * roundSeconds_);
    if (playhead_ >= before) {
        PlayForward();
    } else {
        PlayBackward();
    }
}

void Schedule::ShowStart() {
    playhead_ = -1;  // Before even the parts at moment 0.
    PlayBackward();
}

// The parts are walked by index, because any callback may add to them.

void Schedule::PlayForward() {
    for (std::size_t i = 0; i < parts_.size() && parts_[i].at <= playhead_ + kSlack; ++i) {
        if (!Target()) Kill();
        if (HasEnded()) return;
        if (parts_[i].finished) continue;
        parts_[i].reached = true;
        Timeline& timeline = *parts_[i].timeline;
        if (!timeline.Seek(playhead_ - parts_[i].at)) continue;
        parts_[i].finished = true;
        timeline.onComplete();
    }
}

void Schedule::PlayBackward() {
    // From last to first, so that where two parts change the same property, the start value of the
    // earlier one is put back last.
    for (std::size_t i = parts_.size(); i-- > 0 && !HasEnded();) {
        Part& part = parts_[i];
        const double time = playhead_ - part.at;
        // For a part at 0.5 that lasts 1 second, a playhead of 1.5 or more changes nothing, 1.2
        // seeks it to 0.7, and 0.3 rewinds it.
        if (!part.reached || time >= part.timeline->Seconds()) continue;
        part.finished = false;
        part.reached = time >= 0;
        if (part.reached) {
            part.timeline->Seek(time);
        } else {
            part.timeline->Rewind();
        }
    }
}

void Schedule::KillParts() {
    for (const Part& part : parts_) part.timeline->Kill();
}

}  // namespace rt::detail
