/*
 * Handles the right button's presses during a race, along with the course-out sign and the
 * animated instruction sign. What a press does depends on the state of GameProductionManager, the
 * game and the player, tested in that order.
 */
#include "engine/gui/sprite.h"
#include "player/character_model_manager.h"
#include "stage/beach_game_base.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/game_production_manager.h"

namespace tide {
namespace {

constexpr float kGetUpSpeedPerPress = 0.1f;
constexpr float kLeftHoldSeconds = 1;
constexpr float kCourseOutSeconds = 1;

constexpr std::pair<std::string_view, float> kInstructionFrames[] = {
    // With the seconds that each is shown.
    {"sousa_okiagari_00", 0.7f},
    {"sousa_okiagari_01", 0.5f},
    {"sousa_okiagari_02", 0.5f},
};

}  // namespace

void BeachGameGUIManager::DushButtonTouchBeginRight() {
    GameProductionManager& productions = GameProductionManager::Need();
    if (productions.FlyingFlg()) return;
    // A press while this flag is up counts as a false start and adds no speed.
    if (productions.ReadyTimeFlg()) {
        productions.FlyingStart();
        return;
    }

    const Player2& player = Player();
    const bool isUnderWay = BeachGameBase::Need().NowGameState() == BeachGameBase::GameState::GameMain;
    if (!isUnderWay || player.NowState() == Player2::PlayerState::Standby) return;
    if (player.NowState() == Player2::PlayerState::StartDush) {
        // While the player is in StartDush, a press quickens the animation instead of the run.
        charaManager->AddAnimtorSpeed(Player2::PLAYER_INDEX, kGetUpSpeedPerPress);
    } else if (!player.StumbleFlag()) {
        LatchForwardPush();
        acceleRight = std::min(acceleRight + acceleDefault * player.RunAcceleRate(), 1.0f);
    }
}

void BeachGameGUIManager::DushButtonTouchEndedRight() { touchRight = false; }

Routine BeachGameGUIManager::SetNotDownTimeLeft() {
    co_await Seconds(kLeftHoldSeconds);
    notDownLeft = false;
    countLeft = 0;
}

void BeachGameGUIManager::SetCourseOutSpriteActive(bool active) {
    // For one second after the sign is shown, requests to show or hide it are both dropped.
    // CourseOutActiveTime only lifts that block; hiding the sign takes another call with false.
    if (courseOutActiveFlg) return;
    if (active) StartRoutine("CourseOutActiveTime");
    courseOutSprite->Owner().SetActive(active);
}

Routine BeachGameGUIManager::CourseOutActiveTime() {
    courseOutActiveFlg = true;
    co_await Seconds(kCourseOutSeconds);
    courseOutActiveFlg = false;
}

Routine BeachGameGUIManager::StartSpriteAnim() {
    const Handle<SceneObject> sign = mainGUI->At("StartSprite");
    std::size_t frame = 0;
    do {
        // The index wraps after three pictures, so a cycle lasts 0.7 + 0.5 + 0.5 = 1.7 seconds.
        // The sign's activity is tested after each wait, so hiding it ends the routine when the
        // current picture's time is up.
        const auto [sprite, seconds] = kInstructionFrames[frame++ % std::size(kInstructionFrames)];
        sign->Need<Sprite>().SetSprite(sprite);
        co_await Seconds(seconds);
    } while (sign->IsActiveSelf());
}

void BeachGameGUIManager::PlayerCameraOff_DemoSet(std::string_view demoname, float waittime) {
    WarpFlg = true;
    CallAfter(demoname, waittime);
}

}  // namespace tide
