#pragma once

#include <algorithm>

#include "engine/base/math.h"

// The curves that turn the pad's deflection into running and turning. A drive runs from 0 to 1.
namespace tide::RunDrive {

inline constexpr float kSlowestStep = 0.05f;

// A frame's rise before the HUD's and the character's factors: brisk at first, creeping up to top speed.
inline float Step(float drive) {
    return drive > 0.9f ? kSlowestStep : drive > 0.8f ? 0.1f : drive > 0.7f ? 0.2f : 0.5f;
}

// Degrees a second. Speed widens the curve.
inline float TurnRate(float sideways, float drive) {
    return std::clamp(sideways, -1.0f, 1.0f) * (50 - 25 * Clamp01(drive - 0.2f));
}

// The share of its speed that a turning character keeps.
inline float SpeedInTurn(float sideways) { return 1 - std::min(std::abs(sideways) * 1.1f, 1.0f); }

}  // namespace tide::RunDrive
