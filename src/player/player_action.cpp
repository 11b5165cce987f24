/*
 * Turns one press of the action button into the single action that fits the current state.
 * JumpStart tests the candidates in order of priority, and the chosen Start method or Examine sets
 * the animation and moves the state on, which keeps a second press from starting the same action
 * again. The states it reads are prepared earlier by the frame's probes, such as OfferRoll and
 * OfferClimb.
 */
#include "core/game/game.h"
#include "engine/animation/animator.h"
#include "player/player2.h"

namespace tide {
namespace {

constexpr float kCheckCooldown = 2, kJumpCooldown = 0.5f;

}  // namespace

void Player2::JumpStart() {
    // A press 1.9 seconds after a check is ignored; at 2 seconds it counts.
    if (mCheckTimer < kCheckCooldown || mJumpStart) return;
    const bool found = mCheckState == checkState::Find;
    const bool free = mJumpTimer > kJumpCooldown;
    if (free) {
        if (mCheckState == checkState::Item) return StartItemUse();
        // A climb needs the check state to be No, so a check point that has been found takes
        // precedence over a ledge.
        if (mClimbState == climbState::Ready && mCheckState == checkState::No) return StartClimb();
        const bool rolls = mCheckAnim == checkAnimState::rollRight || mCheckAnim == checkAnimState::rollLeft;
        if (found && rolls) return StartRoll();
        if (mDiveState == diveState::ToDive) return StartDive();
    }
    if (!found || mClimbState != climbState::Run) return;
    if (free && mCheckAnim == checkAnimState::checkJump) return StartJump();
    Examine();
}

void Player2::StartAction(std::string_view parameter, std::string_view state) {
    mAnimator->SetBool(parameter, true);
    mAnimator->Play(state);
    mClimbAnimTimer = 0;
}

void Player2::StartItemUse() {
    StartAction("animDashToCheckUnder", "CheckUnder");
    mCheckTimer = 0;
    mCheckState = checkState::UseItem;
}

void Player2::StartClimb() {
    StartAction("animDashToClimb", "Noboru");
    mAnimator->SetFloat("animClimbStart", 0);
    // UpdateClimb leaves this flag on when a climb ends, so it must be cleared before the next
    // one.
    mAnimator->SetBool("animClimbToDash", false);
    mClimbState = climbState::Climb;
}

// Only the animation's side is chosen here. The block's own movement comes from mRollVec, which
// OfferRoll sets and FinishRoll applies.
void Player2::StartRoll() {
    if (mCheckAnim == checkAnimState::rollRight) {
        StartAction("animDashToRollRight", "RollRight");
    } else {
        StartAction("animDashToRollLeft", "RollLeft");
    }
    mCheckState = checkState::Roll;
}

void Player2::StartDive() {
    mClimbAnimTimer = 0;
    mAnimator->SetBool("animSwimToDive", true);
    mDiveState = diveState::Dive;
    // The tank of stage 2's map group is not found before stage 7.
    if (Game::Need().StageNo != 2) ShowTankIfSelected();
}

void Player2::StartJump() {
    // A refused jump returns before anything is changed, so no timer or state is disturbed.
    if (mAnimator->GetBool("animJumpStart") || mAnimator->GetBool("animStaggersFlg") || mStumbleFlag) return;
    if (mDownState == downState::Down || mSwimState != swimState::Run) return;
    mJumpStart = true;
    mJumpTimer = mJumpAnimTime = 0;
    mAnimator->SetBool("animSwimToDush", false);
    mAnimator->Play("jump_start");
    StartRoutine("JumpStartWait");
    mNowState = PlayerState::Jump;
    LogAnim("animJumpStart");
}

void Player2::Examine() {
    const bool onLand = IsOnLand();
    if (mCheckAnim == checkAnimState::checkUp) {
        StartAction(onLand ? "animDashToCheck" : "animSwimToCheck", onLand ? "Check" : "UCheck");
    } else if (mCheckAnim == checkAnimState::checkDown) {
        StartAction(onLand ? "animDashToCheckUnder" : "animSwimToCheckUnder", onLand ? "CheckUnder" : "UCheckUnder");
    }
    // Restarting mCheckTimer makes JumpStart ignore presses for the next 2 seconds.
    mCheckTimer = mClimbAnimTimer = 0;
    mCheckState = checkState::Check;
}

}  // namespace tide
