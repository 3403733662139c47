#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace rt {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesPerRadian = 180 / kPi;
inline constexpr float kPixelsPerUnit = 100;
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Red, green, blue and straight alpha, each from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color&) const = default;
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

/// An axis-aligned box in the plane.
struct Bounds {
    Vec2 min{0}, max{0};

    static Bounds Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Bounds& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    /// Grows to hold the point or box.
    void Enclose(Vec2 point);
    void Enclose(const Bounds& other);
};

/// Maps local points to the world: where the three axes and the origin end up.
struct Affine {
    Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin{0};

    Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 Point(Vec3 p) const { return origin + Direction(p); }
    Vec2 Point(Vec2 p) const { return Vec2(origin) + Vec2(x) * p.x + Vec2(y) * p.y; }
    bool operator==(const Affine&) const = default;
};

/// Not clamped: `t` outside 0..1 overshoots.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// `value` brought into [0, period).
float Wrap(float value, float period);

/// Degrees, applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The inverse of `FromEuler`; each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);
/// The smallest turn from one rotation to the other, in degrees.
float AngleBetween(Quat a, Quat b);
/// Turns the short way round; `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);

}  // namespace rt
