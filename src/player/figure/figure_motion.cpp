#include "player/figure/figure_motion.h"

#include <glm/ext/quaternion_common.hpp>

#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "player/player2.h"

namespace tide {
namespace {

// A body that moves further than this in one frame has been put somewhere else.
constexpr float kLeap = 0.5f;
constexpr float kHighestLeap = 4;
// Above this a knock-back would make the legs a blur.
constexpr float kFastestPace = 5.5f;
constexpr float kDeepestWading = 1.3f;
constexpr float kOnGround = 0.05f;

// The share of the way that each of these makes up in a second.
constexpr float kPaceRate = 20;
constexpr float kLiftRate = 5;
constexpr float kFootingRate = 12;

// The slope is sounded from this high above the feet to as far below; steeper than the limit it is a wall.
constexpr float kSounding = 0.3f;
constexpr float kLeastUpwardness = 0.7f;

}  // namespace

void FigureMotion::OnCreate() {
    mAnimator = Owner().Need<Animator>();
    mCameraRoot = At("camera_root");
    mFooting = At("footing");
}

void FigureMotion::Follow(const Player2& character) {
    mAnimator->SetBool("treading", character.SwimTreadWater());
    if (FrameTime() == 0) return;

    const Vec3 position = character.Owner().Position();
    const float yaw = YawOf(character.Owner().Forward());
    const Vec3 moved = position - mPosition.value_or(position);
    const bool wasPut = !mPosition || std::hypot(moved.x, moved.z) > kLeap || std::abs(moved.y) > kHighestLeap;
    if (wasPut) {
        mLift = 0;
        mIsWadingOut = false;
    } else {
        MeasurePace(moved, AngleBetween(mYaw, yaw));
    }
    EaseHeight(character, wasPut ? 0 : moved.y);
    LeanFooting(character);
    mPosition = position;
    mYaw = yaw;
}

void FigureMotion::MeasurePace(Vec3 moved, float turned) {
    const float share = kPaceRate * FrameTime();
    mSpeed = Lerp(mSpeed, std::min(std::hypot(moved.x, moved.z) / FrameTime(), kFastestPace), share);
    mTurnSpeed = Lerp(mTurnSpeed, turned / FrameTime(), share);
    mAnimator->SetFloat("groundSpeed", mSpeed);
    mAnimator->SetFloat("turnSpeed", std::abs(mTurnSpeed));
    mAnimator->SetBool("turnsLeft", mTurnSpeed < 0);
}

// A swimmer's body is held at the surface from the first stroke to the last, and then drops to the bed. The model
// rises gently instead, and has found the bed by the time the body gets there.
void FigureMotion::EaseHeight(const Player2& character, float risen) {
    const Player2::swimState swim = character.SwimState();
    const bool isOnFoot = swim == Player2::swimState::Run;
    const bool wasWadingOut = mIsWadingOut;
    mIsWadingOut = swim == Player2::swimState::ToRun ||
                   (mIsWadingOut && isOnFoot && character.DownHeight() > kOnGround && risen <= 0);
    if (!isOnFoot || wasWadingOut) mLift -= risen;
    const float wanted = mIsWadingOut ? -std::clamp(character.DownHeight(), 0.0f, kDeepestWading) : 0;
    mLift = Lerp(mLift, wanted, kLiftRate * FrameTime());
    Owner().SetLocalPosition(kUp * mLift);
    mCameraRoot->SetLocalPosition(kUp * mLift);
}

void FigureMotion::LeanFooting(const Player2& character) {
    Vec3 up = kUp;
    if (character.ClimbState() != Player2::climbState::Climb) {
        const Ray down{Owner().Position() + kUp * kSounding, kDown};
        const std::optional<RayHit> ground = GetSystem<Physics>().CastRay(down, Layer::Ground, 2 * kSounding);
        if (ground && ground->normal.y > kLeastUpwardness) up = glm::inverse(Owner().Rotation()) * ground->normal;
    }
    const Quat level = Facing(glm::cross(kRight, up), up);
    mFooting->SetLocalRotation(Slerp(mFooting->LocalRotation(), level, kFootingRate * FrameTime()));
}

}  // namespace tide
