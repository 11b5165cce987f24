/*
 * Drives a fish's animator through one flag per motion. Both ways of starting a motion go through
 * Begin, which checks the index, notes the motion and lowers every flag; they differ in what they
 * do next. The questions about the current motion read the animator's flags, not the noted names,
 * so the two can differ.
 */
#include "player/field/fish_anim_controller.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type_info.h"

namespace tide {
namespace {

constexpr float kJumpDelay = 0.5f;
// Past this the jump's end is no longer reported.
constexpr float kJumpEndsBy = 1.5f;  // In lengths of the state.

}  // namespace

void FishAnimController::Describe(TypeInfo<FishAnimController>& type) {
    type.Method("changeMotion", &FishAnimController::changeMotion).Method("Play", &FishAnimController::Play);
    type.Method("setAnimSpeed", &FishAnimController::setAnimSpeed);
}

void FishAnimController::OnCreate() { mAnimator = Owner().Get<Animator>(); }

bool FishAnimController::Begin(int motionIndex) {
    if (motionIndex < 0 || motionIndex >= int(MotionName.size())) {
        Log::ErrorOnce("{} has no motion {}", Owner().Path(), motionIndex);
        return false;
    }
    // Noted before the animator is looked at, so the names are kept without one. Asking for the
    // same motion twice makes the old and the new one equal.
    mOldMotion = std::exchange(mNowMotion, MotionName[motionIndex]);
    if (!mAnimator) return false;
    for (std::string_view motion : MotionName) mAnimator->SetBool(motion, false);
    return true;
}

void FishAnimController::changeMotion(int motionIndex) {
    if (Begin(motionIndex)) mAnimator->SetBool(mNowMotion, true);
}

// Leaves no flag up, so GetNowMotion gives nothing afterwards, while NowMotion gives the name.
void FishAnimController::Play(int motionIndex) {
    if (Begin(motionIndex)) mAnimator->Play(mNowMotion);
}

bool FishAnimController::GetBool(std::string_view motionName) const {
    return mAnimator && mAnimator->GetBool(motionName);
}

std::string_view FishAnimController::GetNowMotion() const {
    std::string_view last;
    for (std::string_view motion : MotionName) {
        // Runs through the whole list without stopping, so the later entry wins: with Swim00 and
        // Jump00 both up, the answer is Jump00.
        if (GetBool(motion)) last = motion;
    }
    return last;
}

bool FishAnimController::GetIsRampageMotion() const {
    return GetBool("Abare00") || GetBool("Abare01") || GetBool("Abare02");
}

bool FishAnimController::isEndJumpAnimation() {
    // Time is added by the call itself, so frames in which nobody asks don't count towards the
    // delay.
    mDelayTime += FrameTime();
    if (mDelayTime <= kJumpDelay || !mAnimator) return false;
    const float progress = mAnimator->NormalizedTime();
    // A progress of 1.2 counts as ended, while 0.9 and 1.6 do not. A refusal here keeps the delay
    // time, so the next call goes straight to this test.
    if (progress < 1 || progress > kJumpEndsBy) return false;
    mDelayTime = 0;
    return true;
}

void FishAnimController::setAnimSpeed(float speed) {
    if (mAnimator) mAnimator->SetSpeed(speed);
}

float FishAnimController::GetSpeed() const { return mAnimator ? mAnimator->Speed() : -1; }

}  // namespace tide
