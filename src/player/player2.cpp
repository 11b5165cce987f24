/*
 * Sets the character up, places it in a stage and runs its frame in a fixed order; the work itself
 * sits mostly in methods defined elsewhere in the class. OnCreate gathers the scene parts and the
 * character's index, then OnStart picks the start position from the stage's saved gimmick values.
 * In a game, OnFrame turns the body, moves it by land or diving rules, and only then probes the
 * ground, updates the figure and places the camera. Game's DiveMode decides which branch runs.
 */
#include "player/player2.h"

#include "core/data/define_table.h"
#include "core/game/game.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_body.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "player/character_model_manager.h"
#include "player/figure/figure_motion.h"
#include "player/player_hud.h"

namespace tide {
namespace {

constexpr int kReflectionRow = 2;  // Of the training bonuses.

// A stage starts at a marker once a gimmick entry says that the way there is done. The first that holds wins.
struct StartMarker {
    int stage, gimic, entry, value;
    std::string_view path;
    // With orAbove a saved 3 satisfies a wanted 1; without it the values must be equal.
    bool orAbove = false;
    // The entry is set back to 0 after use, so the next start in that stage no longer matches it.
    bool once = false;
};
// Order matters within a stage. In stage 3, if gimmick 1 has entry 4 at 2 and gimmick 21 has entry
// 38 at 1, /position301 wins because its row comes before /position300.
constexpr StartMarker kStartMarkers[] = {
    {0, 28, 3, 1, "/position000", false, true},
    {1, 0, 6, 1, "/position100"},
    {2, 0, 0, 1, "/position200", true},
    {3, 21, 38, 2, "/position302"},
    {3, 1, 4, 2, "/position301"},
    {3, 21, 41, 1, "/position305"},
    {3, 20, 2, 1, "/position304"},
    {3, 21, 39, 1, "/position303"},
    {3, 21, 38, 1, "/position300"},
    {5, 28, 2, 1, "/position500"},
    {8, 21, 42, 1, "/position800"},
    {9, 21, 43, 1, "/position900"},
};

const StartMarker* StartMarkerOf(const Game& game) {
    for (const StartMarker& marker : kStartMarkers) {
        if (marker.stage != game.StageNo) continue;
        const int value = game.ItemGimicGet(marker.gimic, marker.entry);
        if (marker.orAbove ? value >= marker.value : value == marker.value) return &marker;
    }
    return nullptr;
}

}  // namespace

// Binds members to the names by which they are looked up at run time. StartJump starts its routine
// by the string "JumpStartWait", so a method's name here must change together with such strings.
void Player2::Describe(TypeInfo<Player2>& type) {
    using P = Player2;
    type.Field("m_particle0", &P::m_particle0).Field("m_particle1", &P::m_particle1);
    type.Field("m_particle2", &P::m_particle2).Field("m_particle3", &P::m_particle3);
    type.Field("useCharaType", &P::useCharaType).Field("mStringPCNum", &P::mStringPCNum);
    type.Field("modelObj", &P::modelObj).Field("charaScale", &P::charaScale).Field("faceRenderer", &P::faceRenderer);
    type.Field("mGameCamera", &P::mGameCamera).Field("mGameCameraUnderWater", &P::mGameCameraUnderWater);
    type.Field("mResultCameraObj", &P::mResultCameraObj).Field("mGameCameraLength", &P::mGameCameraLength);
    type.Field("mDemoCamera", &P::mDemoCamera).Field("mResultCameraMove", &P::mResultCameraMove);

    type.Field("mUseExcelData", &P::mUseExcelData).Field("mSoundVolume", &P::mSoundVolume);
    type.Field("m_RotationSpeed", &P::m_RotationSpeed).Field("mDushMotionRate", &P::mDushMotionRate);
    type.Field("runSpeed", &P::runSpeed).Field("runMaxSpeed", &P::runMaxSpeed);
    type.Field("runAcceleRate", &P::runAcceleRate).Field("runSpeedDownRate", &P::runSpeedDownRate);
    type.Field("swimSpeedDownRate", &P::swimSpeedDownRate).Field("turnSpeedDownRate", &P::turnSpeedDownRate);
    type.Field("mParameterSpeed", &P::mParameterSpeed).Field("mParameterAccele", &P::mParameterAccele);
    type.Field("mParameterReflection", &P::mParameterReflection);
    type.Field("mParameterReflectionAll", &P::mParameterReflectionAll);
    type.Field("mNPCTargetAIType", &P::mNPCTargetAIType).Field("NPCConditionRate", &P::NPCConditionRate);
    type.Field("mStartWaitMin", &P::mStartWaitMin).Field("mStartWaitMax", &P::mStartWaitMax);

    type.Method("StumbleSet", &P::StumbleSet).Method("WoodAttack", &P::WoodAttack).Method("WaitVibe", &P::WaitVibe);
    type.Method("WaitStopToWait", &P::WaitStopToWait).Method("BoundAnim", &P::BoundAnim);
    type.Method("JumpStartWait", &P::JumpStartWait).Method("JumpEndWait", &P::JumpEndWait);
    type.Method("StumbleAnim", &P::StumbleAnim).Method("StumbleAnimSwim", &P::StumbleAnimSwim);
}

void Player2::OnCreate() {
    Game& game = Game::Need();
    useCharaType = game.GameLoadCharaType;
    mBody = Owner().Need<CharacterBody>();
    mHip = At(mStringPCNum).At("koshi1");
    mAnimator = Owner().GetInTree<Animator>();
    // The target yaw starts at the present one, so there is no turn left to make.
    mNewAngle = Owner().LocalEuler().y;
    SetUpLooks();

    mNowState = PlayerState::Wait;
    // The index must be known before the bonus is applied below, because IsPlayer compares it with
    // PLAYER_INDEX.
    charIndex = CharacterModelManager::Need().SetCharaData(*this);
    mVibrationWaitTimer = DefineTable::Need().GameParame().Vibration_MoveStart() + 0.1f;
    Log::Info("useCharaType {}", EnumName(useCharaType));
    LoadTextures();
    FitMenuCamera();

    const auto& bonuses = game.IsPowerUpCharacter()[kReflectionRow];
    // The size check guards the row lookup; a character type beyond the row keeps the reaction
    // value it already had. With a base of 3 and a bonus of 2 the total becomes 5.
    if (mUseExcelData && IsPlayer() && std::size_t(useCharaType) < bonuses.size()) {
        mParameterReflectionAll = float(mParameterReflection + bonuses[std::size_t(useCharaType)]);
    }
    mBody->SetGravity(game.IsGame);  // A menu only shows it, and need not have a floor.
    if (game.IsGame) EnterStage();
}

void Player2::EnterStage() {
    // With the default runMaxSpeed of 3 this gives 18.
    MaxSpeed = runMaxSpeed * MaxSpeedRange;
    mFlagCatchType = -1;
    if (Game::Need().DiveMode == Game::diveModeState::ToUnderWater) ArriveUnderWater();
}

// Arrival under water is dealt with in EnterStage, during OnCreate; the land start and the return
// to the surface are dealt with here.
void Player2::OnStart() {
    const Game& game = Game::Need();
    if (game.DiveMode == Game::diveModeState::Land) PlaceAtMarker();
    if (game.DiveMode == Game::diveModeState::ToLand) ReturnToSurface();
    // Read after the placement above, which may have changed the yaw. The angle kept from OnCreate
    // would otherwise turn the body away from the marker's direction.
    if (game.IsGame) mStartAngle = mNewAngle = Owner().LocalEuler().y;
}

void Player2::PlaceAtMarker() {
    Game& game = Game::Need();
    const StartMarker* start = StartMarkerOf(game);
    // With no matching entry the character stays where the scene put it.
    if (!start) return;
    const SceneObject* marker = Find(start->path);
    if (!marker) {
        // A menu has no markers, and needs none.
        if (game.IsGame) Log::Error("{} has no start marker {}", GetWorld().SceneName(), start->path);
        return;
    }
    Owner().SetLocalPosition(marker->LocalPosition());
    Owner().SetLocalEuler(marker->LocalEuler());
    // Reached only when the marker exists, so a failed placement leaves the entry set for another
    // try.
    if (start->once) game.ItemGimicSet(start->gimic, start->entry, 0);
}

void Player2::OnFrame() {
    if (!Game::Need().IsGame) return;
    // JumpStart measures its cooldown with this timer, which stands still outside a game.
    mCheckTimer += FrameTime();
    UpdateAngle();
    VibrationUpdate();
    if (IsOnLand()) {
        UpdateRun();
        UpdateCollision();
    } else {
        UpdateDive();
        UpdateCollisionDive();
    }
    // The figure follows after the movement and probes, so it sees this frame's state rather than
    // the last one's.
    if (FigureMotion* figure = modelObj->Get<FigureMotion>()) figure->Follow(*this);
    CameraUpdate();
}

void Player2::UpdateCollision() {
    ProbeStoneUnderFoot();
    SettleStones();
    const float ground = ProbeGround();
    // A probe of -10 or lower means no ground and is replaced by 0, while a reading of -0.5 is
    // kept. The diving version below stores the reading unchanged.
    mHitYpos = ground > kNoGround ? ground : 0;
    HoldAtSurface();
    UpdateJump();
    UpdateFall();
    Gimic100_Update();
    UpdateRide();
    // When this returns false, the climb, the check timers, the height hold and the dive state are
    // left alone for the frame.
    if (!UpdateCheck()) return;
    UpdateClimb();
    UpdateCheckTimers();
    // During a push, and while it ends, the body is held at the height of the ground under its
    // feet.
    if (mPushState != pushState::Run) mBody->HoldHeight(mGroundYpos);
    UpdateDiveState(mSwimDepth + 0.1f);
}

void Player2::UpdateCollisionDive() {
    mHitYpos = ProbeGround();
    UpdateCheckUnderWater();
    UpdateDiveState(1);
}

// Repeating the current state does nothing, so the animation speed, hands and buttons are reset
// only on entering Dush. An inactive character keeps its old state.
void Player2::ChangeState(PlayerState state) {
    if (state == mNowState || !Owner().IsActive()) return;
    if (state == PlayerState::Dush) {
        SetAnimatorSpeed(1);
        ChangeHandType();
        if (PlayerHud* hud = Hud()) {
            hud->SetMainGUISpriteActive("JumpButton_Analog", true);
            hud->SetMainGUISpriteActive("CatchButton_Analog", false);
        }
    }
    mNowState = state;
}

PlayerHud* Player2::Hud() const { return GetWorld().FindByType<PlayerHud>(); }

// A scene without a HUD counts as usable, so callers need no null check of their own.
bool Player2::IsHudUsable() const { return !Hud() || Hud()->IsUsable(); }

// A change of mode counts as the side being left: ToUnderWater still follows the land rules, while
// ToLand does not.
bool Player2::IsOnLand() {
    const Game::diveModeState mode = Game::Need().DiveMode;
    return mode == Game::diveModeState::Land || mode == Game::diveModeState::ToUnderWater;
}

Vec3 Player2::Ahead(float distance) const { return Owner().Position() + Heading(GetPlayerAngle()) * distance; }

// Returns the hits on the ground layer rather than just the nearest, so callers can search them by
// tag, as HasStoneAt does for stones.
RayHits Player2::GroundBelow(Vec3 from) const { return GetSystem<Physics>().CastRayAll({from, kDown}, Layer::Ground); }

}  // namespace tide
