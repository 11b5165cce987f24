/*
 * Computes with angles in degrees, and converts between them, quaternions and matrices. FromEuler
 * and ToEuler are two halves of one convention, so a change to the order of turns in one must be
 * matched in the other.
 */
#include "engine/base/math.h"

#include <glm/gtc/quaternion.hpp>

namespace tide {

// `length` must not be 0. With length 3, t = 4 gives cycle 4 and result 2; t = -1 gives cycle 5
// and result 1.
float PingPong(float t, float length) {
    const float cycle = t - std::floor(t / (2 * length)) * 2 * length;
    return length - std::abs(cycle - length);
}

float FoldAngle(float angle) {
    float folded = std::fmod(angle, 360.0f);
    if (folded < 0) folded += 360;
    // A tiny negative angle rounds up to 360 itself; adding zero turns -0 into 0.
    return folded < 360 ? folded + 0.0f : 0;
}

// From 350 to 10 the difference -340 folds to 20; from 10 to 350, 340 becomes -20.
float AngleBetween(float from, float to) {
    const float turn = FoldAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : Vec3(0);
}

Quat FromEuler(Vec3 angles) {
    const Vec3 half = angles / 2.0f;
    const Quat x(CosDegrees(half.x), SinDegrees(half.x), 0, 0);
    const Quat y(CosDegrees(half.y), 0, SinDegrees(half.y), 0);
    const Quat z(CosDegrees(half.z), 0, 0, SinDegrees(half.z));
    return y * x * z;
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The third column is where +z ends up: its y is minus the sine of the pitch, and `level` is
    // the cosine.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 radians(std::atan2(-m[2].y, level), 0, 0);
    if (level > 1e-4f) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {  // Looking straight up or down, yaw and roll are one turn: call it yaw.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    const Vec3 degrees = radians * kRadiansToDegrees;
    return {FoldAngle(degrees.x), FoldAngle(degrees.y), FoldAngle(degrees.z)};
}

Quat AroundAxis(float angle, Vec3 axis) { return glm::angleAxis(angle * kDegreesToRadians, Normalized(axis)); }

Quat Facing(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`: take a world axis that is not nearly parallel to it.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace tide
