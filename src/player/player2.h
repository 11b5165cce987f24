#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/character_types.h"
#include "engine/scene/component.h"
#include "player/delayed_falls.h"
#include "player/player_states.h"

namespace tide {

class Animator;
class Body;
class CharacterBody;
class ParticleSystem;
class PlayerHud;
class RayHits;
class Renderer;
class Texture;
struct PointName;

// The character controller. It reads no input: the HUD drives it through the CharacterModelManager and polls its
// state. It finds what lies under and ahead of it by casting rays down, and reports check points without acting on
// them. Each topic has its own file, named in the headings below. See docs/character.md.
class Player2 : public Component, public PlayerStates {
public:
    using CharaType = tide::CharaType;
    using ModelNum = tide::ModelNum;
    using NPCAIType = tide::NPCAIType;
    using NPCTargetAIType = tide::NPCTargetAIType;

    // One straight move of the result camera, local to the character.
    struct MoveCamera {
        static void Describe(TypeInfo<MoveCamera>& type);
        Vec3 StartPos{}, StartAngle{}, EndPos{}, EndAngle{};
        float MoveTime = 0;
    };
    struct ResultCameraMove {
        static void Describe(TypeInfo<ResultCameraMove>& type);
        std::vector<MoveCamera> move;
    };
    struct DemoAnimCamera {
        static void Describe(TypeInfo<DemoAnimCamera>& type);
        Vec3 mDemoCameraPos{}, mDemoCameraAngle{};
    };
    struct FlagCatchRang {
        float mNotCatchRang = 0.45f, mRunnimgCatchRang = 0.7f, mJumpCatchRang = 1;
    };

    static constexpr int PLAYER_INDEX = 0;
    static constexpr float MaxSpeedRange = 6, MaxSpeedUnder = 0.5f, AcceleUnder = 0.5f, ReflectionWaitTime = 2;
    static constexpr float StumbleTimeRange = 1, StumbleTimeBase = 0.5f;
    static constexpr float NPCRunAcceleBase = 0.01f, NPCRunSpeedDownBase = 0.2f;
    static constexpr int NPCStaminaBase = 60;

    // Set-up and the frame: player2.cpp.
    static void Describe(TypeInfo<Player2>& type);
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    PlayerState NowState() const { return mNowState; }
    void ChangeState(PlayerState state);
    CharaType UseCharaType() const { return useCharaType; }
    float ParameterSpeed() const { return float(mParameterSpeed); }
    float ParameterAccele() const { return float(mParameterAccele); }
    float ParameterReflection() const { return float(mParameterReflection); }

    // Looks and animation: player_looks.cpp.
    void ChangeFace(FaceType face);
    void ChangeHandType(HandType type = HandType::Hand00);
    void SetMotion(std::string_view play);
    void SetAnimatorSpeed(float speed);
    void AddAnimtorSpeed(float add);

    // Running and turning: player_run.cpp.
    // The drive, from 0 to 1; every frame.
    void Accele(float speed);
    // Adds to the yaw that the body turns towards.
    void SetNewAnglePlayer(float angle);
    void SetNewAngle(float /*angle*/) {}
    // Turns at once.
    void SetAngle(float angle);
    void SetGimicAngle(float angle);
    // From -180 to 180.
    float GetPlayerAngle() const;
    float RunMaxSpeed() const { return runMaxSpeed; }
    float RunSpeed() const { return runSpeed; }
    float RunAcceleRate() const { return runAcceleRate; }
    float RunSpeedDownRate() const { return runSpeedDownRate; }
    float TurnSpeedDownRate() const { return turnSpeedDownRate; }
    void SetTurnSpeedDownRate(float rate) { turnSpeedDownRate = rate; }
    bool BackWalk() const { return mBackWalk; }
    void SetBackWalk(bool backWalk) { mBackWalk = backWalk; }
    int BackTimer() const { return mBackTimer; }
    void SetBackTimer(int timer) { mBackTimer = timer; }

    // Swimming and diving: player_swim.cpp.
    // Puts the character back on its feet, for a warp.
    void Swim_Reset();
    swimState SwimState() const { return mSwimState; }
    void SetSwimState(swimState state) { mSwimState = state; }
    bool SwimTreadWater() const { return mSwimTreadWater; }
    float SwimTreadWaterTimer() const { return mSwimTreadWaterTimer; }
    diveState DiveState() const { return mDiveState; }
    void SetDiveState(diveState state) { mDiveState = state; }

