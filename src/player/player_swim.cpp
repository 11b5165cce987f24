/*
 * Takes the character into the water, across it, below it and out again. On the surface SwimStart
 * leads mSwimState from Run through ToSwim, or from ToStandingSwim on an upright arrival, to Swim,
 * and back through ToRun. Under water UpdateDive sets velocity and height itself and uses
 * SwimStart_UnderWater instead. EnterWater and LeaveWater reset the clocks that both share.
 * Gravity is off while swimming, and the height is held by HoldAtSurface or UpdateDive.
 */
#include "core/game/game.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_body.h"
#include "player/player2.h"

namespace tide {
namespace {

// Heights of the body's origin.
constexpr float kWadeInHeight = -0.6f, kSurfaceHeight = -0.15f;
constexpr float kAboveSeaBed = 1.5f;
constexpr float kArrivalSeaBed = -5.5f;
constexpr float kSeaBedEasing = 0.01f;  // Metres a frame.

constexpr float kWayInTime = 1.25f, kLongestWayOut = 1.5f, kDiveTime = 3;
constexpr float kTreadBelowRate = 0.1f, kSwimAboveRate = 0.2f;
constexpr float kUnderWaterForwardRate = 5, kUnderWaterBackwardRate = 0.5f, kUnderWaterPushFactor = 0.5f;

}  // namespace

void Player2::ArriveUnderWater() {
    Game::Need().DiveMode = Game::diveModeState::UnderWater;
    mAnimator->SetBool("animTreadWaterToOyogi", false);
    mAnimator->SetBool("animSwimToTreadWater", false);
    mDiveState = diveState::Dive;
    mGameCamera->Hide();
    mGameCameraUnderWater->Show();
    mUnderWaterYpos = kArrivalSeaBed;
    ShowTankIfSelected();

    // It floats at its depth from the first frame, instead of sinking until the stage lets it move.
    mBody->SetGravity(false);
    mBody->HoldHeight(mUnderWaterYpos + kAboveSeaBed);
}

void Player2::ReturnToSurface() {
    const Game& game = Game::Need();
    Owner().SetLocalPosition({game.RetrunPos.x, 0, game.RetrunPos.z});
    Owner().SetLocalEuler({0, game.RetrunVec, 0});
    // SetTreadingWater keeps these two flags opposite, but an arrival clears both and plays the
    // treading clip directly.
    mAnimator->SetBool("animTreadWaterToOyogi", false);
    mAnimator->SetBool("animSwimToTreadWater", false);
    mAnimator->Play("TreadWaterWait");
    EnterWater(swimState::ToStandingSwim);
    mBody->SetGravity(false);
}

void Player2::ShowTankIfSelected() {
    SceneObject* tank = Find("pc01/tank");
    if (tank && Game::Need().IsAirTankSelected()) tank->Show();
}

// mSwimTime restarts because it times the way in. Gravity is left to the callers, and both switch
// it off.
void Player2::EnterWater(swimState way) {
    mSwimVal = mSwimTime = 0;
    mNowState = PlayerState::Swim;
    mSwimState = way;
    if (way == swimState::ToStandingSwim) mSwimTreadWater = true;
}

void Player2::Swim_Reset() {
    LeaveWater(swimState::Run);
    mAnimator->Play("wait");
    mNowState = PlayerState::Dush;
    if (SceneObject* flare = Find("Particle_ef_Flare000")) flare->Hide();
}

// mSwimTime restarts here too, as FinishWadingOut times the way out with it. mNowState is not
// touched: Swim_Reset sets it at once, while after ToRun it stays Swim until FinishWadingOut.
void Player2::LeaveWater(swimState way) {
    mAnimator->SetBool("animDushToSwim", false);
    mAnimator->SetBool("animSwimToDush", true);
    mSwimTreadWater = false;
    mSwimTreadWaterTimer = mSwimTime = 0;
    mSwimState = way;
    mBody->SetGravity(true);
    PlayOnly(Splash::None);
}

void Player2::SetTreadingWater(bool treading) {
    mAnimator->SetBool("animTreadWaterToOyogi", !treading);
    mAnimator->SetBool("animSwimToTreadWater", treading);
    mSwimTreadWater = treading;
    if (!treading) mSwimTreadWaterTimer = 0;
    LogAnim(treading ? "animSwimToTreadWater" : "animTreadWaterToOyogi");
}

// Starts or stops treading water if the run rate calls for it, and says whether it did.
bool Player2::FollowRunRate() {
    // The gap between the two rates prevents flicker: at 0.15 a treading swimmer goes on treading,
    // and a moving one goes on swimming.
    const bool changes = mSwimTreadWater ? runSpeed > kSwimAboveRate : runSpeed < kTreadBelowRate;
    if (changes) SetTreadingWater(!mSwimTreadWater);
    return changes;
}

void Player2::SwimStart() {
    if (mSwimState == swimState::Run) return WadeIn();
    mSwimTime += FrameTime();
    if (mSwimState == swimState::Swim) return UpdateSurfaceSwim();
    if (mSwimState == swimState::ToRun) return FinishWadingOut();

    mSwimVal = mSwimTime;
    if (mSwimTime < kWayInTime) return;
    // Only a swimmer who waded in starts with strokes. One who arrived upright is treading water
    // already.
    if (mSwimState == swimState::ToSwim) {
        PlayOnly(Splash::Strokes);
        mAnimator->Play("OyogiLoop");
    }
    mSwimState = swimState::Swim;
}

void Player2::WadeIn() {
    if (mHitYpos >= mSwimDepth || Owner().LocalPosition().y >= 0 || mDownState == downState::Down) return;
    // A jump does not count as wading in, since the state must be Dush. The animator's flag blocks
    // a second entry until LeaveWater clears it.
    if (mNowState != PlayerState::Dush || mAnimator->GetBool("animDushToSwim")) return;
    mAnimator->SetBool("animDushToSwim", true);
    mAnimator->SetBool("animSwimToDush", false);
    LogAnim("animDushToSwim");
    EnterWater(swimState::ToSwim);
    mBody->SetGravity(false);
}

void Player2::UpdateSurfaceSwim() {
    mSwimTreadWaterTimer += FrameTime();
    const bool diving = mDiveState >= diveState::Dive;
    if (diving) SetTreadingWater(true);
    // Returning here keeps a dive from being ended by shallow ground. After a change between
    // strokes and treading, the shore is looked for on the next call.
    if (diving || FollowRunRate()) return PlayOnly(mSwimTreadWater ? Splash::Treading : Splash::Strokes);
    if (mHitYpos <= mSwimDepth || mHitYpos >= 0) return;

    // Must come before LeaveWater, which clears mSwimTreadWater and would make this true for a
    // treading swimmer as well.
    if (!mSwimTreadWater) mAnimator->Play("Oyogi_Dush");
    Log::Debug("anim:animSwimToDush{}", mHitYpos);
    LeaveWater(swimState::ToRun);
}

void Player2::FinishWadingOut() {
    const std::string_view state = mAnimator->CurrentState();
    const bool onFoot = state == "walk" || state == "dush_low" || state == "dush" || state == "dush_hight";
    // Waits for the animator to reach a walking or running clip, but no longer than 1.5 s, so that
    // a missed transition cannot leave the character in ToRun.
    if (!onFoot && mSwimTime <= kLongestWayOut) return;
    mNowState = PlayerState::Dush;
    mSwimState = swimState::Run;
}

void Player2::HoldAtSurface() {
    if (mSwimState == swimState::Run) return;
    // Wading in lifts the hold from -0.6 towards -0.15: an mSwimVal of 0.5 gives -0.375.
    mBody->HoldHeight(mSwimState == swimState::ToSwim ? Lerp(kWadeInHeight, kSurfaceHeight, mSwimVal) : kSurfaceHeight);
}

void Player2::UpdateDive() {
    if (!IsMobile()) return;
    if (IsPlayer()) mAnimator->SetSpeed(1);
    const bool catching = mNowState == PlayerState::SwimmingCatch || mNowState == PlayerState::SwimmingCatchEnd;
    // A push outranks a catch, which otherwise stops forward motion. Swimming backwards ignores
    // this factor.
    const float factor = mPushTimer >= 1 ? kUnderWaterPushFactor : catching ? 0 : WaterFactor();
    Drive(mBackWalk ? Backwards(kUnderWaterBackwardRate) : Forwards(kUnderWaterForwardRate * factor));

    // The depth follows the sea bed gradually, so a step in the ground does not jolt the swimmer.
    // At a time scale of 1, a rise of 1 m takes 100 calls.
    mUnderWaterYpos = MoveTowards(mUnderWaterYpos, mHitYpos, kSeaBedEasing * GetWorld().TimeScale());
    mBody->HoldHeight(mUnderWaterYpos + kAboveSeaBed);
    SwimStart_UnderWater();
}

void Player2::SwimStart_UnderWater() {
    switch (mSwimState) {
        case swimState::Run:
            PlayOnly(Splash::Bubbles);
            // There is no wading in down here: the first call goes straight to Swim, treading.
            mSwimState = swimState::Swim;
            mSwimTreadWater = true;
            mAnimator->Play("UTreadWaterWait");
            break;
        case swimState::ToSwim:
        case swimState::ToStandingSwim:
            mSwimTime += FrameTime();
            mSwimVal = mSwimTime / kWayInTime;
            if (mSwimState == swimState::ToStandingSwim && mSwimVal >= 1) mSwimState = swimState::Swim;
            break;
        case swimState::Swim:
            mSwimTime += FrameTime();
            mSwimTreadWaterTimer += FrameTime();
            if (!mStumbleFlag) FollowRunRate();
            break;
        case swimState::ToRun: break;
    }
}

// A swimmer with more than `clearance` under the body may dive.
void Player2::UpdateDiveState(float clearance) {
    if (mDiveState < diveState::Dive) {
        // Decided afresh on each call until the dive begins, so the offer is withdrawn over
        // shallower ground or outside the Swim state.
        mDiveState = mDownHeight > clearance && mNowState == PlayerState::Swim ? diveState::ToDive : diveState::Swim;
    } else if (ActionHasLasted(kDiveTime)) {
        mDiveState = diveState::ToUnderWater;
    }
}

}  // namespace tide
