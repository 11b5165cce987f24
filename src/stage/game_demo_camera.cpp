/*
 * Runs the opening demo and passes control on to the start of play. The camera registers with
 * BeachGameBase, which hides it until its own OnStart calls CameraDemoStart. That shows the camera
 * in its start pose and raises mDemoFlag; the next OnFrame sees the flag and ends the demo. The
 * end gives the view back to the player's follow camera, then either starts play or leaves that to
 * the tutorial.
 */
#include "stage/game_demo_camera.h"

#include <fmt/core.h>

#include "core/game/game.h"
#include "engine/scene/type_info.h"
#include "player/character_model_manager.h"
#include "stage/beach_game_base.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/game_production_manager.h"

namespace tide {
namespace {

constexpr int kStandbyPoseCount = 4;

void SetFollowCameraActive(bool active) {
    CharacterModelManager::Need().SetCameraActive(Player2::PLAYER_INDEX, "PlayerGameCamera", active);
}

// The HUD comes up bare: the start signal brings the pad, and the character the action button.
void ShowHudForStart() {
    BeachGameGUIManager& hud = BeachGameGUIManager::Need();
    hud.SetMainGUIActive(true);
    for (const char* child : {"StartSprite", "JumpButton_Analog", "CatchButton_Analog", "JumpButton", "RunButton",
                              "AnalogPad", "OperationSprite", "FlagMap"}) {
        hud.SetMainGUISpriteActive(child, false);
    }
    if (Game::Need().SelectCupType == Mission::CupType::FlagHunt) hud.SetMainGUISpriteActive("FlagMapBefore", true);
}

}  // namespace

void CameraBase::Describe(TypeInfo<CameraBase>& type) {
    type.Field("m_IsUnderWaterCamera", &CameraBase::m_IsUnderWaterCamera);
}

void CameraBase::SetActive(bool active) { Owner().SetActive(active); }

void GameDemoCamera::MoveData::Describe(TypeInfo<MoveData>& type) {
    type.Field("StartPos", &MoveData::StartPos).Field("StartAngle", &MoveData::StartAngle);
}

void GameDemoCamera::DemoMoveData::Describe(TypeInfo<DemoMoveData>& type) {
    type.Field("MoveData", &DemoMoveData::MoveData);
}

void GameDemoCamera::Describe(TypeInfo<GameDemoCamera>& type) {
    type.Inherit<CameraBase>().Field("DemoMoveDataList", &GameDemoCamera::DemoMoveDataList);
}

void GameDemoCamera::OnCreate() { BeachGameBase::Need().RegisterGameDemoCamera(*this); }

void GameDemoCamera::OnFrame() {
    if (mDemoFlag) CameraDemoEnd(DemoType::GameStart, false);
}

void GameDemoCamera::CameraDemoStart(DemoType type) {
    mDemoFlag = true;
    mNowDemoType = int(type);
    SetActive(true);
    // On a first play the follow camera stays on during the demo; CameraDemoEnd switches it on in
    // both cases.
    if (Game::Need().IsTutorialPlayed()) SetFollowCameraActive(false);
    TakeStartPose();

    if (type == DemoType::StageDemo) BeachGameBase::Need().SetNowGameState(BeachGameBase::GameState::GameDemo);
    // A character that starts in the water is already swimming.
    if (type != DemoType::GameStart || Game::Need().DiveMode != Game::diveModeState::Land) return;
    CharacterModelManager& characters = CharacterModelManager::Need();
    for (int index = 0; index < characters.CharaNowNum(); ++index) {
        // Each character draws its own pose, from "Standby00" to "Standby03". The name has room
        // for one digit, so the count must not pass 10.
        characters.SetMotion(index, fmt::format("Standby0{}", GetWorld().GetRandom().Int(0, kStandbyPoseCount)));
    }
}

void GameDemoCamera::TakeStartPose() {
    // The list is indexed by DemoType, so GameStart, which is 1, needs at least two entries.
    // Without a move the camera keeps its present pose, and the demo still runs and ends.
    if (mNowDemoType >= std::ssize(DemoMoveDataList) || DemoMoveDataList[mNowDemoType].MoveData.empty()) {
        Log::ErrorOnce("{}: DemoMoveDataList has no move for {}", Owner().Path(), EnumName(DemoType(mNowDemoType)));
        return;
    }
    const MoveData& move = DemoMoveDataList[mNowDemoType].MoveData.front();
    Owner().SetLocalPosition(move.StartPos);
    Owner().SetLocalEuler(move.StartAngle);
}

void GameDemoCamera::CameraDemoEnd(DemoType type, bool /*skipFlag*/) {
    // Lowered first of all, so that OnFrame ends a demo just once.
    mDemoFlag = false;
    mNowDemoType = kNoDemo;
    SetActive(false);
    SetFollowCameraActive(true);
    if (type != DemoType::GameStart) return;

    GameProductionManager& productions = GameProductionManager::Need();
    // The HUD has to come first: ShowHudForStart hides "StartSprite", and BeginReadyAnimation
    // shows it again. The other way round, the start sign would be lost.
    if (Game::Need().IsTutorialPlayed()) {
        ShowHudForStart();
        productions.BeginReadyAnimation();
    } else {
        productions.EndTitleAnimation();  // The tutorial's last page gives the start signal.
    }
}

}  // namespace tide
