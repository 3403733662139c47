#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

/// Rounds away the noise of the conversion, so that an angle reads back as it was set.
float TidyDegrees(double radians) {
    constexpr double kStepsPerDegree = 1e4;
    return Wrap(static_cast<float>(std::round(glm::degrees(radians) * kStepsPerDegree) / kStepsPerDegree), 360);
}

}  // namespace

void Bounds::Enclose(Vec2 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Enclose(const Bounds& other) {
    Enclose(other.min);
    Enclose(other.max);
}

float Wrap(float value, float period) {
    const float wrapped = value - std::floor(value / period) * period;
    return wrapped > 0 && wrapped < period ? wrapped : 0;
}

Quat FromEuler(Vec3 degrees) {
    const glm::dvec3 angle = glm::radians(glm::dvec3(degrees));
    return Quat(glm::angleAxis(angle.y, glm::dvec3(0, 1, 0)) * glm::angleAxis(angle.x, glm::dvec3(1, 0, 0)) *
                glm::angleAxis(angle.z, glm::dvec3(0, 0, 1)));
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
    // Looking straight up or down, y and z turn about the same axis: y takes it all.
    if (std::abs(sinX) > 0.9999999) {
        return {TidyDegrees(std::asin(std::round(sinX))), TidyDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    }
    return {TidyDegrees(std::asin(sinX)), TidyDegrees(std::atan2(m[2][0], m[2][2])),
            TidyDegrees(std::atan2(m[0][1], m[1][1]))};
}

float AngleBetween(Quat a, Quat b) {
    const glm::dquat turn = glm::conjugate(glm::dquat(a)) * glm::dquat(b);
    const double sine = glm::length(glm::dvec3(turn.x, turn.y, turn.z));
    return static_cast<float>(glm::degrees(2 * std::atan2(sine, std::abs(turn.w))));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, std::clamp(t, 0.0f, 1.0f))); }

}  // namespace rt
