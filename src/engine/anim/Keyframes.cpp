/*
 * Reads animations from stored fields and works out what their curves say at a given moment.
 * Curve::Fields rejects times that go back and lists that do not match them, which Sampler relies
 * on. Animation::TimeAfter turns played time into a moment within the animation, and Curve::Sample
 * looks that moment up in each list of keys.
 */
#include "engine/anim/Keyframes.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Loading.h"

namespace rt {
namespace {

/// Finds the place of one moment in the lists of a curve.
class Sampler {
public:
    Sampler(const Curve& curve, float time, float seconds)
        : curve_(curve), time_(time), fraction_(seconds > 0 ? std::clamp(time / seconds, 0.0f, 1.0f) : 1) {}

    template <class T>
    std::optional<T> Blended(const std::vector<T>& keys) const {
        if (keys.empty()) return std::nullopt;
        // Blending has one span fewer than keys: three even keys over 1 second give place 0.5 at
        // 0.25 s, halfway from the first to the second.
        const float place = Place(keys.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        if (index + 1 >= keys.size()) return keys.back();
        return Lerp(keys[index], keys[index + 1], Eased(curve_.ease, place - static_cast<float>(index)));
    }

    template <class T>
    std::optional<T> Held(const std::vector<T>& keys) const {
        if (keys.empty()) return std::nullopt;
        // Each held key gets an equal share of the time, the last one too. With four even keys the
        // place at the end is 4, which the minimum brings back to index 3.
        return keys[std::min(static_cast<std::size_t>(Place(keys.size())), keys.size() - 1)];
    }

private:
    /// The index of the last key passed, plus the part of the way to the next.
    float Place(std::size_t evenSpans) const {
        const std::vector<float>& times = curve_.times;
        if (times.empty()) return fraction_ * static_cast<float>(evenSpans);
        const auto next = std::ranges::upper_bound(times, time_);
        if (next == times.begin()) return 0;
        const auto passed = static_cast<float>(next - times.begin() - 1);
        // `*next` is strictly later than `time_`, and `next[-1]` is not, so the divisor is above
        // zero even when times repeat. With times 0.4, 0.5 and 0.6, the moment 0.45 gives 0.5.
        return next == times.end() ? passed : passed + (time_ - next[-1]) / (*next - next[-1]);
    }

    const Curve& curve_;
    float time_, fraction_;
};

}  // namespace

void Curve::Fields(FieldVisitor& field) {
    field("target", target);
    field("ease", ease);
    field("times", times);
    if (!std::ranges::is_sorted(times)) throw ContentError("curve \"" + target + "\": times must not go back");

    const auto keys = [&](const std::string& name, auto& list) {
        field(name, list);
        if (!times.empty() && list.size() > 1 && list.size() != times.size()) {
            throw ContentError("curve \"" + target + "\": " + name + " needs one key for each of the times");
        }
    };
    keys("move", move);
    keys("turn", turn);
    keys("scale", scale);
    keys("color", color);
    keys("alpha", alpha);
    keys("picture", picture);
    keys("visible", visible);
}

CurveSample Curve::Sample(float time, float seconds) const {
    const Sampler at(*this, time, seconds);
    return {.move = at.Blended(move),
            .scale = at.Blended(scale),
            .turn = at.Blended(turn),
            .alpha = at.Blended(alpha),
            .color = at.Blended(color),
            .picture = at.Held(picture),
            .visible = at.Held(visible)};
}

void Animation::Fields(FieldVisitor& field) {
    field("name", name);
    field("seconds", seconds);
    field("curves", curves);
}

float Animation::TimeAfter(double played, bool loop) const {
    // Asking RoundsAfter applies its slack here too, so the last keys show on the very step that
    // counts as the end.
    if (!loop && RoundsAfter(played) >= 1) return seconds;
    return seconds > 0 ? static_cast<float>(std::fmod(played, seconds)) : 0;
}

double Animation::RoundsAfter(double played) const {
    // Frame times are floats: thirty sixtieths must count as half a second.
    constexpr double kSlack = 1e-6;
    return seconds > 0 ? (played + kSlack) / seconds : 1;
}

}  // namespace rt
