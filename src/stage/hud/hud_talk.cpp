/*
 * Opens and closes the talk windows, hiding the main GUI and the pad while one is up.
 */
#include "core/game/game.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/hud/hud_paths.h"

namespace tide {

// The stage runs on behind a talk window; only the character stands still.
void BeachGameGUIManager::OpenTalkWindow(std::string_view window, std::string_view text) {
    At(window).Show();
    ShowText(std::string(window) + "/Canvas/Text", text);
    SetMainGUIActive(false);
    At(HudPath::kPad).Hide();
}

void BeachGameGUIManager::OpenTalkGUI(std::string_view text) {
    OpenTalkWindow("Talk00", text);
    // The selection of hints belongs to the shore, so its button is taken off the window in the
    // other dive modes.
    if (Game::Need().DiveMode != Game::diveModeState::Land) At("Talk00/HintButton").Hide();
}

void BeachGameGUIManager::OpenTalk00GUI() { OpenTalkGUI("talk_00"); }

void BeachGameGUIManager::OpenTalk01GUI() { OpenTalkGUI("talk_01"); }

void BeachGameGUIManager::OpenTalkEndGUI(std::string_view text) { OpenTalkWindow("TalkEnd", text); }

void BeachGameGUIManager::CloseTalk00GUI() {
    At("Talk00").Hide();
    SetMainGUIActive(true);
    At(HudPath::kPad).Show();
    At(HudPath::kActionButton).SetLocalScale(Vec3(1));
}

void BeachGameGUIManager::OpenHintFromTalk() {
    // Must come first: closing the talk brings the pad back, and the selection then hides it along
    // with the slots.
    CloseTalk00GUI();
    OpenSelectHintGUI();
}

}  // namespace tide
