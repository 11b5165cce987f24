/*
 * Shows the tutorial and the help, two sets of pages of which one page at a time is visible. The
 * tutorial runs from the talk window through its pages to CloseTutorialWindow, which records it as
 * played and begins the ready animation. Help is opened from the hint selection and returns to it.
 */
#include <span>

#include "core/game/game.h"
#include "core/sound/sound_manager.h"
#include "engine/device/input.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/game_production_manager.h"
#include "stage/hud/hud_paths.h"

namespace tide {
namespace {

// Matches no page index, so TurnTo hides every page, still with the decide sound.
constexpr int kNoPage = -1;

void TurnTo(std::span<const Handle<SceneObject>> pages, int shown) {
    SoundManager::Need().PlaySE("SE_Decide");
    for (int page = 0; page < std::ssize(pages); ++page) pages[page]->SetActive(page == shown);
}

}  // namespace

void BeachGameGUIManager::OpenTutorialWindow0() { OpenTalkTuGUI("talk_tu00"); }

void BeachGameGUIManager::OpenTalkTuGUI(std::string_view text) {
    At("TalkTu").Show();
    ShowText("TalkTu/Canvas/Text", text);
}

void BeachGameGUIManager::CloseTalkTuGUI() {
    At("TalkTu").Hide();
    OpenTutorialWindow();
}

void BeachGameGUIManager::OpenTutorialWindow() {
    At(HudPath::kTutorialSign).Hide();
    At("Main/StartSprite").Hide();
    At("Production/TitleStr").Hide();
    OpenTutorialPage(0);
}

void BeachGameGUIManager::OpenTutorialPage(int page) { TurnTo(tutorialGUI, page); }

void BeachGameGUIManager::CloseTutorialWindow() {
    TurnTo(tutorialGUI, kNoPage);
    At(HudPath::kTutorialSign).Hide();
    touchLeft = touchRight = notDownLeft = notDownRight = multiTouchCehek = true;
    countLeft = countRight = 0;
    SetMainGUIActive(true);
    GetSystem<Input>().SetMultiTouchEnabled(true);
    GameProductionManager::Need().BeginReadyAnimation();

    Game& game = Game::Need();
    game.SetIsFirstDash(true);
    // From here on OnFrame runs the warp and hint checks, and a later OnStart skips the tutorial.
    game.SetIsTutorialPlayed(true);
    game.Save();
}

void BeachGameGUIManager::OpenHelpGUI() {
    selecthintGUI->Hide();
    At(HudPath::kHintButton).Hide();
    SetPlayControlsActive(false);
    OpenHelpPage(0);
}

void BeachGameGUIManager::OpenHelpPage(int page) { TurnTo(helpGUI, page); }

void BeachGameGUIManager::CloseHelpGUI() {
    TurnTo(helpGUI, kNoPage);
    selecthintGUI->Show();
    // The hint selection is open again, so the slots and the pad stay hidden until that closes.
    SetPlayControlsActive(false);
}

}  // namespace tide
