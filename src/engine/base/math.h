#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// The world is left-handed with y up: yaw 0 faces +z, yaw 90 faces +x, and a positive pitch looks down.
// Angles are in degrees unless a name says otherwise. glm leaves a default-constructed value unset: write `Vec3 v{}`.
namespace tide {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
inline float Lerp(float from, float to, float t) { return from + (to - from) * t; }
inline float SinDegrees(float angle) { return std::sin(angle * kDegreesToRadians); }
inline float CosDegrees(float angle) { return std::cos(angle * kDegreesToRadians); }

// 0 at `from`, 1 at `to`, smooth between; the edges may descend.
inline float SmoothStep(float from, float to, float value) {
    const float t = Clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

inline float MoveTowards(float value, float target, float maxStep) {
    return std::abs(target - value) <= maxStep ? target : value + std::copysign(maxStep, target - value);
}

// Rises from 0 to `length` and falls back, for ever.
float PingPong(float t, float length);

// Into [0, 360). Angles already in range come back bit for bit.
float FoldAngle(float angle);
// The shortest signed turn from one angle to another, in (-180, 180].
float AngleBetween(float from, float to);

// The horizontal unit vector that a yaw faces, and the reverse.
inline Vec3 Heading(float yaw) { return {SinDegrees(yaw), 0, CosDegrees(yaw)}; }
inline float YawOf(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadiansToDegrees; }

// The zero vector stays zero.
Vec3 Normalized(Vec3 vector);

// Euler angles apply z, then x, then y.
Quat FromEuler(Vec3 angles);
// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AroundAxis(float angle, Vec3 axis);
// The rotation that turns +z to `forward`, with +y as near to `up` as it can be.
Quat Facing(Vec3 forward, Vec3 up = kUp);
// Along the shorter arc, with `t` clamped to [0, 1].
Quat Slerp(Quat from, Quat to, float t);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }

struct Ray {
    Vec3 origin{};
    Vec3 direction = kForward;  // Of unit length.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

// On the screen: pixels from the bottom left.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

}  // namespace tide