    // The ground, jumps and falls: player_ground.cpp.
    downState DownState() const { return mDownState; }
    float DownHeight() const { return mDownHeight; }

    // Stepping stones, floor switches and falling rocks: player_rides.cpp.
    rideState RideState() const { return mRideState; }
    void SetRideState(rideState state) { mRideState = state; }
    int RideCount() const { return mRideCount; }
    void SetRideCount(int count) { mRideCount = count; }

    // Pushing and standing on stones: player_stones.cpp.
    int PushTimer() const { return mPushTimer; }

    // Contacts and stumbles: player_contacts.cpp.
    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void StumbleSet();
    void WoodAttack();
    bool StumbleFlag() const { return mStumbleFlag; }

    // Check points: player_checks.cpp.
    checkState CheckState() const { return mCheckState; }
    // It ends the motion of a check, an item use or a roll that it cuts short.
    void SetCheckState(checkState state);
    checkAnimState CheckAnim() const { return mCheckAnim; }
    void SetCheckAnim(checkAnimState anim) { mCheckAnim = anim; }
    // The number, name and object of the check point or ride that was last found.
    int CheckID() const { return mCheckID; }
    void SetCheckID(int id) { mCheckID = id; }
    const std::string& ObjectName() const { return mObjectName; }
    void SetObjectName(std::string_view name) { mObjectName = name; }
    Handle<SceneObject> RollObject() const { return mRollObject; }
    void SetRollObject(Handle<SceneObject> object) { mRollObject = object; }
    // On, with its name and object, while a "checko" zone is ahead.
    gimmickState GimmickState() const { return mGimmickState; }
    void SetGimmickState(gimmickState state) { mGimmickState = state; }
    const std::string& GimmickName() const { return mGimmickName; }
    void SetGimmickName(std::string_view name) { mGimmickName = name; }
    Handle<SceneObject> GimmickObject() const { return mGimmickObject; }
    void SetGimmickObject(Handle<SceneObject> object) { mGimmickObject = object; }
    // These two are kept here for the puzzles.
    gimmickState GimmickState2() const { return mGimmickState2; }
    void SetGimmickState2(gimmickState state) { mGimmickState2 = state; }
    int GimmicCheckID() const { return mGimmicCheckID; }
    void SetGimmicCheckID(int id) { mGimmicCheckID = id; }
    retryState RetryState() const { return mRetryState; }
    void SetRetryState(retryState state) { mRetryState = state; }
    int RetryTimer() const { return mRetryTimer; }
    void SetRetryTimer(int timer) { mRetryTimer = timer; }

    // Climbing and rolling blocks: player_blocks.cpp.
    climbState ClimbState() const { return mClimbState; }
    void SetClimbState(climbState state) { mClimbState = state; }

    // The action button: player_action.cpp.
    void JumpStart();

    // Cameras: player_camera.cpp.
    void StartResult(bool result);
    void SetPointMatchResultCamera();
    // y is the follow camera's height, z its distance behind.
    Vec3 GameCameraLength() const { return mGameCameraLength; }
    bool playerCamAngle() const { return PlayerCamAngle; }
    bool playerCamAngleTrg() const { return PlayerCamAngleTrg; }
    void SetPlayerCamAngleTrg(bool trigger) { PlayerCamAngleTrg = trigger; }
    // 30 on first touching a rotating gimmick and 29 while that lasts; the puzzle's camera counts it down.
    int playerCamGimic() const { return PlayerCamGimic; }
    void SetPlayerCamGimic(int counter) { PlayerCamGimic = counter; }
    const std::string& playerCamGimicName() const { return PlayerCamGimicName; }
    float cameraCollisionDist() const { return CameraCollisionDist; }

