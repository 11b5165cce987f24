#pragma once

#include <LinearMath/btTransform.h>

#include "engine/base/math.h"

// The arithmetic of vectors and rotations is the same in either handedness, so numbers pass through unchanged.
namespace tide {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline btTransform ToPose(Vec3 position, Quat rotation = kNoRotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vec3 Horizontal(Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace tide
