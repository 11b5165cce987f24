/*
 * Keeps each object's local pose as the source and derives the world pose from it on demand.
 * Setters change local values and call MarkMoved, which spreads staleness down the tree; getters
 * call UpdateWorldPose, which recomputes up through the parents as far as needed. World setters
 * convert into the parent's space and then use the local setters.
 */
#include <glm/ext/quaternion_common.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/scene_object.h"

namespace tide {

Vec3 SceneObject::LocalEuler() const {
    if (std::exchange(mEulerIsStale, false)) mLocalEuler = ToEuler(mLocalRotation);
    return mLocalEuler;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(mLocalPosition, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(mLocalRotation, rotation) == rotation) return;
    mEulerIsStale = true;
    MarkMoved();
}

void SceneObject::SetLocalEuler(Vec3 angles) {
    const Vec3 folded(FoldAngle(angles.x), FoldAngle(angles.y), FoldAngle(angles.z));
    // Stale angles belong to an older rotation, so a match with them would prove nothing.
    if (!mEulerIsStale && folded == mLocalEuler) return;
    mLocalRotation = FromEuler(folded);
    // Stored as given, because converting back from the quaternion could yield different angles
    // for the same rotation.
    mLocalEuler = folded;
    mEulerIsStale = false;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(mLocalScale, scale) != scale) MarkMoved();
}

const Mat4& SceneObject::WorldMatrix() const {
    UpdateWorldPose();
    return mWorldMatrix;
}

Quat SceneObject::Rotation() const {
    UpdateWorldPose();
    return mWorldRotation;
}

Vec3 SceneObject::Euler() const { return IsAlignedWithWorld() ? LocalEuler() : ToEuler(Rotation()); }

Vec3 SceneObject::Scale() const { return mParent ? mParent->Scale() * mLocalScale : mLocalScale; }

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(mParent ? mParent->ToLocal(position) : position); }

void SceneObject::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's unit rotation: under a parent turned 90 degrees about an
    // axis, a wanted 120 about that axis becomes a local 30.
    SetLocalRotation(IsAlignedWithWorld() ? rotation : glm::conjugate(mParent->Rotation()) * rotation);
}

void SceneObject::SetEuler(Vec3 angles) {
    if (IsAlignedWithWorld()) return SetLocalEuler(angles);
    SetRotation(FromEuler(angles));
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    // An object scaled to nothing has no inside.
    if (glm::determinant(axes) == 0) return Vec3(0);
    // For an unturned object at x = 10 with scale 2, the world point x = 16 gives (16 - 10) / 2 =
    // 3.
    return glm::inverse(axes) * (worldPoint - Position());
}

// Then the local angles are the world's, and can be passed on without the loss of a round trip through a quaternion.
bool SceneObject::IsAlignedWithWorld() const { return !mParent || mParent->Rotation() == kNoRotation; }

void SceneObject::MarkMoved() {
    // An object already stale has only stale descendants, so the walk can stop. Further moves
    // therefore do not repeat OnMoved until something has read the pose again.
    if (std::exchange(mWorldPoseIsStale, true)) return;
    for (const auto& child : mChildren) child->MarkMoved();
    for (const auto& component : mComponents) component->OnMoved();
}

void SceneObject::UpdateWorldPose() const {
    // Only read when it is fresh, so that threads may share it then.
    if (!mWorldPoseIsStale) return;
    mWorldPoseIsStale = false;
    mWorldMatrix = Compose(mLocalPosition, mLocalRotation, mLocalScale);
    mWorldRotation = mLocalRotation;
    if (!mParent) return;
    // WorldMatrix() must come first: it refreshes the parent, whose mWorldRotation is then read
    // directly. It also ensures that a fresh object has only fresh ancestors, on which MarkMoved's
    // early return relies.
    mWorldMatrix = mParent->WorldMatrix() * mWorldMatrix;
    mWorldRotation = mParent->mWorldRotation * mWorldRotation;
}

}  // namespace tide