    // The race: player_race.cpp.
    void SetNPCCondition(float rate);
    void NPCSetDushStartPos() {}
    void NPCAccele() {}
    void NPCCheckObjCollision() {}
    bool GetCheckPointFlg(int point) const;
    NPCTargetAIType NPCTargetAI() const { return mNPCTargetAIType; }
    float StartWaitMin() const { return mStartWaitMin; }
    float StartWaitMax() const { return mStartWaitMax; }
    bool LookFlag() const { return mLookFlag; }
    void SetLookFlag(bool look) { mLookFlag = look; }
    int TargetFlagNum() const { return mTargetFlagNum; }
    void SetTargetFlagNum(int flag) { mTargetFlagNum = flag; }
    int TargetPointNum() const { return mTargetPointNum; }
    void SetTargetPointNum(int point) { mTargetPointNum = point; }
    Vec3 NPCTargetPos() const { return mNPCTargetPos; }
    void SetNPCTargetPos(Vec3 position) { mNPCTargetPos = position; }
    Vec3 DushStartPos() const { return mDushStartPos; }
    bool FlagCatchSuccess() const { return mFlagCatchSuccess; }
    void SetFlagCatchSuccess(bool caught) { mFlagCatchSuccess = caught; }
    bool FindMovePoint() const { return mFindMovePoint; }
    bool RunningCatchFailedWait() const { return mRunningCatchFailedWait; }
    int FlagCatchRank() const { return mFlagCatchRank; }
    Handle<Component> flagManager;  // Set by the race.

private:
    enum class pushState { Run, Push, ToRun };
    // m_particle0 to m_particle3.
    enum class Splash { Strokes, Treading, Bubbles, Steps, None };
    enum class RideKind { SteppingStone, FallingRock, FloorSwitch, FallingTile };
    // What one downward ray ahead found.
    struct Sounding {
        SceneObject* point = nullptr;  // The best check point,
        float pointTop = 0;            // and the height of its top.
        std::optional<float> stoneTop;
        bool exit = false;
    };

    static constexpr float kWadingDepth = -0.2f;
    static constexpr float kDryHeight = -0.1f;  // Any lower, and it can neither push nor climb.
    static constexpr float kNoGround = -10;     // Rays take nothing lower for ground.
    static constexpr std::string_view kStoneTag = "StoneGimic";

    // player2.cpp
    void EnterStage();
    void PlaceAtMarker();
    void UpdateCollision();
    void UpdateCollisionDive();
    PlayerHud* Hud() const;
    bool IsHudUsable() const;
    static bool IsOnLand();
    bool IsPlayer() const { return charIndex == PLAYER_INDEX; }
    bool IsMobile() const { return mNowState >= PlayerState::Dush && mNowState <= PlayerState::SwimmingCatchEnd; }
    float Height() const { return Owner().Position().y; }
    Vec3 Ahead(float distance) const;
    RayHits GroundBelow(Vec3 from) const;

    // player_looks.cpp
    void SetUpLooks();
    void LoadTextures();
    std::shared_ptr<const Texture> FindTexture(std::string_view suffix) const;
    void FitMenuCamera();
    void ShowPushHands(bool shown);
    void LogAnim(std::string_view parameter) const;
    void PlayOnly(Splash splash);
    void UpdateSwimSounds();
    void UpdateStepSounds();
    bool SoundAtPeak(std::string_view curve, std::string_view high, std::string_view low, bool& played);

    // player_run.cpp
    void UpdateAngle();
    void UpdateRun();
    float WaterFactor() const;
    float DriveFactor() const;
    void Drive(Vec3 velocity);
    Vec3 Forwards(float rate) const;
    Vec3 Backwards(float rate) const;
    bool ShowsRunning() const;
    void AnimateBackWalk();
    void AnimateRun();
    void UpdateStop();
    Routine WaitStopToWait();

    // player_swim.cpp
    void ArriveUnderWater();
    void ReturnToSurface();
    void UpdateDive();
    void SwimStart();
    void SwimStart_UnderWater();
    void WadeIn();
    void UpdateSurfaceSwim();
    void FinishWadingOut();
    void EnterWater(swimState way);
    void LeaveWater(swimState way);
    void SetTreadingWater(bool treading);
    bool FollowRunRate();
    void HoldAtSurface();
    void UpdateDiveState(float clearance);
    void ShowTankIfSelected();

    // player_ground.cpp
    float ProbeGround();
    void UpdateJump();
    void UpdateFall();
    void StartFall();
    void Land();
    Routine JumpStartWait();
    Routine JumpEndWait();

