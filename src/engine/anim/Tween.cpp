/*
 * Implements the handles through which code sets up, combines and kills timelines. A handle holds
 * only a weak pointer: each call locks it, acts if the timeline is still running, and returns the
 * handle so that calls can be chained. New sequences go to the frame loop through detail::Run, and
 * adding one to another sequence takes it out of the loop's hands again.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/Timeline.h"

namespace rt {
namespace {

using detail::Schedule;
using detail::Timeline;

std::shared_ptr<Schedule> AsSchedule(const std::shared_ptr<Timeline>& timeline) {
    // Null stays null, and a timeline of another kind gives null too, so the sequence calls then
    // do nothing.
    return std::dynamic_pointer_cast<Schedule>(timeline);
}

}  // namespace

std::shared_ptr<Timeline> Tween::Lock() const {
    std::shared_ptr<Timeline> timeline = timeline_.lock();
    // An ended timeline can outlive its end for a while, held by the frame loop's list or by a
    // sequence, so the pointer alone does not tell.
    return timeline && !timeline->HasEnded() ? timeline : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto timeline = Lock()) timeline->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto timeline = Lock()) timeline->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int rounds, Loop loop) const {
    if (const auto timeline = Lock()) {
        timeline->rounds = rounds;
        timeline->loop = loop;
    }
    return *this;
}

Tween Tween::OnUpdate(Callback<> callback) const {
    if (const auto timeline = Lock()) timeline->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    if (const auto timeline = Lock()) timeline->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(Callback<> callback) const {
    if (const auto timeline = Lock()) timeline->onKill = std::move(callback);
    return *this;
}

bool Tween::IsActive() const { return Lock() != nullptr; }

void Tween::Kill() const {
    if (const auto timeline = Lock()) timeline->Kill();
}

Task<> Tween::Ended() const {
    if (const auto timeline = Lock()) return timeline->Ended();
    // A task that is already complete, so that awaiting an ended or empty handle goes straight on.
    const TaskSource over;
    over.Complete();
    return over.GetTask();
}

Sequence Sequence::Append(const Tween& part) const {
    // A part that has ended locks to null and is not added, though the moment for the next Join
    // still moves to the current end.
    if (const auto schedule = AsSchedule(Lock())) schedule->Append(part.Lock());
    return *this;
}

Sequence Sequence::Join(const Tween& part) const {
    if (const auto schedule = AsSchedule(Lock())) schedule->Join(part.Lock());
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& part) const {
    // The moment counts from the start of the sequence's round, so its own delay is not included.
    if (const auto schedule = AsSchedule(Lock())) schedule->Insert(atSeconds, part.Lock());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto schedule = AsSchedule(Lock())) schedule->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(Callback<> callback) const {
    const auto timeline = Lock();
    if (!timeline) return *this;
    // An empty sequence completes the moment its turn comes.
    return Append(tween::NewSequence(timeline->Target()).OnComplete(std::move(callback)));
}

Sequence Sequence::AppendCallback(std::function<void()> function) const {
    const auto timeline = Lock();
    // The sequence's target becomes the callback's owner.
    return timeline ? AppendCallback(Callback<>(timeline->Target(), std::move(function))) : *this;
}

Sequence tween::NewSequence(Ref<Instance> owner) { return Sequence(detail::Run(std::make_shared<Schedule>(owner))); }

Sequence tween::After(float seconds, Callback<> callback) {
    // With 2 seconds, the callback is a part at moment 2 of a sequence 2 seconds long, so both
    // complete in the same update.
    return NewSequence(callback.Owner()).AppendInterval(seconds).AppendCallback(callback);
}

void tween::Kill(Ref<Instance> target) {
    if (!target) return;
    // The walk is over a snapshot, so on-kill callbacks may start or kill other tweens without
    // disturbing it.
    for (const auto& timeline : detail::RunningTimelines()) {
        if (timeline->Target() == target) timeline->Kill();
    }
}

void tween::KillAll() {
    for (const auto& timeline : detail::RunningTimelines()) timeline->Kill();
}

}  // namespace rt
