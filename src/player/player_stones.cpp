#include "core/game/game.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "player/player2.h"
#include "player/player_hud.h"

namespace tide {
namespace {

constexpr float kFootRayLift = 0.1f, kUnderFoot = 0.2f;

// What it takes to push: the stone's origin near the feet, dry ground, and a firm hand on the pad.
constexpr float kLowestStone = -0.2f, kHighestStone = 0.8f;
constexpr float kLeastRunRate = 0.1f, kLeastDeflection = 0.7f;
constexpr float kLeastFacing = 0.5f;  // A cosine.

constexpr int kPushing = 30;
constexpr float kLeanInTime = 0.3f, kLetGoTime = 0.2f;
constexpr float kAxisCapture = 45, kAxisPull = 1.0f / 8;

// The mirrors of stage 3 are pushed round, not along.
bool IsTurningMirrors(const Game& game) {
    return game.StageNo == 3 && game.ItemGimicGet(21, 39) == 1 && game.ItemGimicGet(20, 2) == 0;
}

}  // namespace

void Player2::ProbeStoneUnderFoot() {
    SceneObject* stone = nullptr;
    const RayHits hits = GroundBelow(mHip->Position() + kUp * kFootRayLift);
    // From the bottom up, so that the topmost has the last word.
    for (int i = hits.size() - 1; i >= 0; --i) {
        if (std::abs(hits[i].point.y - Height()) >= kUnderFoot) continue;
        mGroundYpos = hits[i].point.y;
        if (hits[i].object->Tag() == kStoneTag) stone = hits[i].object;
    }
    if (!stone) return ReleaseStone();
    if (Game::Need().StageNo == 0) return;
    LockStone(stone->Name().starts_with("iseki") && stone->Parent() ? *stone->Parent() : *stone);
}

// A stone must not slide away under the feet. Its joint's collision flag is the mark that somebody holds it.
void Player2::LockStone(SceneObject& stone) {
    if (mFixPosObject.Get() == &stone) return;
    ReleaseStone();
    FixedJoint* own = stone.Get<FixedJoint>();
    FixedJoint& joint = own ? *own : stone.Add<FixedJoint>();
    if (std::exchange(joint.collisionEnabled, true)) return;
    mFixPosObject = stone;
    mFixPosObjectAdd = !own;
}

void Player2::ReleaseStone() {
    const SceneObject* stone = std::exchange(mFixPosObject, {}).Get();
    FixedJoint* joint = stone ? stone->Get<FixedJoint>() : nullptr;
    if (!joint) return;
    joint->collisionEnabled = false;
    if (mFixPosObjectAdd) joint->Remove();
}

void Player2::TryPush(SceneObject& stone, Vec3 normal) {
    const float height = Owner().LocalPosition().y, rise = stone.Position().y - height;
    const float deflection = Hud() ? Hud()->AccelePercentag() : mTouchSpeed;
    if (rise <= kLowestStone || rise >= kHighestStone || height <= kDryHeight) return;
    if (runSpeed <= kLeastRunRate || deflection <= kLeastDeflection) return;
    // A neighbour that the shoulder brushes must not take the push from the stone ahead, which would then be fixed.
    const bool isAhead = glm::dot(-normal, Heading(GetPlayerAngle())) > kLeastFacing;
    if (mPushState == pushState::Push && StoneGameObj.Get() != &stone && !isAhead) return;

    StoneMoveSetting(stone);
    if (mPushState != pushState::Push) mPushStartTimer = 0;
    ShowPushHands(true);
    mPushState = pushState::Push;
    mPushTimer = kPushing;
    mPushOffTimer = 0;
}

// Only one stone is free to move at a time. A ledge that is tagged as stone has no body, and stays.
void Player2::StoneMoveSetting(SceneObject& obj) {
    if (StoneGameObj && StoneGameObj.Get() != &obj) mSettlingStones.push_back(StoneGameObj->GetInAncestors<Body>());
    StoneGameObj = obj;
    Body* body = obj.GetInAncestors<Body>();
    if (!body) return;
    std::erase(mSettlingStones, Handle(body));
    body->SetGravity(true);
    body->SetKinematic(false);
}

// One that is still falling comes down first.
void Player2::SettleStones() {
    std::erase_if(mSettlingStones, [](const Handle<Body>& stone) {
        if (!stone) return true;
        if (!stone->IsResting()) return false;
        stone->SetGravity(false);
        stone->SetKinematic(true);
        return true;
    });
}

void Player2::UpdatePush() {
    if (mPushStartTimer >= 0) mPushStartTimer += FrameTime();
    if (mPushStartTimer >= kLeanInTime) {
        mAnimator->SetBool("animPushToDash", false);
        mAnimator->SetBool("animDashToPush", true);
        mAnimator->Play("push_loop");
        mPushStartTimer = -1;
    }
    if (!IsTurningMirrors(Game::Need())) {
        for (const float axis : {0, 90, 180, 270}) {
            const float askew = AngleBetween(axis, mNewAngle);
            if (std::abs(askew) < kAxisCapture) mNewAngle -= askew * kAxisPull;
        }
    }

    mPushOffTimer += FrameTime();
    if (mPushStartTimer >= 0 || (mPushOffTimer <= kLetGoTime && mPushTimer != 0)) return;
    mPushTimer = 0;
    ShowPushHands(false);
    mPushState = pushState::Run;
    mAnimChange = true;
    mAnimator->SetBool("animPushToDash", true);
    mAnimator->SetBool("animDashToPush", false);
}

}  // namespace tide
