/*
 * Measures the ground under the character and takes it through jumps and falls to a landing on
 * land or in water. UpdateFall starts a fall from the height that ProbeGround measured, and from
 * then on predicts the height with its own mDownVelocity. UpdateJump advances mJumpAnimTime, which
 * the jump routines wait on before they restore the running state. Both ways down hand over to
 * EnterWater when the ground lies below mSwimDepth.
 */
#include "engine/animation/animator.h"
#include "engine/physics/character_body.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "player/player2.h"

namespace tide {
namespace {

constexpr float kProbeRadius = 0.5f;
constexpr float kJumpStrength = 10;
constexpr float kJumpThrust = 0.5f;  // The share of the jump's second for which it pushes.
constexpr float kFallHeight = 1.5f, kFallSpeed = 0.4f;
constexpr float kLandedHeight = 0.1f;

}  // namespace

// The highest ground round the hip, or kNoGround.
float Player2::ProbeGround() {
    const Vec3 above = mHip->Position() + kUp * mGroundCheckStartHeight;
    float highest = kNoGround;
    for (const float turn : {0, 90, 180, 270}) {
        const RayHits hits = GroundBelow(above + Heading(GetPlayerAngle() + turn) * kProbeRadius);
        if (!hits.empty()) highest = std::max(highest, hits[0].point.y);
    }
    // If no ray hits, the height is measured from kNoGround.
    mDownHeight = Height() - highest;
    return highest;
}

void Player2::UpdateJump() {
    mJumpTimer += FrameTime();
    if (!mJumpStart) return;
    if (IsPlayer()) Log::Debug("UpdateRun: {} : {} : {}", std::sin(kPi * mJumpAnimTime), mJumpAnimTime, mHitYpos);
    // Held at 1 once the second is over, which is what lets JumpStartWait go on.
    mJumpAnimTime = std::min(mJumpTimer, 1.0f);
    // After a quarter of a second the sine is about 0.71, so a mJumpHeight of 1 gives a thrust of
    // about 7.1. It peaks at half a second, just where the pushing stops.
    const float thrust = kJumpStrength * mJumpHeight * std::sin(kPi * mJumpAnimTime);
    Log::Debug("jump:{}/{}", thrust, Height());
    if (mJumpAnimTime >= kJumpThrust) return;
    const Vec3 velocity = mBody->Velocity() + Heading(GetPlayerAngle()) * thrust;
    // The thrust replaces the upward speed but is added to the forward speed.
    mBody->SetVelocity({velocity.x, thrust, velocity.z});
}

Routine Player2::JumpStartWait() {
    while (mJumpAnimTime < 1) co_await NextFrame();
    StartRoutine("JumpEndWait");
}

Routine Player2::JumpEndWait() {
    while (mJumpAnimTime < 1 && (Height() > mHitYpos + kLandedHeight || Height() >= kFallHeight)) co_await NextFrame();
    mNowState = PlayerState::Dush;
    mAnimator->SetBool("animJumpStart", false);
    // Running is restored first; only over ground below mSwimDepth does the rest turn it into
    // swimming.
    mSwimState = swimState::Run;
    mJumpStart = false;
    mJumpTimer = 0;
    if (mHitYpos >= mSwimDepth) co_return;

    mAnimator->SetBool("animDashToTreadWater", false);
    mAnimator->SetBool("animDushToSwim", true);
    mAnimator->SetBool("animSwimToDush", false);
    EnterWater(swimState::ToStandingSwim);
    mBody->SetGravity(true);
    LogAnim("animDashToTreadWater");
}

void Player2::UpdateFall() {
    const bool onFoot = !mJumpStart && mDownState == downState::Run && mSwimState == swimState::Run;
    // Height alone is not enough: a body resting on something the rays miss is high above the
    // ground too, but has no downward speed.
    if (onFoot && mDownHeight > kFallHeight && mBody->Velocity().y < -kFallSpeed) StartFall();
    if (mDownState != downState::Down) return;

    // Where the body will be after this frame.
    mDownVelocity += kGravity * FrameTime();
    // From 0.3 above the ground at -6 a second, a frame of 0.1 seconds gives -0.3, so the
    // character lands in this frame.
    mDownHeight = Height() + mDownVelocity.y * FrameTime() - mHitYpos;
    // All four rays miss a top that is narrower than their ring. A rock that is itself falling is no landing.
    if (mDownHeight < 0 || (mBody->IsOnFloor() && mBody->Velocity().y >= -kFallSpeed)) Land();
}

void Player2::StartFall() {
    if (mStumbleFlag) {
        // Left waiting, the routine would end the stumble in the middle of the fall.
        StopRoutine("StumbleAnim");
        EndLandStumble();
    }
    mDownState = downState::Down;
    mDownVelocity = {};
    mStumbleTime = 0;
    mAnimator->SetBool("animFallEnd", false);
    mAnimator->SetBool("animFallToTreadWater", false);
    mAnimator->SetBool("animSwimToDush", false);
    mAnimator->Play("Fall");
    LogAnim("animFall");
}

void Player2::Land() {
    mDownState = downState::Run;
    // Both tests are needed: a body stopped at or above zero by something over deep ground gets
    // the dry landing.
    if (mHitYpos < mSwimDepth && Height() < 0) {
        mAnimator->SetBool("animFallToTreadWater", true);
        mAnimator->SetBool("animDashToTreadWater", true);
        EnterWater(swimState::ToStandingSwim);
        mBody->SetGravity(false);
    } else {
        mAnimator->Play("stop");
        mAnimator->SetBool("animFallEnd", true);
    }
    mAnimator->SetBool("animFall", false);
}

}  // namespace tide
