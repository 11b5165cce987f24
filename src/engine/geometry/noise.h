#pragma once

#include <span>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace tide {

inline constexpr float kTau = 2 * kPi;
// Radians between successive leaves, so that none lies over another.
inline constexpr float kGoldenAngle = 2.4f;

// Smooth, in [0, 1], with features about 1 apart. It tiles every `period`, a power of two.
float ValueNoise(Vec2 point, int period = 4096);
// Three octaves of it.
float FractalNoise(Vec2 point, int period = 1024);

Vec3 RandomDirection(Random& random);

// Heading(), for an angle in radians.
inline Vec3 Around(float radians) { return {std::sin(radians), 0, std::cos(radians)}; }
// A point seen from above, and back.
inline Vec2 Flat(Vec3 point) { return {point.x, point.z}; }
inline Vec3 Raised(Vec2 point, float y) { return {point.x, y, point.y}; }

// The Catmull-Rom curve from b (at 0) to c (at 1).
template <class T>
T CatmullRom(T a, T b, T c, T d, float t) {
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

// The smooth curve through two or more knots; `t` counts knots from 0.
template <class T>
T Spline(std::span<const T> knots, float t) {
    const int last = int(knots.size()) - 1;
    const int i = std::clamp(int(t), 0, last - 1);
    const T b = knots[i], c = knots[i + 1];
    return CatmullRom(i > 0 ? knots[i - 1] : b * 2.0f - c, b, c, i + 2 <= last ? knots[i + 2] : c * 2.0f - b, t - i);
}

}  // namespace tide
