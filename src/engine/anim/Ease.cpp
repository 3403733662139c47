/*
 * Maps the share of time passed to the share of the way covered, with one formula for each curve
 * and both ends cut off first. The names stand in the order of the enumerators.
 */
#include "engine/anim/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace rt {

std::span<const std::string_view> EnumNames(Ease) {
    static constexpr std::string_view kNames[] = {"linear",    "inQuad",  "outQuad", "inOutQuad",
                                                  "inOutSine", "outExpo", "outBack"};
    return kNames;
}

float Eased(Ease ease, float fraction) {
    constexpr float kBackPull = 1.70158f;  // Overshoots by a tenth.
    if (fraction <= 0) return 0;
    if (fraction >= 1) return 1;
    const float left = 1 - fraction;
    switch (ease) {
        case Ease::kLinear: break;
        case Ease::kInQuad: return fraction * fraction;
        case Ease::kOutQuad: return 1 - left * left;
        case Ease::kInOutQuad: return fraction < 0.5f ? 2 * fraction * fraction : 1 - 2 * left * left;
        case Ease::kInOutSine: return (1 - std::cos(kPi * fraction)) / 2;
        // At 1 this would give 1 - 2^-10, about 0.999; the early return is what makes the end
        // exact.
        case Ease::kOutExpo: return 1 - std::exp2(-10 * fraction);
        case Ease::kOutBack: return 1 + left * left * (kBackPull - (kBackPull + 1) * left);
    }
    return fraction;
}

}  // namespace rt
