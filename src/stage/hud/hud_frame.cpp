/*
 * Sets up the HUD when the stage scene starts, runs its checks once a frame and supplies the small
 * helpers that the other HUD topics share. OnCreate hides the windows, OnStart restores the stage
 * for the current dive mode, and OnFrame drives input, the check point handler of the stage,
 * retry, warp points and hints. Once the player's check state is EndFade the scene is being left,
 * and OnFrame keeps up just the ad counter and a pending save.
 */
#include "core/game/game.h"
#include "core/input/control_manager.h"
#include "core/screen/auto_text_setter.h"
#include "core/sound/sound_manager.h"
#include "engine/device/input.h"
#include "player/character_model_manager.h"
#include "services/adverts/admob_all_manager.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/game_demo_camera.h"
#include "stage/hud/hud_paths.h"
#include "stage/hud/inventory.h"

namespace tide {
namespace {

using Hud = BeachGameGUIManager;
using DiveMode = Game::diveModeState;

constexpr float kBannerSeconds = 2;
// Longer than the two seconds a banner is shown, so about one second passes between two banners in
// a row.
constexpr float kBannerIntervalSeconds = 3;

// Stages 5 to 8 reuse the handlers of 0 to 3, and 9 shares the one of 3 and 8. A stage without a
// row, such as 4, runs no handler.
constexpr std::pair<int, void (Hud::*)()> kHandlerOfStage[] = {
    {0, &Hud::CheckCheck0}, {1, &Hud::CheckCheck1}, {2, &Hud::CheckCheck2},
    {3, &Hud::CheckCheck3}, {5, &Hud::CheckCheck0}, {6, &Hud::CheckCheck1},
    {7, &Hud::CheckCheck2}, {8, &Hud::CheckCheck3}, {9, &Hud::CheckCheck3},
};

}  // namespace

void BeachGameGUIManager::OnCreate() {
    At(HudPath::kTutorialSign).Hide();
    for (const auto& window : {hintGUI, hinttextGUI, resultGUI}) window->Hide();
    for (const auto& page : helpGUI) page->Hide();
    for (const auto& page : tutorialGUI) page->Hide();
    Game::Need().DisarmResume();
    SetMainGUIActive(false);
    GetSystem<Input>().SetMultiTouchEnabled(true);
}

void BeachGameGUIManager::OnStart() {
    Game& game = Game::Need();
    charaManager = CharacterModelManager::Instance();
    if (!game.IsTutorialPlayed()) OpenTutorialWindow0();
    BindActionButtons();

    if (game.DiveMode == DiveMode::ToUnderWater || game.DiveMode == DiveMode::UnderWater) {
        SoundManager::Need().StopSE(SoundManager::BGMType::Primary);
        // The tank selection has to be read before touchItemNumber is cleared below. For a
        // repeated dive, PrepareReload has set it to the tank's slot.
        mAir = AirSupply(game.IsAirTankSelected());
        GimicRestoreUnderWater();
    } else {
        SoundManager::Need().PlaySE("SE_Ocean", SoundManager::BGMType::Primary);
        GimicRestore();
        RestorePushStones();
    }

    // Cleared before CheckItemDisp, which highlights the frame of the selected slot.
    game.touchItemNumber = kNoSlot;
    CheckItemDisp();
    game.ReturnAdshowFlg = true;
    AdmobAllManager::Need().AdMobBannerShow(true);
}

void BeachGameGUIManager::RestorePushStones() {
    const Game& game = Game::Need();
    const SceneObject* yard = Find("/BeachMap00/map_00/Gimic04");
    // A first stone with x and z both 0 counts as never saved, and then neither stone is moved. A
    // saved position of x 0, z 2 restores both.
    if (!yard || game.StageNo != 0 || (game.GimicPos00.x == 0 && game.GimicPos00.z == 0)) return;
    yard->At("stone_01_00").SetLocalPosition(game.GimicPos00);
    yard->At("stone_01_01").SetLocalPosition(game.GimicPos01);
}

void BeachGameGUIManager::StartDash() {
    Game& game = Game::Need();
    SetMainGUISpriteActive("StartSprite", false);
    controlManager->Owner().Show();
    if (game.DiveMode == DiveMode::ToLand) {
        charaManager->ChangeState(Player2::PLAYER_INDEX, Player2::PlayerState::Swim);
        game.DiveMode = DiveMode::Land;
        At(HudPath::kHintButton).Show();
    } else {
        charaManager->ChangeState(Player2::PLAYER_INDEX, Player2::PlayerState::Dush);
    }
    acceleLeft = acceleRight = 0;
}

void BeachGameGUIManager::OnFrame() {
    Game& game = Game::Need();
    // Counts frames, not seconds, and goes on while the scene fades out. CloseResumeGUI starts it
    // again from 0.
    if (game.ReturnAdshowFlg) ++game.ReturnAdshowCnt;

    if (!IsLeaving()) {
        GyroUpdate();
        ButtonUpdate();
        DiveCheck();
        RunCheckPoints();
        RideCheck();
        RetryCheck();
    }
    // Asked a second time because the checks above can themselves start the fade-out.
    if (!IsLeaving() && game.IsTutorialPlayed()) {
        if (game.DiveMode == DiveMode::Land) {
            // Warp points go first: their banner sets HintDispTimer, so a new hint found in the
            // same frame waits its turn.
            WarpPointCheck();
            HintUpdateCheck();
        } else {
            At(HudPath::kWarpButton).Hide();
            At(HudPath::kHintButton).Hide();
        }
    }

    // Saving here, after the checks, makes several warp points found in one frame cost a single
    // save.
    if (AutoSaveFlg) game.Save();
    AutoSaveFlg = false;
}

void BeachGameGUIManager::RunCheckPoints() {
    // An area's exit changes the stage number under this loop, so a handler may run twice in that frame.
    for (const auto& [stage, handler] : kHandlerOfStage) {
        if (Game::Need().StageNo == stage) (this->*handler)();
    }
}

void BeachGameGUIManager::SetMainGUIActive(bool active) {
    mainGUI->SetActive(active);
    // Despite its name, the flag is true while the main GUI is shown.
    GuiOffFlg = active;
}

void BeachGameGUIManager::SetMainGUISpriteActive(std::string_view sprite, bool active) {
    mainGUI->At(sprite).SetActive(active);
}

void BeachGameGUIManager::SetPauseButtonActive(bool active) { SetMainGUISpriteActive("PauseButton", active); }

void BeachGameGUIManager::SetPlayControlsActive(bool active) {
    for (std::string_view slot : HudPath::kSlots) At(slot).SetActive(active);
    At(HudPath::kPad).SetActive(active);
}

void BeachGameGUIManager::ShowText(std::string_view path, std::string_view text) {
    At(path).Need<AutoTextSetter>().SetLoadTextName(text);
}

// The method that hides the banner is passed as text, so renaming NewHintOff or NewTeleOff means
// changing the caller's string too.
void BeachGameGUIManager::ShowBanner(std::string_view banner, std::string_view hideMethod) {
    At(banner).Show();
    CallAfter(hideMethod, kBannerSeconds);
    HintDispTimer = kBannerIntervalSeconds;
}

GameDemoCamera* BeachGameGUIManager::DemoCamera() const { return demoCamera.Get(); }

Player2& BeachGameGUIManager::Player() const { return charaManager->GetCharaData(Player2::PLAYER_INDEX); }

// Both comparisons rest on the order of the enumerators, so a new check or dive state must be
// inserted on the right side of Find or Dive.
bool BeachGameGUIManager::IsPlayerOccupied() const {
    return Player().CheckState() > Player2::checkState::Find || Player().DiveState() >= Player2::diveState::Dive;
}

bool BeachGameGUIManager::IsLeaving() const { return Player().CheckState() == Player2::checkState::EndFade; }

}  // namespace tide
