// The tweens that change one property each.

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "engine/anim/Timeline.h"
#include "engine/scene/Object.h"

namespace rt::tween {
namespace {

using detail::Motion;

// A getter and setter of Object, so that one helper can serve position, angles and scale alike.
struct Property {
    Vec3 (Object::*get)() const;
    void (Object::*set)(Vec3);

    Vec3 Get(Ref<Object> object) const { return (*object.*get)(); }
    void Set(Ref<Object> object, Vec3 value) const { (*object.*set)(value); }
};

constexpr Property kPosition{&Object::Position, &Object::SetPosition};
constexpr Property kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property kAngles{&Object::EulerAngles, &Object::SetEulerAngles};
constexpr Property kLocalAngles{&Object::LocalEulerAngles, &Object::SetLocalEulerAngles};
constexpr Property kScale{&Object::LocalScale, &Object::SetLocalScale};

constexpr int kX = 0, kY = 1;

// Every tween here is made through this. The starter reads the start value when it runs, not when
// the tween is made, and returns the function that takes each progress.
Tween Start(Ref<Instance> target, float seconds, Motion::Starter starter) {
    return Tween(detail::Run(std::make_shared<Motion>(target, seconds, std::move(starter))));
}

/// Ends on the very value asked for, which callers compare with.
template <class T>
T Between(const T& from, const T& to, float progress) {
    return progress == 1 ? to : Lerp(from, to, progress);
}

template <class T, class Get, class Set>
Tween Change(Ref<Instance> owner, Get get, Set set, T to, float seconds) {
    // `from` is read once and kept in the returned function, so a change that others make to the
    // value during the motion is overwritten at the next step.
    return Start(owner, seconds,
                 [=] { return [=, from = get()](float progress) { set(Between(from, to, progress)); }; });
}

Tween Change(Ref<Object> target, Property property, Vec3 to, float seconds) {
    const auto get = [=] { return property.Get(target); };
    const auto set = [=](Vec3 value) { property.Set(target, value); };
    return Change(target, get, set, to, seconds);
}

Tween ChangeAxis(Ref<Object> target, Property property, int axis, float to, float seconds) {
    const auto get = [=] { return property.Get(target)[axis]; };
    const auto set = [=](float value) {
        // The whole vector is read anew at each step and just one axis replaced, so MoveX and
        // MoveY can run on one object at the same time.
        Vec3 whole = property.Get(target);
        whole[axis] = value;
        property.Set(target, whole);
    };
    return Change(target, get, set, to, seconds);
}

Tween ChangeAngles(Ref<Object> target, Property property, Vec3 to, float seconds, Turn turn) {
    return Start(target, seconds, [=] {
        Vec3 from = property.Get(target);
        if (turn == Turn::kShortest) {
            // Shifts the start, not the end, by whole turns, so the motion still ends on the value
            // asked for. From 350 to 10: 350 - 10 + 180 = 520 wraps to 160, and 10 - 180 + 160 =
            // -10, so the object turns 20 degrees forward instead of 340 back.
            for (int axis = 0; axis < 3; ++axis) from[axis] = to[axis] - 180 + Wrap(from[axis] - to[axis] + 180, 360);
        }
        return [=](float progress) { property.Set(target, Between(from, to, progress)); };
    });
}

Tween Blend(Ref<Object> target, Property property, Vec3 by, float seconds) {
    return Start(target, seconds, [=] {
        return [=, added = 0.0f](float progress) mutable {
            // Adds just the growth since the last step, so that several blends of one property add
            // up. With `by` 10, progress 0.25 and then 0.6 add 2.5 and 3.5; a progress that falls
            // takes some back.
            property.Set(target, property.Get(target) + by * (progress - std::exchange(added, progress)));
        };
    });
}

/// Straight lines through some points.
class Polyline {
public:
    // `distances_[i]` is the length of the way from the start to `points_[i]`, so both lists have
    // the same size and are never empty.
    Polyline(Vec3 start, const std::vector<Vec3>& points) : points_{start}, distances_{0} {
        for (const Vec3& point : points) {
            distances_.push_back(distances_.back() + glm::distance(points_.back(), point));
            points_.push_back(point);
        }
    }

