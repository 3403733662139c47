#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"

// Timed motion. A tween starts by itself at the next tween update, reads its start value then, runs whether or not
// its target is active, and is killed when its target is destroyed.
//
//     tween::Move(ball, basket, 0.5f).SetEase(Ease::kLinear).OnComplete({this, &Hoop::Score});
//     seq = tween::NewSequence(this).Append(tween::Scale(lid, open, 0.2f)).AppendCallback([this] { Pour(); });
namespace rt {

class Object;

namespace detail {
class Timeline;
}

/// How each further round of a looping tween goes.
enum class Loop {
    kRestart,      ///< From the start values of the first round.
    kYoyo,         ///< There and back in turn.
    kIncremental,  ///< On from where the last round ended.
};

/// A number of rounds that never runs out.
inline constexpr int kEndless = -1;

/// Names a tween or a sequence. Cheap to copy; every call on an empty handle, or after the end, does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::Timeline> timeline) : timeline_(std::move(timeline)) {}

    /// Out-quad unless set. A sequence is linear unless set, and its ease bends its clock, not those of its parts.
    Tween SetEase(Ease ease) const;
    /// A wait before the first round.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int rounds, Loop loop = Loop::kRestart) const;

    /// After every step, the last included.
    Tween OnUpdate(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;
    /// However the tween ends: after `OnComplete`, or when it is killed.
    Tween OnKill(Callback<> callback) const;

    /// Neither completed nor killed yet.
    bool IsActive() const;
    /// Stops it where it is, without completing it.
    void Kill() const;

    /// Done once the tween has completed or been killed: `co_await slide.Ended();`.
    Task<> Ended() const;

protected:
    friend class Sequence;

    /// Null after the end.
    std::shared_ptr<detail::Timeline> Lock() const;

private:
    std::weak_ptr<detail::Timeline> timeline_;
};

/// Tweens, waits and callbacks on one clock. Add the parts first; the setters of `Tween` come last in a chain.
///
/// A part is set up before it is added, must not be endless, and from then on belongs to the sequence: it reads its
/// start value when its turn first comes, and `tween::Kill(target)` no longer finds it. A part whose target is
/// destroyed drops out, and the rest keep their times.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    Sequence Append(const Tween& part) const;
    /// Together with whatever was appended last.
    Sequence Join(const Tween& part) const;
    Sequence Insert(float atSeconds, const Tween& part) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback<> callback) const;
    /// The same for a function of the sequence's owner.
    Sequence AppendCallback(std::function<void()> function) const;
};

namespace tween {

/// An empty sequence that ends with `owner`, and that `Kill(owner)` finds.
Sequence NewSequence(Ref<Instance> owner);
/// A sequence of one wait and one callback, owned by the callback's owner.
Sequence After(float seconds, Callback<> callback);

Tween Move(Ref<Object> target, Vec3 to, float seconds);
Tween LocalMove(Ref<Object> target, Vec3 to, float seconds);
/// These leave the other two axes free.
Tween MoveX(Ref<Object> target, float to, float seconds);
Tween MoveY(Ref<Object> target, float to, float seconds);
Tween LocalMoveX(Ref<Object> target, float to, float seconds);
Tween LocalMoveY(Ref<Object> target, float to, float seconds);

/// From where the target is through each point in turn, in straight lines; the ease spans the whole way.
Tween Path(Ref<Object> target, std::vector<Vec3> points, float seconds);
Tween LocalPath(Ref<Object> target, std::vector<Vec3> points, float seconds);

enum class Turn {
    kShortest,   ///< At most half a turn about each axis.
    kBeyond360,  ///< From the angles as they read, in [0, 360), to the very numbers given.
};
Tween Rotate(Ref<Object> target, Vec3 toDegrees, float seconds, Turn turn = Turn::kShortest);
Tween LocalRotate(Ref<Object> target, Vec3 toDegrees, float seconds, Turn turn = Turn::kShortest);

Tween Scale(Ref<Object> target, Vec3 to, float seconds);

/// Blendable tweens add their change bit by bit, on top of whatever else moves the target meanwhile.
Tween BlendableMoveBy(Ref<Object> target, Vec3 by, float seconds);
Tween BlendableLocalMoveBy(Ref<Object> target, Vec3 by, float seconds);
/// About the target's own axes, by any number of degrees.
Tween BlendableRotateBy(Ref<Object> target, Vec3 byDegrees, float seconds);
Tween BlendableScaleBy(Ref<Object> target, Vec3 by, float seconds);

/// Any value of `owner`. `get` is read once, when the tween begins.
Tween Value(Ref<Instance> owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween Value(Ref<Instance> owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds);
Tween Value(Ref<Instance> owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds);

/// Kills the tweens that move `target`, and the value tweens and sequences that it owns.
void Kill(Ref<Instance> target);
/// What the on-kill callbacks start is spared.
void KillAll();

}  // namespace tween
}  // namespace rt
