/*
 * Ties the touch area to the privacy panel and leads to the main menu. TouchGameStart goes there
 * directly once the tutorial has been played, and otherwise shows an offer, which TouchTutorial
 * takes down on its way to the menu.
 */
#include "frontend/title/title_gui_manager.h"

#include "core/game/game.h"
#include "services/adverts/admob_all_manager.h"

namespace tide {
namespace {

void LoadMenu() { Game::Need().LoadNextScene("BeachMenu"); }

}  // namespace

void TitleGUIManager::Describe(TypeInfo<TitleGUIManager>& type) {
    using T = TitleGUIManager;
    type.Field("tutorialWindow", &T::tutorialWindow).Field("gameStartButton", &T::gameStartButton);
    type.Field("TouchScreen", &T::TouchScreen).Field("PrivacyPolicyGUI", &T::PrivacyPolicyGUI);
    type.Method("TouchGameStart", &T::TouchGameStart).Method("TouchTutorial", &T::TouchTutorial);
    type.Method("OpenTutorial", &T::OpenTutorial).Method("CloseTutorial", &T::CloseTutorial);
}

// Set anew each frame, so this overrides what other code does to TouchScreen while the panel's
// state says otherwise.
void TitleGUIManager::OnFrame() { TouchScreen->SetActive(!PrivacyPolicyGUI->IsActive()); }

void TitleGUIManager::TouchGameStart() {
    // Looked up by name, not through the gameStartButton field that CloseTutorial hides.
    At("GameStartButton").Hide();
    if (Game::Need().IsTutorialPlayed()) {
        LoadMenu();
    } else {
        At("Tutorial").Show();
    }
}

void TitleGUIManager::TouchTutorial() {
    At("Tutorial").Hide();
    AdmobAllManager::Need().ReferenceInstall();
    LoadMenu();
}

void TitleGUIManager::OpenTutorial() { tutorialWindow->Show(); }

void TitleGUIManager::CloseTutorial() {
    tutorialWindow->Hide();
    gameStartButton->Hide();
    LoadMenu();
}

}  // namespace tide
