/*
 * Takes the character from shore to sea bed and back, and runs the air in between. On land
 * DiveCheck waits for the player's dive state and calls ToDiveMode; under water it drains mAir,
 * draws it with DiveMeter and calls BeginAscent once the air is gone or ascendFlg is set.
 * ToDiveMode and ToLandMode save, change Game's DiveMode and load the next scene.
 */
#include <fmt/core.h>

#include "core/game/game.h"
#include "engine/gui/screen_camera.h"
#include "engine/physics/body.h"
#include "player/player2.h"
#include "stage/area_info.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/hud/hud_paths.h"

namespace tide {
namespace {

using DiveMode = Game::diveModeState;
using DiveState = Player2::diveState;

// The last area has two sea beds: the harbour's round the boat, and the open sea's.
constexpr int kHarbourStage = 9;
constexpr float kHarbourRadius = 20;
constexpr int kHarbourScene = 17, kOpenSeaScene = 16;

}  // namespace

void BeachGameGUIManager::DiveCheck() {
    Player2& player = Player();
    const Game& game = Game::Need();
    if (game.DiveMode == DiveMode::Land && player.DiveState() == DiveState::ToUnderWater) {
        // Moving the state on keeps this branch from running again next frame.
        player.SetDiveState(DiveState::ToUnderWater2);
        player.SetRetryState(Player2::retryState::ToDive);
        ToDiveMode();
    }
    if (game.DiveMode != DiveMode::UnderWater) return;

    // Air stands still while either flag is set. BeginAscent sets HintFlg, so the drain also ends
    // there.
    if (!HintFlg && !WarpFlg) mAir.Drain(FrameTime());
    if (mainGUI->IsActiveSelf()) DiveMeter(mAir.Level());
    if (mAir.IsEmpty() || ascendFlg) BeginAscent();
}

void BeachGameGUIManager::ToDiveMode() {
    Game& game = Game::Need();
    std::string scene(AreaOf(game.StageNo).underWaterScene);
    if (scene.empty()) return;

    const SceneObject& character = Player().Owner();
    if (game.StageNo == kHarbourStage) {
        // At a distance of 19 the scene is Standard17; at exactly 20 it is already Standard16.
        const float fromBoat = glm::distance(character.Position(), At("/BeachMap09/Gimic14/boat").Position());
        game.DiveSceneNo = fromBoat < kHarbourRadius ? kHarbourScene : kOpenSeaScene;
        scene = fmt::format("Standard{}", game.DiveSceneNo);
    }
    game.IsGame = false;
    // Save runs before DiveMode and the return place are changed, so it still sees the old values.
    game.Save();
    game.DiveMode = DiveMode::ToUnderWater;
    game.RetrunPos = character.LocalPosition();
    game.RetrunVec = character.LocalEuler().y;
    game.LoadNextSceneFlagAds(scene, true, false);
}

void BeachGameGUIManager::DiveMeter(float GaugeSize) {
    SceneObject& tank = At("Main/Tank");
    tank.Show();
    At("Main/BackButton").SetActive(!ascendFlg);

    const ScreenCamera& camera = At("/GUICamera").Need<ScreenCamera>();
    const float screenShare = camera.TargetResolution().x / camera.NativeResolution().x;
    SceneObject& gauge = tank.At("Gauge");
    const Vec3 position = gauge.LocalPosition(), scale = gauge.LocalScale();
    gauge.SetLocalPosition({tank.At("Min").LocalPosition().x, position.y, position.z});
    // Only the width shows the level. With a target 960 wide on a native 1920, a level of 0.4
    // gives 0.5 * 0.4 = 0.2.
    gauge.SetLocalScale({screenShare * std::max(GaugeSize, 0.0f), scale.y, scale.z});
}

void BeachGameGUIManager::BeginAscent() {
    ascendFlg = true;
    // DiveCheck calls this on every frame once the air is gone; this test lets the steps below run
    // only once.
    if (Player().DiveState() == DiveState::ToLand) return;
    Player().SetDiveState(DiveState::ToLand);
    // The flag also stops GyroUpdate from turning the character during the ascent.
    HintFlg = true;
    At("ZeroTank").Show();
    At("Main/BackButton").Hide();
    At(HudPath::kPad).Hide();
    At(HudPath::kActionButton).Hide();
}

void BeachGameGUIManager::ToLandMode() {
    Game& game = Game::Need();
    const std::string_view scene = AreaOf(game.StageNo).landScene;
    if (scene.empty()) {  // A sea bed entered from a course page has no shore above it.
        ToMenu();
        return;
    }
    game.IsGame = false;
    game.Save();
    game.DiveMode = DiveMode::ToLand;
    // Without gravity the character is not pulled down while the shore is being loaded.
    Player().Owner().Need<Body>().SetGravity(false);
    game.LoadNextSceneFlagAds(scene, true, true);
}

}  // namespace tide
