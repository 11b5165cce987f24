#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "player/player2.h"

namespace tide {
namespace {

constexpr float kBlockSize = 1.15f, kHalfBlock = kBlockSize / 2;

constexpr float kRollFacing = 30;  // Degrees off the block's axis.
constexpr int kCannotRoll = 10;

// What each value of mRollVec does to the block.
struct Tumble {
    Vec3 turn;  // About its own axes.
    Vec3 shift;
};
constexpr Tumble kTumbles[] = {
    {{0, 0, -90}, {-kHalfBlock, kHalfBlock, 0}},
    {{0, 0, 90}, {kHalfBlock, -kHalfBlock, 0}},
    {{-90, 0, 0}, {0, -kHalfBlock, kHalfBlock}},
    {{90, 0, 0}, {0, kHalfBlock, -kHalfBlock}},
};

constexpr float kClimbFacing = 20;
constexpr float kLowestLedge = 1, kHighestLedge = 1.2f;
constexpr float kClimbTime = 2, kClimbReach = 0.635f;

}  // namespace

void Player2::OfferRoll(int axis) {
    using enum checkAnimState;
    const auto faces = [this](float yaw) { return std::abs(AngleBetween(yaw, GetPlayerAngle())) < kRollFacing; };
    mCheckAnim = rollLeft;
    if (faces(axis == 0 ? 0 : 270)) Offer(rollRight);
    if (faces(axis == 0 ? 180 : 90)) Offer(rollLeft);
    if (mCheckState != checkState::Find || axis > 1) return;

    // It rolls towards the positive side, unless a stone is in the way.
    const bool taken = axis == 0 ? HasStoneAt({{kBlockSize, 8, 0}, {0.9f, 8, 0}, {0.8f, 8, 0}})
                                 : HasStoneAt({{0, 5, kBlockSize}, {0, 5, 1.3f}, {0, 5, 1.5f}});
    if (!taken) {
        mRollVec = axis == 0 ? 0 : 3;
        return;
    }
    mCheckAnim = mCheckAnim == rollRight ? rollLeft : rollRight;
    mRollVec = axis == 0 ? 1 : 2;
    // A rolled block's origin lies on its back face, so the stone behind it is only half a block away.
    const Vec3 back = axis == 0 ? -kRight : -kForward;
    if (HasStoneAt({back * kBlockSize + kUp * 5.0f, back * kHalfBlock + kUp * 5.0f})) {
        mRollVec = kCannotRoll;
        mCheckState = checkState::Check;
    }
}

// Below any of these places, measured from the block.
bool Player2::HasStoneAt(std::initializer_list<Vec3> offsets) const {
    return std::ranges::any_of(offsets, [this](Vec3 offset) {
        return std::ranges::any_of(GroundBelow(mRollObject->Position() + offset),
                                   [](const RayHit& hit) { return hit.object->Tag() == kStoneTag; });
    });
}

void Player2::FinishRoll() {
    SetCheckState(checkState::No);
    SoundManager::Need().PlaySE("SE_Set");
    if (!mRollObject || mRollVec == kCannotRoll) return;
    const Tumble& tumble = kTumbles[mRollVec];
    mRollObject->SetLocalRotation(mRollObject->LocalRotation() * FromEuler(tumble.turn));
    mRollObject->SetPosition(mRollObject->Position() + tumble.shift);
}

void Player2::OfferClimb(float stoneTop) {
    const float offAxis = std::abs(std::remainder(GetPlayerAngle(), 90.0f));
    const float rise = stoneTop - Height();
    if (offAxis < kClimbFacing && rise > kLowestLedge && rise < kHighestLedge &&
        Owner().LocalPosition().y > kDryHeight) {
        mClimbState = climbState::Ready;
    }
}

void Player2::UpdateClimb() {
    if (mClimbState == climbState::ToRun) mClimbState = climbState::Run;
    if (mClimbState != climbState::Climb || !ActionHasLasted(kClimbTime) || mAnimator->NormalizedTime() < 1) return;
    mClimbState = climbState::ToRun;
    mAnimator->SetBool("animDashToClimb", false);
    mAnimator->SetBool("animClimbToDash", true);
    mAnimator->Play("stop");
    Owner().SetPosition(Ahead(kClimbReach) + kUp * kBlockSize);
}

}  // namespace tide
