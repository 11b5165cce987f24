#include "player/camera_framing.h"

#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

constexpr float kRadius = 0.28f;  // Keeps the corners of the near plane out of a wall.
constexpr float kSightLift = 0.1f;
constexpr float kOverheadLift = 1.8f;  // Above the focus, when there is no room at all behind.
constexpr float kSteepestPitch = 77;
// The share of the way made up in a second. It dodges what stays in the way, and lets a palm's trunk pass.
constexpr float kDodgeRate = 24, kDriftRate = 4;
constexpr float kPatience = 0.3f;  // Seconds.

Capsule BallAt(Vec3 centre) { return {centre + kDown * kRadius, kRadius, 2 * kRadius}; }

}  // namespace

void CameraFraming::Describe(TypeInfo<CameraFraming>& type) {
    type.Field("focusHeight", &CameraFraming::focusHeight).Field("nearest", &CameraFraming::nearest);
    type.Field("lowest", &CameraFraming::lowest);
}

void CameraFraming::Undo() {
    // Unless a puzzle's camera has placed it since.
    if (Owner().LocalRotation() == mFramedRotation) Owner().SetLocalRotation(mRuledRotation);
}

void CameraFraming::Apply(Vec3 subject) {
    SceneObject& camera = Owner();
    Vec3 offset = camera.Position() - subject;
    if (lowest) offset.y = std::max(offset.y, *lowest - subject.y);
    const Vec3 angles = camera.LocalEuler();
    const Vec3 back = -Heading(YawOf(camera.Forward()));

    const float distance = EaseDistance(subject, back, std::max(glm::dot(offset, back), nearest), offset.y);

    const Vec3 below = subject + back * distance;
    const float cramped = Clamp01(1 - distance / nearest);
    const float height = ClearHeight(below, Lerp(offset.y, std::max(offset.y, focusHeight + kOverheadLift), cramped));
    const float pitch = std::min(std::atan2(height - focusHeight, distance) * kRadiansToDegrees, kSteepestPitch);

    mRuledRotation = camera.LocalRotation();
    camera.SetPosition(below + kUp * height);
    if (pitch > AngleBetween(0, angles.x)) camera.SetLocalEuler({pitch, angles.y, angles.z});
    mFramedRotation = camera.LocalRotation();
}

float CameraFraming::EaseDistance(Vec3 subject, Vec3 back, float wanted, float height) {
    const float clear = ClearDistance(subject, back, wanted, height);
    mBlockedTime = clear < wanted ? mBlockedTime + FrameTime() : 0;
    const float before = mDistance.value_or(clear);
    // Being hidden can wait a moment; running into the wall itself cannot.
    if (clear < before && mBlockedTime < kPatience &&
        GetSystem<Physics>().FindOverlap(BallAt(subject + back * before + kUp * height), Layer::Ground)) {
        mBlockedTime = kPatience;
    }
    const float urgency = clear < before ? SmoothStep(0, kPatience, mBlockedTime) : 0;
    mDistance = Lerp(before, clear, Lerp(kDriftRate, kDodgeRate, urgency) * FrameTime());
    return *mDistance;
}

float CameraFraming::ClearDistance(Vec3 subject, Vec3 back, float distance, float height) const {
    const float eye = focusHeight + kSightLift;
    const Vec3 way = back * distance + kUp * (height - eye);
    const std::optional<RayHit> hit = GetSystem<Physics>().Sweep(BallAt(subject + kUp * eye), way, Layer::Ground);
    return hit ? distance * hit->distance / glm::length(way) : distance;
}

float CameraFraming::ClearHeight(Vec3 below, float height) const {
    const Ray up{below + kUp * focusHeight, kUp};
    for (const RayHit& hit : GetSystem<Physics>().CastRayAll(up, Layer::Ground, kOverheadLift + kRadius)) {
        if (!hit.collider->IsTrigger()) return std::min(height, focusHeight + hit.distance - kRadius);
    }
    return height;
}

}  // namespace tide
