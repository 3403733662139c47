#pragma once

#include <span>
#include <string_view>

namespace rt {

/// How a motion gathers and loses speed. Stored by name: "linear", "outQuad" and so on.
enum class Ease {
    kLinear,
    kInQuad,
    kOutQuad,
    kInOutQuad,
    kInOutSine,
    kOutExpo,
    kOutBack,  ///< Overshoots, then settles.
};

std::span<const std::string_view> EnumNames(Ease);

/// How far a motion has come when `fraction` of its time has passed: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float fraction);

}  // namespace rt
