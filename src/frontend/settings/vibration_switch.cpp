/*
 * Flips the game's vibration setting and keeps the button's sprite in step with it. OnEnable
 * decides whether the button appears at all, and OnFrame hides it inside a stage once no demo
 * runs.
 */
#include "frontend/settings/vibration_switch.h"

#include "core/game/game.h"
#include "core/game/vibration.h"
#include "engine/device/device.h"
#include "engine/gui/sprite.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/game_demo_camera.h"

namespace tide {
namespace {

// ShowSetting picks by position: 0 is on, 1 is off.
constexpr std::string_view ButtonName[] = {"button_vibration_on", "button_vibration_off"};
constexpr int kBuzzMilliseconds = 500;

}  // namespace

void VibrationSwitch::Describe(TypeInfo<VibrationSwitch>& type) {
    type.Method("SwitchVibration", &VibrationSwitch::SwitchVibration);
}

void VibrationSwitch::OnEnable() {
    if (!GetSystem<Device>().HasVibrator() || Game::Need().IsNotVibration) return Owner().Hide();
    mButton = Owner().Need<Sprite>();
    ShowSetting();
}

void VibrationSwitch::OnFrame() {
    if (!BeachGameGUIManager::IsCreateAlive()) return;
    const GameDemoCamera* camera = BeachGameGUIManager::Need().DemoCamera();
    // A negative demo type counts as no demo.
    if (!camera || camera->NowDemoType() < 0) Owner().Hide();
}

void VibrationSwitch::SwitchVibration() {
    Game& game = Game::Need();
    game.SetIsVibration(!game.IsVibration());
    ShowSetting();
    // Read after the flip, so the buzz comes only on switching on, as a sample of what was chosen.
    if (game.IsVibration()) HandheldUtil::Instance().Vibrate(kBuzzMilliseconds);
}

void VibrationSwitch::ShowSetting() { mButton->SetSprite(ButtonName[Game::Need().IsVibration() ? 0 : 1]); }

}  // namespace tide
