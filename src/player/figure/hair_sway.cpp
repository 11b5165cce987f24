#include "player/figure/hair_sway.h"

#include <glm/ext/quaternion_common.hpp>

#include "engine/scene/type_info.h"

namespace tide {
namespace {

// Accelerations: for each metre from its rest, each m/s through the air, each m/s against the head, and its weight.
constexpr float kStiffness = 45;
constexpr float kAirDrag = 2.4f;
constexpr float kDamping = 4;
constexpr float kWeight = 7;
// A head that moves further than this in one frame has been put somewhere else.
constexpr float kLeap = 0.5f;

}  // namespace

void HairSway::Describe(TypeInfo<HairSway>& type) {
    type.Field("length", &HairSway::length).Field("mostTurn", &HairSway::mostTurn);
}

void HairSway::OnLateFrame() {
    const float step = FrameTime();
    if (step == 0 || !Owner().Parent()) return;
    const Vec3 root = Owner().Position();
    const Quat head = Owner().Parent()->Rotation();
    const Vec3 rest = root + head * kDown * length;
    if (!mRoot || glm::distance(root, *mRoot) > kLeap) {
        mRoot = root;
        mTip = rest;
        mVelocity = {};
    }

    const Vec3 rootVelocity = (root - *mRoot) / step;
    const Vec3 pull = (rest - mTip) * kStiffness - mVelocity * kAirDrag + (rootVelocity - mVelocity) * kDamping;
    const Vec3 free = mTip + (mVelocity + (pull + kDown * kWeight) * step) * step;

    // It cannot swing forward, into the neck.
    const Vec3 local = glm::inverse(head) * (free - root);
    const float back = std::clamp(std::atan2(-local.z, -local.y) * kRadiansToDegrees, 0.0f, mostTurn);
    const float aside =
        std::clamp(std::asin(std::clamp(local.x / length, -1.0f, 1.0f)) * kRadiansToDegrees, -mostTurn, mostTurn);
    Owner().SetLocalEuler({back, 0, aside});

    const Vec3 tip = root + head * Owner().LocalRotation() * kDown * length;
    mVelocity = (tip - mTip) / step;
    mTip = tip;
    mRoot = root;
}

}  // namespace tide
