/*
 * Turns contacts into knock-backs, pushes and camera gimmicks, and takes stumbles from the hit to
 * the recovery. The beginning of a contact also runs through OnContactStay, so pushing and
 * gimmicks are handled in one place. Each stumble sets its flag and duration, then the pose, and
 * then starts a routine that waits that long and undoes the pose.
 */
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/scene/world.h"
#include "player/player2.h"

namespace tide {
namespace {

constexpr float kKnockBackSpeed = 20;
constexpr int kNewGimmickContact = 30;

// A body's colliders need not repeat its tag.
SceneObject& TaggedPartOf(SceneObject& touched) {
    // An untagged collider is represented by the body found among its ancestors, or by itself if
    // there is none.
    const Body* body = touched.Tag().empty() ? touched.GetInAncestors<Body>() : nullptr;
    return body ? body->Owner() : touched;
}

}  // namespace

void Player2::OnContactBegin(const Contact& contact) {
    const SceneObject& other = TaggedPartOf(contact.other);
    const std::string& tag = other.Tag();
    if (tag == "PunchObject" || tag == "PunchObjectLeft") HitVelocity = {0, 0, -kKnockBackSpeed};
    if (tag == "PunchObjectRight") HitVelocity = {0, 0, kKnockBackSpeed};
    if (tag == "RotateGimic") {
        Log::Debug("RotateGimic:{}", other.Name());
        // A different gimmick resets the count, so OnContactStay below sees zero and gives 30.
        // While the count is not zero, further contacts give 29.
        if (other.Name() != PlayerCamGimicName) PlayerCamGimic = 0;
        PlayerCamGimicName = other.Name();
    }
    OnContactStay(contact);
}

void Player2::OnContactStay(const Contact& contact) {
    SceneObject& other = TaggedPartOf(contact.other);
    if (other.Tag() == kStoneTag || other.Tag() == "PushGimic") TryPush(other, contact.normal);
    if (other.Tag() == "RotateGimic")
        PlayerCamGimic = PlayerCamGimic == 0 ? kNewGimmickContact : kNewGimmickContact - 1;
}

void Player2::BeginStumble() {
    mStumbleFlag = true;
    // A mParameterReflectionAll of 100 leaves just the base time, and 0 adds the whole range.
    mStumbleTime = StumbleTimeBase + StumbleTimeRange * (1 - mParameterReflectionAll / 100);
}

void Player2::StumbleSet() {
    if (mJumpStart || mDownState == downState::Down) return;
    BeginStumble();
    if (mSwimState == swimState::Run) {
        ChangeHandType();
        mAnimator->SetBool("animStaggersFlg", true);
        mAnimator->SetBool("animJumpStart", false);
        StartRoutine("StumbleAnim");
    } else {
        mAnimator->SetBool("animMogaku", true);
        mAnimator->SetBool("animMogakuToTreadWater", false);
        mSwimTreadWater = true;
        PlayOnly(Splash::Treading);
        StartRoutine("StumbleAnimSwim");
    }
}

void Player2::WoodAttack() {
    BeginStumble();
    mAnimator->SetBool("animSwimToBound", true);
    LogAnim("animMogakuToTreadWater");
    StartRoutine("BoundAnim");
}

void Player2::EndLandStumble() {
    ChangeHandType();
    mAnimator->SetBool("animStaggersFlg", false);
    mStumbleFlag = false;
}

Routine Player2::StumbleAnim() {
    // The duration is read when the routine runs, so BeginStumble has to come before StartRoutine.
    // A fall can stop this wait; StartFall then calls EndLandStumble itself.
    co_await Seconds(mStumbleTime);
    EndLandStumble();
}

Routine Player2::StumbleAnimSwim() {
    co_await Seconds(mStumbleTime);
    mAnimator->SetBool("animMogaku", false);
    mAnimator->SetBool("animMogakuToTreadWater", true);
    mStumbleFlag = false;
}

Routine Player2::BoundAnim() {
    co_await Seconds(mStumbleTime);
    mAnimator->SetBool("animSwimToBound", false);
    mStumbleFlag = false;
}

}  // namespace tide