    /// The point at `fraction` of the whole length.
    Vec3 At(float fraction) const {
        // The first distance is 0, so a negative one here would make `next` 0 and the index before
        // it invalid.
        const float distance = std::max(fraction, 0.0f) * distances_.back();
        const std::size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
        if (next == points_.size()) return points_.back();
        // `next` is the first point strictly farther along, so the divisor is above zero even
        // where points coincide. With distances 0, 3 and 4, a fraction of 0.875 gives 3.5, halfway
        // between the last two points.
        const float along = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
        return Lerp(points_[next - 1], points_[next], along);
    }

private:
    std::vector<Vec3> points_;
    std::vector<float> distances_;
};

Tween Follow(Ref<Object> target, Property property, std::vector<Vec3> points, float seconds) {
    return Start(target, seconds, [=, points = std::move(points)] {
        // The way begins where the object is when the starter runs. Time is shared out by length,
        // not by the number of points.
        const Polyline way(property.Get(target), points);
        return [=](float progress) { property.Set(target, way.At(progress)); };
    });
}

}  // namespace

Tween Move(Ref<Object> target, Vec3 to, float seconds) { return Change(target, kPosition, to, seconds); }
Tween LocalMove(Ref<Object> target, Vec3 to, float seconds) { return Change(target, kLocalPosition, to, seconds); }
Tween MoveX(Ref<Object> target, float to, float seconds) { return ChangeAxis(target, kPosition, kX, to, seconds); }
Tween MoveY(Ref<Object> target, float to, float seconds) { return ChangeAxis(target, kPosition, kY, to, seconds); }

Tween LocalMoveX(Ref<Object> target, float to, float seconds) {
    return ChangeAxis(target, kLocalPosition, kX, to, seconds);
}

Tween LocalMoveY(Ref<Object> target, float to, float seconds) {
    return ChangeAxis(target, kLocalPosition, kY, to, seconds);
}

Tween Path(Ref<Object> target, std::vector<Vec3> points, float seconds) {
    return Follow(target, kPosition, std::move(points), seconds);
}

Tween LocalPath(Ref<Object> target, std::vector<Vec3> points, float seconds) {
    return Follow(target, kLocalPosition, std::move(points), seconds);
}

Tween Rotate(Ref<Object> target, Vec3 toDegrees, float seconds, Turn turn) {
    return ChangeAngles(target, kAngles, toDegrees, seconds, turn);
}

Tween LocalRotate(Ref<Object> target, Vec3 toDegrees, float seconds, Turn turn) {
    return ChangeAngles(target, kLocalAngles, toDegrees, seconds, turn);
}

Tween Scale(Ref<Object> target, Vec3 to, float seconds) { return Change(target, kScale, to, seconds); }

Tween BlendableMoveBy(Ref<Object> target, Vec3 by, float seconds) { return Blend(target, kPosition, by, seconds); }

Tween BlendableLocalMoveBy(Ref<Object> target, Vec3 by, float seconds) {
    return Blend(target, kLocalPosition, by, seconds);
}

Tween BlendableRotateBy(Ref<Object> target, Vec3 byDegrees, float seconds) {
    return Start(target, seconds, [=] {
        return [=, added = kNoRotation](float progress) mutable {
            const Quat total = FromEuler(byDegrees * progress);
            // Rotations do not add up like vectors, so the step is the turn that leads from the
            // last total to the new one. With 360 about z, progress 0.25 and then 0.5 give totals
            // of 90 and 180, and so a step of 90.
            const Quat step = glm::conjugate(std::exchange(added, total)) * total;
            // Multiplied on the right, the step turns the object about its own axes. Normalizing
            // keeps rounding errors from building up over many steps.
            target->SetLocalRotation(glm::normalize(target->LocalRotation() * step));
        };
    });
}

Tween BlendableScaleBy(Ref<Object> target, Vec3 by, float seconds) { return Blend(target, kScale, by, seconds); }

Tween Value(Ref<Instance> owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    return Change(owner, std::move(get), std::move(set), to, seconds);
}

Tween Value(Ref<Instance> owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds) {
    return Change(owner, std::move(get), std::move(set), to, seconds);
}

Tween Value(Ref<Instance> owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds) {
    return Change(owner, std::move(get), std::move(set), to, seconds);
}

}  // namespace rt::tween