    // player_rides.cpp
    void Gimic100_Update();
    void Gimic100_Set(SceneObject& obj, float time);
    void UpdateRide();
    std::optional<RideKind> ProbeRide();
    void StartRide(RideKind kind);
    void PressFloorSwitch();

    // player_stones.cpp
    void ProbeStoneUnderFoot();
    void LockStone(SceneObject& stone);
    void ReleaseStone();
    void TryPush(SceneObject& stone, Vec3 normal);
    void StoneMoveSetting(SceneObject& obj);
    void SettleStones();
    void UpdatePush();

    // player_contacts.cpp
    void BeginStumble();
    void EndLandStumble();
    Routine StumbleAnim();
    Routine StumbleAnimSwim();
    Routine BoundAnim();

    // player_checks.cpp
    bool CanNotice() const { return !mStumbleFlag && mPushTimer == 0; }
    bool UpdateCheck();
    Sounding SoundAhead(float distance);
    void NoticePoint(SceneObject& point, float top, Sounding& sounding);
    void Remember(SceneObject& point, const PointName& name);
    void OfferPoint(const PointName& name);
    void Offer(checkAnimState kind);
    void UpdateCheckUnderWater();
    void UpdateCheckTimers();
    bool IsActing() const;
    bool ActionHasLasted(float seconds);

    // player_blocks.cpp
    void OfferRoll(int axis);
    bool HasStoneAt(std::initializer_list<Vec3> offsets) const;
    void FinishRoll();
    void OfferClimb(float stoneTop);
    void UpdateClimb();

    // player_action.cpp
    void StartAction(std::string_view parameter, std::string_view state);
    void StartItemUse();
    void StartRoll();
    void StartClimb();
    void StartDive();
    void StartJump();
    void Examine();

    // player_camera.cpp
    void CameraUpdate();
    Vec3 CameraBase() const;
    void PlaceStartCamera(Vec3 base);
    void PlaceUnderWaterCamera(Vec3 base);
    void PlaceFollowCamera(Vec3 base);
    void PlaceFlagCatchCamera();
    void UpdateCameraCollision();
    void UpdateCameraDistance(Vec3 backward);
    void UpdateCameraSwing(Vec3 left);
    float ClearanceFromCamera(float turn, float along, float up, Vec3 direction) const;
    void UpdateResultCamera();
    void BeginResultMove();

    // player_race.cpp
    void VibrationUpdate();
    void WaitVibe();

    // The template's parts.
    Handle<ParticleSystem> m_particle0, m_particle1, m_particle2, m_particle3;
    CharaType useCharaType = CharaType::Chara00;
    std::string mStringPCNum;  // The name of the model's node.
    Handle<SceneObject> modelObj;
    Vec3 charaScale{1};
    Handle<Renderer> faceRenderer;
    Handle<SceneObject> mGameCamera, mGameCameraUnderWater, mResultCameraObj;

    // The template's tuning.
    bool mUseExcelData = false;  // The player's reaction includes its training.
    float mSoundVolume = 1;
    float m_RotationSpeed = 0.01f;  // The share of the remaining turn made in a frame.
    float runMaxSpeed = 3;
    float runAcceleRate = 1;
    float runSpeedDownRate = 1;
    float swimSpeedDownRate = 0.2f;
    float turnSpeedDownRate = 1;
    int mParameterSpeed = 0, mParameterAccele = 0, mParameterReflection = 0;
    float mParameterReflectionAll = 0;
    std::array<float, 4> mDushMotionRate{};  // The run rates up to which it walks, and jogs.
    Vec3 mGameCameraLength{0, 1.8f, 2};
    std::array<DemoAnimCamera, 2> mDemoCamera;
    std::array<ResultCameraMove, 2> mResultCameraMove;  // For a win, and for a loss.
    NPCTargetAIType mNPCTargetAIType = NPCTargetAIType::Standard;
    float mStartWaitMin = 0.3f, mStartWaitMax = 1.5f;
    float NPCConditionRate = 1;

    int charIndex = 0;
    PlayerState mNowState = PlayerState::NONE;
    Handle<CharacterBody> mBody;
    Handle<SceneObject> mHip;
    Handle<Animator> mAnimator;
    float mAnimatorSpeed = 1;
    int mFaceMaterialIndex = 0;
    std::shared_ptr<const Texture> mDefaultFaceTexture;
    bool mSoundStepPlayFlg = false, mSoundJumpPlayFlg = false;  // This peak of the curve has had its sound.
    float mSoundPlayOffTimer = 0;

