#include <fmt/core.h>

#include "core/game/game.h"
#include "core/sound/sound_manager.h"
#include "player/character_model_manager.h"
#include "services/adverts/admob_all_manager.h"
#include "stage/area_info.h"
#include "stage/beach_game_base.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/hud/hud_paths.h"
#include "stage/hud/inventory.h"

namespace tide {
namespace {

using DiveMode = Game::diveModeState;
using RetryState = Player2::retryState;

constexpr int kFallFrames = 30;  // How long the player watches the fall.

void ResetRace(Game& game) {
    game.GameNowStageNum = 0;
    game.FlyingNum = 0;
    game.NotGet = false;
    game.StageDemoFlg = false;
    game.TournamentCharaFlg.assign(BeachGameBase::kRosterSize, true);
    game.TournamentCharaPoint.assign(BeachGameBase::kRosterSize, 0);
    std::ranges::fill(game.NPCOldCondition, -1);
}

}  // namespace

void BeachGameGUIManager::OpenPauseGUI() {
    pauseGUI->Show();
    SetMainGUIActive(false);
    At(HudPath::kPad).Hide();
    Game::Need().SetIsPause(true);
}

void BeachGameGUIManager::ClosePauseGUI() {
    pauseGUI->Hide();
    SetMainGUIActive(true);
    At(HudPath::kPad).Show();
    Game::Need().SetIsPause(false);
}

void BeachGameGUIManager::ShowResume() { At("Resume").Show(); }

void BeachGameGUIManager::CloseResumeGUI() {
    At("Resume").Hide();
    AdmobAllManager::Need().AdmobInterstitialShow();
    Game& game = Game::Need();
    game.ReturnAdshowCnt = 0;
    game.ReturnAdshowFlg = true;
}

void BeachGameGUIManager::RetryCheck() {
    Player2& player = Player();
    const RetryState state = player.RetryState();
    if (state == RetryState::Start || state == RetryState::ToDive) {
        // The view stays behind while the character drops away from it.
        SceneObject& followCamera = player.Owner().At("PlayerGameCamera");
        followCamera.Hide();
        FallCameraObject->Show();
        FallCameraObject->SetPosition(followCamera.Position());
        FallCameraObject->SetRotation(followCamera.Rotation());
        player.SetRetryTimer(0);
        player.SetRetryState(state == RetryState::Start ? RetryState::Wait : RetryState::WaitDive);
    } else if (state == RetryState::Wait) {
        player.SetRetryTimer(player.RetryTimer() + 1);
        if (player.RetryTimer() <= kFallFrames) return;
        At("Retry").Show();
        GetWorld().SetTimeScale(0);
        SetMainGUIActive(false);
        player.SetRetryState(RetryState::Wait2);
    }
}

void BeachGameGUIManager::Retry() {
    Game& game = Game::Need();
    GetWorld().SetTimeScale(0);
    ResetRace(game);
    PrepareReload();
    const std::string scene = game.NextSceneName;
    // LoadNextScene would take a second press under water for an entry without a dive.
    if (ReTryCnt++ % 2 == 1 && game.DiveMode != DiveMode::ToUnderWater) {
        game.LoadNextScene(scene);
    } else {
        game.LoadNextSceneFlagAds(scene, true, true);
    }
}

void BeachGameGUIManager::Restart() {
    Game& game = Game::Need();
    GetWorld().SetTimeScale(1);
    PrepareReload();
    game.LoadNextSceneFlagAds(std::string(game.NextSceneName), true, false);
}

// A sea bed is only ever entered by a dive, so a reload there becomes the same dive again.
void BeachGameGUIManager::PrepareReload() {
    Game& game = Game::Need();
    if (game.DiveMode != DiveMode::UnderWater) return;
    EndPlay();
    game.DiveMode = DiveMode::ToUnderWater;
    if (mAir.HasTank()) game.touchItemNumber = Inventory(game).SlotOf(game.AirTankItem());
}

// The scene runs on through its fade-out. Neither the character nor the frame loop may then act on a dive mode that
// is meant for the next one.
void BeachGameGUIManager::EndPlay() {
    Player().SetCheckState(Player2::checkState::EndFade);
    Game::Need().IsGame = false;
}

void BeachGameGUIManager::OpenRestartGUI() {
    selecthintGUI->Hide();
    confirmrestartGUI->Show();
    SoundManager::Need().PlaySE("SE_Decide");
    At(HudPath::kHintButton).Hide();
    SetPlayControlsActive(false);
}

void BeachGameGUIManager::CloseRestartGUI() {
    confirmrestartGUI->Hide();
    selecthintGUI->Show();
    SetPlayControlsActive(false);
}

void BeachGameGUIManager::RestartYes() {
    Game& game = Game::Need();
    game.ItemAllReset();
    game.Save();
    Player().SetCheckState(Player2::checkState::EndFade);
    GetWorld().SetTimeScale(1);
    const std::string_view landScene = AreaOf(game.StageNo).landScene;
    game.LoadNextSceneFlagAds(landScene.empty() ? GetWorld().SceneName() : landScene, true, true);
    game.DiveMode = DiveMode::Land;
}

void BeachGameGUIManager::NextAreaYes() {
    Game& game = Game::Need();
    game.ItemAllReset();
    game.Save();
    game.LoadNextSceneFlagAds(fmt::format("Standard0{}", game.StageNo), true, true);
}

void BeachGameGUIManager::ToMenu() {
    Game& game = Game::Need();
    GetWorld().SetTimeScale(1);
    // A dive that is under way would reach the sea bed during the fade, and load that instead.
    if (game.DiveMode != DiveMode::Land || Player().DiveState() >= Player2::diveState::Dive) EndPlay();
    game.DiveMode = DiveMode::Land;  // Continue starts on the shore.
    game.LoadNextSceneFlagAds("BeachTitle", true, true);
}

}  // namespace tide
