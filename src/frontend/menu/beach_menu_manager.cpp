/*
 * Moves between the menu's windows by showing and hiding scene objects, mostly from methods bound
 * by name. Creation resets Game's run state and builds the figure; the start then picks the first
 * window: the character choice on a first run, otherwise the main menu or, after a game, the ring.
 * Course selection and help switch the figure's camera off, and the methods that return to the
 * main menu must switch it on again. Game's SelectCupType is shared with the ring and the course
 * page and tells which ring to open or close.
 */
#include "frontend/menu/beach_menu_manager.h"

#include "core/game/fade.h"
#include "core/game/game.h"
#include "core/game_services.h"
#include "engine/render/render_system.h"
#include "frontend/course/course_select_sub.h"
#include "frontend/course/cup_select.h"
#include "frontend/menu/chara_select.h"
#include "frontend/menu/help_menu.h"
#include "frontend/menu/menu_character.h"
#include "frontend/ring/rotation_selector.h"
#include "frontend/sounds.h"
#include "frontend/stage_entry.h"
#include "player/character_model_manager.h"
#include "services/adverts/admob_all_manager.h"

namespace tide {
namespace {

constexpr float kFadeInTime = 0.1f;

// Without it the scene's own camera shows the shore alone.
void SetFigureCameraActive(bool active) {
    CharacterModelManager::Need().SetCameraActive(Player2::PLAYER_INDEX, "PlayerMenuCamera", active);
}

}  // namespace

void BeachMenuManager::Describe(TypeInfo<BeachMenuManager>& type) {
    using T = BeachMenuManager;
    type.Field("canvasObject", &T::canvasObject).Field("charManager", &T::charManager);
    type.Field("mainMenuGUI", &T::mainMenuGUI).Field("typeSelectGUI", &T::typeSelectGUI);
    type.Field("cupSelectGUI", &T::cupSelectGUI).Field("charSelectGUI", &T::charSelectGUI);
    type.Field("helpGUI", &T::helpGUI);
    type.Field("rewardWindow", &T::rewardWindow).Field("MainTutorialGUI", &T::MainTutorialGUI);
    type.Field("rotationSelector", &T::rotationSelector).Field("courseSelectSub", &T::courseSelectSub);

    // Empty, but bound because OnStart gives the fade this name to call.
    type.Method("CompleteFadeIn", &T::CompleteFadeIn);
    type.Method("OpenTypeSelect", &T::OpenTypeSelect).Method("CloseTypeSelect", &T::CloseTypeSelect);
    type.Method("PushStandard", &T::PushStandard).Method("OpenCupSelect", &T::OpenCupSelect);
    type.Method("CloseCupMessenger", &T::CloseCupMessenger).Method("CloseCupSelect", &T::CloseCupSelect);
    type.Method("OpenCharSelect", &T::OpenCharSelect).Method("CloseCharSelect", &T::CloseCharSelect);
    type.Method("OpenHelp", &T::OpenHelp).Method("CloseHelp", &T::CloseHelp);
    type.Method("PushLeaderboard", &T::PushLeaderboard).Method("PushAchievement", &T::PushAchievement);
    type.Method("TouchTestStage", &T::TouchTestStage).Method("TouchBackToTitle", &T::TouchBackToTitle);
    type.Method("OpenReward", &T::OpenReward).Method("DecideReward", &T::DecideReward);
    type.Method("CloseRewardWindow", &T::CloseRewardWindow).Method("CloseGrowUpWindow", &T::CloseGrowUpWindow);
}

void BeachMenuManager::OnCreate() {
    Game& game = Game::Need();
    // Clears what an earlier game or the test stage left set, such as the IsGame flag that
    // TouchTestStage raises.
    game.IsRewardRestart = game.IsGame = game.NotGet = false;
    game.GameNowStageNum = game.FlyingNum = 0;
    // The old figure's data is reset before a new figure is created, the same order that
    // CharaSelect keeps.
    CharacterModelManager::Need().ResetData();
    MenuCharacter::CreateFigure();
    PlayerStatusGage();
}

void BeachMenuManager::OnStart() {
    PlayShoreMusic();
    GetSystem<RenderSystem>().compileAhead = true;  // What the title had no time for.
    // The flag reads the other way from its name: it is false until MainTutorialGUI::Close sets
    // and saves it, so the tour is shown until it has been closed once.
    if (!Game::Need().IsFirstStartUp()) MainTutorialGUI->Show();
    ReadCharaData();
    MenuCharacter::DrawStatTitles(At(kCharaWindow));
    cupSelectGUI->Hide();
    typeSelectGUI->Show();
    OpenFirstWindow();
    Fade::Need().FadeIn(kFadeInTime, Owner(), "CompleteFadeIn");
}

void BeachMenuManager::OpenFirstWindow() {
    const Game& game = Game::Need();
    // A first run goes straight to the character choice, and CloseCharSelect leads on from there
    // to the course page.
    if (!game.IsTutorialPlayed()) return OpenCharSelect();
    OpenTypeSelect();
    // Someone back from an ordinary game lands on the ring of the cup last selected; back from the
    // tutorial game, on the main menu.
    if (game.IsGameRetun && !game.IsTutorial) OpenCupSelect();
}

void BeachMenuManager::OnFrame() {
    ReadCharaData();
    UpdateTraining();
}

void BeachMenuManager::OpenTypeSelect() {
    mainMenuGUI->Show();
    typeSelectGUI->Show();
}

void BeachMenuManager::CloseTypeSelect() {
    typeSelectGUI->Hide();
    mainMenuGUI->Show();
}

void BeachMenuManager::PushStandard() {
    Game::Need().SelectCupType = Mission::CupType::Standard;
    OpenCupSelect();
}

void BeachMenuManager::OpenCupSelect() {
    AdmobAllManager::Need().AdMobBannerShow(true);
    // Drawn anew at each opening, because the component itself does this only once, at its start,
    // and stars may have been won since.
    courseSelectSub->StageUpdate();
    SetFigureCameraActive(false);
    typeSelectGUI->Hide();
    if (const Game& game = Game::Need(); game.IsTutorialPlayed()) {
        // The ring opens alone here. On a first run it is skipped, and CupSelectOpen shows the
        // course page itself.
        rotationSelector->Open(int(game.SelectCupType));
    } else {
        cupSelectGUI->Need<CupSelect>().CupSelectOpen();
    }
}

void BeachMenuManager::CloseCupMessenger() {
    // The course page writes its own stage's cup into SelectCupType. It is set back to Standard to
    // match the ring opened next; otherwise CourseSelectSub would watch the other ring, and
    // CloseCupSelect would close that one.
    Game::Need().SelectCupType = Mission::CupType::Standard;
    rotationSelector->Open(int(Mission::CupType::Standard));
    cupSelectGUI->Hide();
    AdmobAllManager::Need().AdMobBannerShow(true);
}

void BeachMenuManager::CloseCupSelect() {
    AdmobAllManager::Need().AdMobBannerShow(false);
    CharacterModelManager::Need().SetActive(Player2::PLAYER_INDEX, true);
    // Closes the ring named by SelectCupType, so the value must still be the one the ring was
    // opened with.
    rotationSelector->Close(int(Game::Need().SelectCupType));
    SetFigureCameraActive(true);
    cupSelectGUI->Hide();
    OpenTypeSelect();  // With the main menu, which the first run has not shown yet.
}

void BeachMenuManager::OpenCharSelect() {
    mainMenuGUI->Hide();
    charSelectGUI->Show();
    charSelectGUI->Need<CharaSelect>().OpenCharaSelect();
}

void BeachMenuManager::CloseCharSelect() {
    charSelectGUI->Need<CharaSelect>().RebuildFigureIfDue();  // Another finger may have chosen in this frame.
    charSelectGUI->Hide();
    Log::Info("Use Chara:{}", Game::Need().IsUseCharaType());
    if (Game::Need().IsTutorialPlayed()) {
        mainMenuGUI->Show();
    } else {
        // On a first run the main menu stays hidden and the player is led on to the course page.
        PushStandard();
    }
}

void BeachMenuManager::OpenHelp() {
    // Paired with CloseHelp, which turns the camera back on; a new way out of the help would have
    // to do the same.
    SetFigureCameraActive(false);
    mainMenuGUI->Hide();
    helpGUI->Show();
    helpGUI->Need<HelpMenu>().OpenHelpMenu();
}

void BeachMenuManager::CloseHelp() {
    SetFigureCameraActive(true);
    helpGUI->Hide();
    mainMenuGUI->Show();
}

void BeachMenuManager::PushLeaderboard() {
    // Without game services the press does nothing; the achievements button behaves alike.
    if (GameServices* services = GameServices::Find()) services->ShowLeaderboardUI();
}

void BeachMenuManager::PushAchievement() {
    if (GameServices* services = GameServices::Find()) services->ShowAchievementsUI();
}

void BeachMenuManager::TouchTestStage() {
    Game::Need().IsGame = true;
    Game::Need().LoadNextScene(StageEntry::kTestStage);
}

void BeachMenuManager::TouchBackToTitle() { Game::Need().LoadNextScene("BeachTitle"); }

}  // namespace tide