    // Running.
    float runSpeed = 0;  // The run rate, from 0 to 1.15.
    float MaxSpeed = 6;
    float mTouchSpeed = 0;  // The previous drive.
    float mNewAngle = 0;
    bool mBackWalk = false;
    int mBackTimer = 0;  // 1 once the backward walk has begun.
    bool mAnimChange = false;
    Vec3 HitVelocity{};
    bool mStumbleFlag = false;
    float mStumbleTime = 2;

    // Water.
    float mSwimDepth = -1.3f;
    swimState mSwimState = swimState::Run;
    bool mSwimTreadWater = false;
    float mSwimTreadWaterTimer = 0;  // Since it went from treading water to swimming.
    float mSwimTime = 0;
    float mSwimVal = 0;
    float mUnderWaterYpos = 0.4f;  // The sea bed's height, eased.
    diveState mDiveState = diveState::Swim;

    // The ground.
    float mHitYpos = 0.4f;                 // The highest ground round the hip.
    float mGroundYpos = 0;                 // The ground at the feet.
    float mGroundCheckStartHeight = 1.5f;  // Above the hip.
    downState mDownState = downState::Run;
    float mDownHeight = 0;
    Vec3 mDownVelocity{};
    bool mJumpStart = false;
    float mJumpHeight = 0.6f, mJumpTimer = 0, mJumpAnimTime = 0;
    rideState mRideState = rideState::No;
    int mRideCount = 0;
    bool OnStoneGimic = false;
    DelayedFalls mDelayedFalls;

    // Stones.
    pushState mPushState = pushState::Run;
    int mPushTimer = 0;
    float mPushStartTimer = 0;  // -1 once the push loop runs.
    float mPushOffTimer = 0;    // Since the stone was last touched.
    Handle<SceneObject> StoneGameObj;
    std::vector<Handle<Body>> mSettlingStones;  // Pushed earlier, and not yet at rest.
    Handle<SceneObject> mFixPosObject;          // Locked under the feet,
    bool mFixPosObjectAdd = false;              // by a joint of our own.

    // Check points.
    checkState mCheckState = checkState::No;
    checkAnimState mCheckAnim = checkAnimState::checkUp;
    int mCheckID = 0;
    float mCheckTimer = 0;  // Since the last check or use of an item.
    std::string mObjectName;
    Handle<SceneObject> mRollObject;
    int mRollVec = 0;
    climbState mClimbState = climbState::Run;
    float mClimbAnimTimer = 0;  // Since the last check, item use, roll, climb or dive began.
    gimmickState mGimmickState = gimmickState::Off, mGimmickState2 = gimmickState::Off;
    std::string mGimmickName;
    Handle<SceneObject> mGimmickObject;
    int mGimmicCheckID = 0;
    retryState mRetryState = retryState::No;
    int mRetryTimer = 0;

    // Cameras.
    float mStartAngle = 0;
    bool PlayerCamAngle = true, PlayerCamAngleTrg = false;
    int PlayerCamGimic = 0;
    std::string PlayerCamGimicName;
    float CameraCollisionDist = 0;
    float CameraRotateHosei = 0;  // The swing away from scenery, in degrees.
    float CameraLengthHosei = 1, CameraLengthHoseiSide = 1, CameraLengthHoseiBack = 1;  // Shares of the distance.
    ResultCameraMove mResultCamera;
    bool mResultCameraFlg = false;
    int mResultCameraNowNum = 0;
    float mResultCameraTime = 0;
    int mFlagCatchType = 0;

    // The race.
    bool mLookFlag = false, mFlagCatchSuccess = false, mRunningCatchFailedWait = false, mFindMovePoint = false;
    int mTargetFlagNum = -1, mTargetPointNum = -1, mFlagCatchRank = 0;
    Vec3 mNPCTargetPos{}, mDushStartPos{};
    std::vector<bool> mCheckPointFlg;
    float mVibrationWaitTimer = 0, mVibrationWaitTime = 0;
};

}  // namespace tide
