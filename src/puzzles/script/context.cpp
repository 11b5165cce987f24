/*
 * Carries out what puzzle scripts ask for by passing it to the HUD, its cameras and the store. A
 * Context holds only references, so it is cheap to make for each call, and what a script writes to
 * `work` stays in the HUD after it.
 */
#include "puzzles/script/context.h"

#include "engine/animation/animator.h"
#include "player/character_model_manager.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/game_demo_camera.h"

namespace tide::puzzles {

Context::Context(BeachGameGUIManager& hud)
    : world(hud.GetWorld()), game(Game::Need()), player(hud.Player()), work(hud.mPuzzleWork), mHud(hud) {}

void Context::Give(int item) { mHud.CheckItemSet(item); }

void Context::Spend(int item) {
    // A selected item is removed by its slot, any other by its item number.
    if (SelectedItem() == item) {
        mHud.CheckItemRemove(game.touchItemNumber);
    } else {
        Discard(item);
    }
}

void Context::Discard(int item) { mHud.CheckItemRemove2(item); }

bool Context::RefuseIfInventoryFull() { return mHud.RefuseIfInventoryFull(); }

void Context::Talk(std::string_view text) { mHud.OpenTalkGUI(text); }

void Context::TalkAtEnd(std::string_view text) { mHud.OpenTalkEndGUI(text); }

void Context::OpenItemWindow(int item, std::string_view text) {
    if (!text.empty()) mHud.ItemTalkWindowOpen(text);
    mHud.ItemWindowOpen(item);
}

// A repeated call while the scene is pending changes nothing, so its delay does not start again.
void Context::StartScene(std::string_view method, float delay) {
    // A puzzle that is judged in every frame stays solved until its scene has recorded that.
    if (mHud.IsCallPending(method)) return;
    work.calledScene = method;
    mHud.PlayerCameraOff_DemoSet(method, delay);
}

void Context::CallAfter(std::string_view method, float delay) { mHud.CallAfter(method, delay); }

void Context::CutToCamera(std::string_view state) {
    SceneObject& camera = mHud.demoCamera->Owner();
    camera.Show();
    SetFollowCameraActive(false);
    camera.Need<Animator>().Play(state);
}

void Context::SetFollowCameraActive(bool active) {
    mHud.charaManager->SetCameraActive(Player2::PLAYER_INDEX, "PlayerGameCamera", active);
}

SceneObject& Context::FallCamera() const { return *mHud.FallCameraObject; }

void Context::ReleaseCharacter() { mHud.WarpFlg = false; }

// Undoes CutToCamera: the follow camera is switched on before the demo camera is hidden. It also
// frees the character, so a scene that ends here needs no ReleaseCharacter.
void Context::ReturnCamera() {
    SetFollowCameraActive(true);
    mHud.demoCamera->Owner().Hide();
    ReleaseCharacter();
}

void Context::DropActionButton() { mHud.ButtonOffTimer = 0; }

}  // namespace tide::puzzles
