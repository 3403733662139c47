#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/render/Sprite.h"

// The keyframes of skeletons and animators. An animation is stored as
//
//     {name: "hop", seconds: 0.6, curves: [
//       {target: "body", move: [[0, 0], [0, 0.4], [0, 0]], turn: [0, 10, -10, 0]},
//       {target: "dust", times: [0.4, 0.5, 0.6], alpha: [0, 1, 0], ease: "linear"},
//     ]}
//
// A curve has any of these lists of keys:
//
//     move     [x, y] in units       color    colours           picture  sprites, each held until the next
//     turn     degrees about z       alpha    0 to 1            visible  1 or 0, each held until the next
//     scale    [x, y]
//
// Without `times`, each list is spread evenly over the animation. With `times` (seconds), each list has one key a
// time, or a single key. `ease` shapes the way from key to key and is "inOutSine" unless given. Several curves may
// share a target.
namespace rt {

/// What a curve says at one moment; nothing for a list without keys.
struct CurveSample {
    std::optional<Vec2> move, scale;
    std::optional<float> turn, alpha;
    std::optional<Color> color;
    std::optional<Ref<Sprite>> picture;
    std::optional<int> visible;
};

/// The keys of one bone, slot or object.
struct Curve {
    std::string target;
    Ease ease = Ease::kInOutSine;
    std::vector<float> times;
    std::vector<Vec2> move, scale;
    std::vector<float> turn, alpha;
    std::vector<Color> color;
    std::vector<Ref<Sprite>> picture;
    std::vector<int> visible;

    void Fields(FieldVisitor& field);
    /// At `time` of an animation that lasts `seconds`. The first and last keys hold before and after their times.
    CurveSample Sample(float time, float seconds) const;
};

struct Animation {
    std::string name;
    float seconds = 0;
    std::vector<Curve> curves;

    void Fields(FieldVisitor& field);
    /// The moment that shows after playing for so long.
    float TimeAfter(double played, bool loop) const;
    /// How often the end has been reached by then, were it looping. One without length is at its end at once.
    double RoundsAfter(double played) const;
};

}  // namespace rt
