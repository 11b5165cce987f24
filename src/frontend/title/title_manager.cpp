/*
 * Starts the title's music, shows either the privacy panel or the buttons, and turns the buttons
 * into scene changes. Starting a new game and entering the menu both record that the player has
 * begun, and save it, so the next visit skips the panel. Continue goes by the stored stage number,
 * while StageGo sets up a solo game for a given one.
 */
#include "frontend/title/title_manager.h"

#include "core/data/service_settings.h"
#include "core/game/fade.h"
#include "core/game/game.h"
#include "engine/render/render_system.h"
#include "frontend/sounds.h"
#include "frontend/stage_entry.h"
#include "services/adverts/admob_all_manager.h"

namespace tide {
namespace {

constexpr float kFadeInTime = 0.1f;

}  // namespace

void TitleManager::Describe(TypeInfo<TitleManager>& type) {
    using T = TitleManager;
    type.Field("gameStartButton", &T::gameStartButton).Field("continueButton", &T::continueButton);
    type.Field("nextSceneName", &T::nextSceneName).Field("openingDemo", &T::openingDemo);
    type.Field("PrivacyPolicyGUI", &T::PrivacyPolicyGUI).Field("touchSprite", &T::touchSprite);
    type.Method("TouchGameStart", &T::TouchGameStart).Method("TouchContinue", &T::TouchContinue);
    type.Method("TouchTutorial", &T::TouchTutorial).Method("TouchZelvor", &T::TouchZelvor);
    type.Method("TouchGameReset", &T::TouchGameReset).Method("ConfirmResetNo", &T::ConfirmResetNo);
    type.Method("StageGo", &T::StageGo);
}

void TitleManager::OnStart() {
    PlayShoreMusic();
    GetSystem<RenderSystem>().compileAhead = true;  // Continue leads straight into an area.
    // The game launches into the title, and any way back to it is a second scene switch or later.
    if (!Game::Need().NextSceneNameOld.empty()) Fade::Need().FadeIn(kFadeInTime);

    // True means that the player has started before, whatever the name suggests: the handlers
    // below set it to true. While it is false, the panel shows and both buttons stay hidden.
    const bool hasPlayed = Game::Need().IsFirstStartUp();
    PrivacyPolicyGUI->SetActive(!hasPlayed);
    gameStartButton->SetActive(hasPlayed);
    continueButton->SetActive(hasPlayed);
}

void TitleManager::TouchGameStart() {
    PlayDecideSound();
    Game& game = Game::Need();
    game.SetIsTutorialPlayed(false);
    game.SetIsFirstStartUp(true);
    game.StageNo = 0;
    game.ItemAllReset();
    // Comes after the changes above so that the save holds them: a later Continue then begins from
    // stage 0 without the old items.
    game.Save();
    game.LoadNextScene(openingDemo);
}

void TitleManager::TouchContinue() {
    PlayDecideSound();
    Game& game = Game::Need();
    // A stage number outside the standard range leads to the test stage.
    game.LoadNextScene(StageEntry::SceneToContinue(game.StageNo));
}

void TitleManager::TouchTutorial() {
    AdmobAllManager::Need().ReferenceInstall();
    Game& game = Game::Need();
    game.LoadNextScene(nextSceneName);
    game.SetIsFirstStartUp(true);
    game.Save();
}

// Only opens the panel. No progress is touched here.
void TitleManager::TouchGameReset() { At("Reset").Show(); }

void TitleManager::ConfirmResetNo() { At("Reset").Hide(); }

void TitleManager::TouchZelvor() {
    PlayDecideSound();
    ServiceSettings::OpenLink("maker");
}

void TitleManager::StageGo(int num) {
    // This leaves the stage number alone, so it is set next.
    StageEntry::PrepareSoloGame();
    Game& game = Game::Need();
    game.StageNo = num;
    game.ItemAllReset();
    game.SetIsFirstStartUp(true);
    // The cup is Standard for any number, so 5 gives "Standard05". TouchContinue takes the cup
    // from the stage's table instead.
    game.LoadNextScene(StageEntry::SceneName(Mission::CupType::Standard, num));
}

}  // namespace tide
