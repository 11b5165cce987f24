/*
 * Turns the wanted speed and direction into the character's velocity, heading and running
 * animation. Accele keeps runSpeed, a rate where 1 is a full run, while the angle setters move the
 * goal mNewAngle, towards which UpdateAngle eases the body. UpdateRun then picks a factor for the
 * situation and sets the velocity through Drive. SwimStart comes after that and may change the
 * swim state, so the animations and sounds chosen last already follow the new one.
 */
#include "engine/animation/animator.h"
#include "engine/physics/character_body.h"
#include "engine/scene/world.h"
#include "player/player2.h"

namespace tide {
namespace {

constexpr float kTopRunRate = 1.15f;
constexpr float kLeastOverdrive = 0.01f, kMostOverdrive = 0.3f;  // Run rate gained in a second of full drive.

// Shares of the speed.
constexpr float kDryFactor = 0.7f, kWadingFactor = 0.5f, kPushFactor = 0.5f, kLedgeFactor = 0.3f;
constexpr float kForwardRate = 2, kBackwardRate = 0.6f;
constexpr float kCarefulRate = 0.5f;  // On rocks that may fall.
constexpr float kKnockBackKept = 0.95f;
constexpr float kKnockBackSpent = 1e-4f;

constexpr float kLeastTurn = 0.1f;  // Degrees in a frame.
constexpr float kGimicAngleSlack = 10;
constexpr float kIdleDelay = 3;
constexpr float kGaitFade = 0.45f, kBackWalkFade = 0.5f;

}  // namespace

void Player2::Accele(float speed) {
    if (mNowState > PlayerState::Jump) return;
    const float drive = mCheckState >= checkState::Check || !IsHudUsable() ? 0 : speed;
    // Quick to set off, and quick to stop.
    const bool easesOut = drive >= mTouchSpeed && !mStumbleFlag;
    // A drive of 0.5 gives 0.75 while it holds or rises, but 0.25 while it falls or the character
    // stumbles.
    float rate = easesOut ? 1 - (1 - drive) * (1 - drive) : drive * drive;
    if (rate >= 1) {
        // Full drive does not jump to a rate of 1. It adds to the present runSpeed, which creeps
        // up until the clamp below stops it at 1.15.
        const float overdrive = GetWorld().GetRandom().Float(kLeastOverdrive, kMostOverdrive);
        rate = runSpeed + runAcceleRate * overdrive * FrameTime();
    }
    runSpeed = std::clamp(rate, 0.0f, kTopRunRate);
    mTouchSpeed = drive;
}

void Player2::SetNewAnglePlayer(float angle) {
    if (mNowState != PlayerState::StartDush && !mBackWalk) mNewAngle += angle;
}

void Player2::SetAngle(float angle) {
    // Goal and body are set together, so UpdateAngle finds no turn left to make.
    mNewAngle = angle;
    Owner().SetLocalEuler({0, angle, 0});
}

void Player2::SetGimicAngle(float angle) {
    const float turn = AngleBetween(mNewAngle, angle);
    // The share turned equals the frame time: 100 degrees off at 0.02 s gives 2 degrees. The clamp
    // keeps a frame of more than a second from overshooting.
    if (std::abs(turn) > kGimicAngleSlack) mNewAngle += turn * Clamp01(FrameTime());
}

float Player2::GetPlayerAngle() const { return AngleBetween(0, Owner().LocalEuler().y); }

void Player2::UpdateAngle() {
    if (mNowState > PlayerState::RunningCatch || mCheckState == checkState::EndFade || !IsHudUsable()) return;
    const float yaw = Owner().LocalEuler().y;
    // m_RotationSpeed is a share of the remaining turn, not a speed in degrees: with 40 degrees
    // left, 0.1 gives 4.
    const float turn = AngleBetween(yaw, mNewAngle) * m_RotationSpeed;
    Owner().SetLocalEuler({0, yaw + turn, 0});

    const bool standing = runSpeed <= 0, turning = standing && std::abs(turn) >= kLeastTurn;
    mAnimator->SetBool("animTurnFlg", turning);
    if (turning) {
        StopRoutine("WaitStopToWait");
    } else if (standing && FrameTime() > 0) {  // While time stands still they would only pile up.
        StartRoutine("WaitStopToWait");
    }
}

void Player2::UpdateRun() {
    if (!IsMobile()) return;
    mAnimator->SetSpeed(1);
    const float care = OnStoneGimic ? kCarefulRate : 1;
    const float factor = DriveFactor();
    if (mBackWalk) {
        // Only a factor of 0 matters here. Pushing, ledges and water do not slow the walk
        // backwards.
        Drive(Backwards(factor == 0 || mClimbState == climbState::Climb ? 0 : kBackwardRate * care));
    } else {
        // Forwards is level, so the body's vertical speed is put back, or each call would cancel
        // the fall. Backwards already includes it.
        Drive(Forwards(kForwardRate * care * factor) + kUp * mBody->Velocity().y);
    }
    SwimStart();

    if (ShowsRunning()) {
        mAnimator->SetBool("animFall", false);
        mAnimator->SetBool("animFallToTreadWater", false);
        mAnimator->SetBool("animDashToTreadWater", false);
        if (mPushState == pushState::Push) return UpdatePush();
        if (mBackWalk && IsHudUsable()) return AnimateBackWalk();
        AnimateRun();
    }
    if (mNowState == PlayerState::Swim || mDownState == downState::Down) return UpdateSwimSounds();
    UpdateStepSounds();
    UpdateStop();
}

float Player2::WaterFactor() const {
    if (mSwimState != swimState::Run) return swimSpeedDownRate;
    return mHitYpos < kWadingDepth && mNowState != PlayerState::Jump ? kWadingFactor : kDryFactor;
}

float Player2::DriveFactor() const {
    // The order decides: a push outranks a climb, and a ledge outranks water.
    if (mPushTimer >= 1) return kPushFactor;
    if (mClimbState == climbState::Climb) return 0;
    if (mClimbState != climbState::Run) return kLedgeFactor;
    const bool busy = mCheckState == checkState::Check || mCheckState == checkState::EndFade ||
                      mDiveState >= diveState::Dive || mDownState == downState::Down;
    return busy ? 0 : WaterFactor();
}

Vec3 Player2::Forwards(float rate) const {
    return Heading(GetPlayerAngle()) * (turnSpeedDownRate * rate * MaxSpeed * runSpeed);
}

Vec3 Player2::Backwards(float rate) const {
    // runSpeed plays no part, so walking backwards has a single pace.
    return Heading(GetPlayerAngle()) * (IsHudUsable() ? -rate * MaxSpeed : 0) + kUp * mBody->Velocity().y;
}

void Player2::Drive(Vec3 velocity) {
    mBody->SetVelocity(velocity + HitVelocity);
    // The knock-back fades by call, not by time. A length of 1 takes about 180 calls to reach the
    // threshold, and is then cleared outright.
    HitVelocity *= glm::length(HitVelocity) > kKnockBackSpent ? kKnockBackKept : 0;
}

bool Player2::ShowsRunning() const {
    if (mSwimState != swimState::Run || Height() <= mSwimDepth) return false;
    // Must precede the test below, which would reject EndFade because it lies beyond UseItemSet.
    if (mCheckState == checkState::EndFade) return true;
    return mClimbState != climbState::Climb && mNowState != PlayerState::Jump && mDownState != downState::Down &&
           mCheckState <= checkState::UseItemSet && mDiveState < diveState::Dive;
}

void Player2::AnimateBackWalk() {
    // A timer that is not 0 marks the clip as started, so that it is not faded in anew on every
    // call.
    if (mBackTimer != 0) return;
    mBackTimer = 1;
    mAnimator->CrossFade("backwalk", kBackWalkFade);
    mAnimator->SetBool("animBackWalk", true);
    mAnimator->SetBool("animBackWalkToWalk", false);
}

void Player2::AnimateRun() {
    mAnimator->SetBool("animBackWalk", false);
    mAnimator->SetBool("animBackWalkToWalk", true);
    const int gait = runSpeed <= mDushMotionRate[0] ? 0 : runSpeed <= mDushMotionRate[1] ? 1 : 2;
    // mAnimChange forces the clip even at an unchanged gait. UpdatePush sets it, since push_loop
    // has replaced the running clip by then.
    if (gait == mAnimator->GetInt("animDushState") && !mAnimChange) return;
    mAnimChange = false;
    mAnimator->SetInt("animDushState", gait);
    const std::string_view states[] = {"walk", "dush_low", mHitYpos < kWadingDepth ? "dush_low" : "dush"};
    mAnimator->CrossFade(states[gait], kGaitFade, mAnimator->GetFloat("animDushMotionTime"));
}

void Player2::UpdateStop() {
    const bool stopped = runSpeed <= 0;
    // animWalkToStop still holds the last call's answer, so the idle delay starts only at the
    // moment of stopping. It must be read before the next line overwrites it.
    if (stopped && !mAnimator->GetBool("animWalkToStop")) StartRoutine("WaitStopToWait");
    mAnimator->SetBool("animWalkToStop", stopped);
    if (!stopped && mAnimator->GetBool("animStopToWait")) {
        mAnimator->SetBool("animStopToWait", false);
        ChangeHandType();
    }
}

Routine Player2::WaitStopToWait() {
    co_await Seconds(kIdleDelay);
    // Asked again after the delay, because the race may have begun meanwhile.
    if (mNowState > PlayerState::Jump) co_return;
    mAnimator->SetBool("animStopToWait", true);
    ChangeHandType();
}

}  // namespace tide
