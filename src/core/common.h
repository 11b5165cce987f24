#pragma once

#include <span>
#include <string>
#include <utility>

#include "engine/base/math.h"

namespace tide {

class SceneObject;

namespace Common {

// Touch `num` of this frame's list, in screen pixels. Without one, zero on a phone and the mouse position elsewhere.
Vec3 GetTouchPosition(int num = 0);
// What stands before a save file's name: the private data directory on a phone, and nothing elsewhere.
std::string GetDocumentPath();

// The signed angle about `axis` from `fromDirection` to `toDirection` laid flat.
float AxisAngleOnAxisPlane(Vec3 origin, Vec3 fromDirection, Vec3 toDirection, Vec3 axis);
// Whichever of the two angles is nearer to `main`.
float NearAngle(float main, float lhs, float rhs);

// These three measure in the horizontal plane, from `main` and its forward direction.
using Targets = std::span<const SceneObject* const>;
bool VisualFieldChack(const SceneObject& main, Targets target, float viewAngle);
// The widest angle to a target; minus one radian, in degrees, if there is none.
float AngleChack(const SceneObject& main, Targets target);
// The offset to the nearest target; infinite if there is none.
Vec3 MinDistanceChack(const SceneObject& main, Targets target);

template <class T>
void Swap(T& lhs, T& rhs) {
    std::swap(lhs, rhs);
}

}  // namespace Common
}  // namespace tide
