#include "core/game/game.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "player/character_model_manager.h"
#include "player/player2.h"

namespace tide {
namespace {

constexpr float kStartPitch = 15, kFollowPitch = 20;
constexpr float kFollowEagerness = 4;
constexpr float kUnderWaterDistance = 4, kUnderWaterHeight = 2;
constexpr float kCloseUpDrop = 0.2f;  // The share of its height that the camera loses when pulled right in.
constexpr Vec3 kHipAtRest{0, 0.91f, 0.01f};

// Keeping clear of scenery.
constexpr float kRayLength = 100, kNothingHit = 1000;
constexpr float kBackSpread = 20, kSideSpread = 10;  // Degrees.
constexpr float kBackLead = 0.1f;                    // Share of the distance the rays behind start ahead.
constexpr float kNearCorner = 0.3f;                  // How far the corners of the near plane reach from the camera.
constexpr float kBackEasing = 1.0f / 6, kSideEasing = 0.25f;  // Shares of the way, each frame.
constexpr float kClosestSwing = 45, kWidestSwing = 120;
constexpr float kSwingSpeed = 120;                 // Degrees a second, right beside a wall.
constexpr float kSwingNear = 1.5f, kSwingFar = 2;  // It swings away within the first, and back beyond the second.
constexpr float kSwingReturn = 0.2f, kSwingSettled = 0.01f;

// Turns the camera part of the way, and gives the direction in which it then faces.
Vec3 TurnCamera(SceneObject& camera, float yaw, float share) {
    camera.SetLocalRotation(Slerp(camera.LocalRotation(), FromEuler({kFollowPitch, yaw, 0}), share));
    return Heading(camera.LocalEuler().y);
}

}  // namespace

void Player2::MoveCamera::Describe(TypeInfo<MoveCamera>& type) {
    type.Field("StartPos", &MoveCamera::StartPos).Field("StartAngle", &MoveCamera::StartAngle);
    type.Field("EndPos", &MoveCamera::EndPos).Field("EndAngle", &MoveCamera::EndAngle);
    type.Field("MoveTime", &MoveCamera::MoveTime);
}

void Player2::ResultCameraMove::Describe(TypeInfo<ResultCameraMove>& type) {
    type.Field("move", &ResultCameraMove::move);
}

void Player2::DemoAnimCamera::Describe(TypeInfo<DemoAnimCamera>& type) {
    type.Field("mDemoCameraPos", &DemoAnimCamera::mDemoCameraPos);
    type.Field("mDemoCameraAngle", &DemoAnimCamera::mDemoCameraAngle);
}

void Player2::CameraUpdate() {
    if (mResultCameraFlg) return UpdateResultCamera();
    const Vec3 base = CameraBase();
    if (mNowState < PlayerState::Dush) {
        PlaceStartCamera(base);
    } else if (Game::Need().DiveMode == Game::diveModeState::UnderWater) {
        PlaceUnderWaterCamera(base);
    } else {
        PlaceFollowCamera(base);
    }
    if (mFlagCatchType != -1) PlaceFlagCatchCamera();
}

// What the cameras are placed around.
Vec3 Player2::CameraBase() const {
    if (mClimbState == climbState::ToRun) return {};
    const Vec3 root = At(mStringPCNum).At("camera_root").LocalPosition();
    // The body stays below until the climb ends; only the model goes up.
    const SceneObject* hip = mClimbState == climbState::Climb ? Find("pc01/koshi1") : nullptr;
    return hip ? root + (hip->LocalPosition() - kHipAtRest) * Vec3(0, 1, 1) : root;
}

// It keeps the heading with which the character started.
void Player2::PlaceStartCamera(Vec3 base) {
    const float yaw = mStartAngle - GetPlayerAngle();
    mGameCamera->SetLocalEuler({kStartPitch, yaw, 0});
    mGameCamera->SetLocalPosition(Vec3(base.x, mGameCameraLength.y, base.z) - Heading(yaw) * mGameCameraLength.z);
}

void Player2::PlaceUnderWaterCamera(Vec3 base) {
    const Vec3 facing = TurnCamera(*mGameCameraUnderWater, PlayerCamAngle ? 0 : 180, FrameTime());
    mGameCameraUnderWater->SetLocalPosition(base + kUp * kUnderWaterHeight - facing * kUnderWaterDistance);
}

void Player2::PlaceFollowCamera(Vec3 base) {
    UpdateCameraCollision();
    const Vec3 facing = PlayerCamAngle ? TurnCamera(*mGameCamera, CameraRotateHosei, kFollowEagerness * FrameTime())
                                       : TurnCamera(*mGameCamera, 180, FrameTime());
    const float height = mGameCameraLength.y * (1 - kCloseUpDrop * (1 - CameraLengthHosei));
    mGameCamera->SetLocalPosition(base + kUp * height - facing * (mGameCameraLength.z * CameraLengthHosei));
}

void Player2::PlaceFlagCatchCamera() {
    const DemoAnimCamera& pose = mDemoCamera[mFlagCatchType];
    const Vec3 hip = mHip->LocalPosition() * charaScale;
    SceneObject& camera = At("PlayerDemoAnimCamera");
    camera.SetLocalPosition(Vec3(hip.x, 0, hip.z) + pose.mDemoCameraPos * Vec3(1, charaScale.y, 1));
    camera.SetEuler(Owner().Euler() + pose.mDemoCameraAngle);
}

void Player2::UpdateCameraCollision() {
    if (PlayerCamGimic > 0) {
        CameraRotateHosei = 0;
        return;
    }
    UpdateCameraDistance(-mGameCamera->Forward());
    UpdateCameraSwing(-mGameCamera->Right());
}

// How far a ray gets that starts `turn` degrees off the swung heading. `along` and `up` are shares of the offset.
float Player2::ClearanceFromCamera(float turn, float along, float up, Vec3 direction) const {
    const Vec3 heading = Heading(Owner().Euler().y + CameraRotateHosei + turn);
    const Vec3 body = Owner().Position() + kUp * (up * mGameCameraLength.y);
    const Vec3 reach = heading * (along * mGameCameraLength.z);
    const std::optional<RayHit> hit =
        GetSystem<Physics>().CastRay({body + reach, direction}, Layer::Ground, kRayLength);
    return hit ? hit->distance : kNothingHit;
}

void Player2::UpdateCameraDistance(Vec3 backward) {
    const float hit = std::min(ClearanceFromCamera(kBackSpread, kBackLead, 0.4f, backward),
                               ClearanceFromCamera(-kBackSpread, kBackLead, 0.4f, backward));
    // The camera stands that far back along the ground from the character, where the rays start ahead of it and
    // rise with the camera's pitch: taken as they are, it would stand inside the wall they found.
    const float lead = kBackLead * mGameCameraLength.z * CosDegrees(kBackSpread);
    const float behind = hit * glm::length(Vec2(backward.x, backward.z)) - lead - kNearCorner;
    CameraLengthHoseiBack = Lerp(CameraLengthHoseiBack, Clamp01(behind / mGameCameraLength.z), kBackEasing);
    const float unswung = 1 - Clamp01(std::abs(CameraRotateHosei) / kClosestSwing);
    CameraLengthHoseiSide = Lerp(CameraLengthHoseiSide, unswung, kSideEasing);
    CameraLengthHosei = std::min(CameraLengthHoseiBack, CameraLengthHoseiSide);
}

void Player2::UpdateCameraSwing(Vec3 left) {
    const float onRight = ClearanceFromCamera(kSideSpread, -0.5f, 0.5f, Owner().Right());
    const float onLeft = ClearanceFromCamera(-kSideSpread, -0.5f, 0.5f, left);
    CameraCollisionDist = std::min(onRight, onLeft);
    if (CameraCollisionDist <= kSwingNear) {
        const float side = onRight <= onLeft ? 1 : -1;
        const float swing = (1 - CameraCollisionDist / kSwingNear) * kSwingSpeed * FrameTime();
        if (CameraRotateHosei * side < kWidestSwing) CameraRotateHosei += swing * side;
    } else if (CameraCollisionDist > kSwingFar) {
        CameraRotateHosei *= 1 - kSwingReturn;
        if (std::abs(CameraRotateHosei) < kSwingSettled) CameraRotateHosei = 0;
    }
}

void Player2::StartResult(bool result) {
    mNowState = PlayerState::Result;
    mAnimator->Play(result ? "Win" : "Lose");
    ChangeFace(result ? FaceType::Happier : FaceType::Bad);
    SetAngle(0);
    CharacterModelManager::Need().ResetLightAngle();
    mGameCamera->Hide();
    At("PlayerDemoAnimCamera").Hide();
    mResultCameraObj->Show();

    mResultCamera = mResultCameraMove[result ? 0 : 1];
    if (mResultCamera.move.empty()) Log::Error("{}: mResultCameraMove has no moves for this result", Owner().Path());
    mResultCameraNowNum = 0;
    BeginResultMove();
}

void Player2::BeginResultMove() {
    mResultCameraFlg = mResultCameraNowNum < std::ssize(mResultCamera.move);
    if (!mResultCameraFlg) return;
    const MoveCamera& move = mResultCamera.move[mResultCameraNowNum];
    mResultCameraTime = move.MoveTime;
    mResultCameraObj->SetLocalPosition(move.StartPos);
    mResultCameraObj->SetLocalEuler(move.StartAngle);
}

void Player2::UpdateResultCamera() {
    const MoveCamera& move = mResultCamera.move[mResultCameraNowNum];
    const float share = move.MoveTime > 0 ? FrameTime() / move.MoveTime : 0;
    SceneObject& camera = *mResultCameraObj;
    camera.SetLocalPosition(camera.LocalPosition() + (move.EndPos - move.StartPos) * share);
    camera.SetLocalEuler(camera.LocalEuler() + (move.EndAngle - move.StartAngle) * share);
    if (mResultCameraTime > 0) {
        mResultCameraTime -= FrameTime();
    } else {
        ++mResultCameraNowNum;
        BeginResultMove();
    }
}

void Player2::SetPointMatchResultCamera() {
    At("PlayerGameCamera").Hide();
    mResultCameraObj->Show();
    CharacterModelManager::Need().AddLightAngle(Owner().LocalEuler().y);
}

}  // namespace tide
