/*
 * Turns the pad's deflection into running and turning. GyroUpdate runs WalkUpdate first, which
 * latches a forward push and has BuildUpDrive adjust the drive, acceleRight; it then turns the
 * character through AnalogAngleMath and hands the drive to Run. While notDownRight is set the
 * drive is kept, and once SetNotDownTimeRight clears it GyroUpdate lets the drive run down.
 */
#include "core/input/control_manager.h"
#include "player/character_model_manager.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/game_production_manager.h"
#include "stage/hud/run_drive.h"

namespace tide {
namespace {

using State = Player2::PlayerState;

constexpr float kPushHoldSeconds = 0.05f;
// Not scaled by FrameTime: 60 frames in the air cost 0.06.
constexpr float kLossInJump = 0.001f;  // Of the drive, each frame.
constexpr float kLossInStumble = 0.015f;
constexpr float kFirstStrokesSeconds = 1;
constexpr float kMostDriveAgainstStone = 0.8f;
constexpr float kTurnShareAgainstStone = 0.25f;
// Deflections of the pad.
constexpr float kCameraReturnsAbove = -0.1f;
constexpr float kWalksBackBelow = -0.2f;

bool IsClimbing(const Player2& player) {
    return player.ClimbState() == Player2::climbState::Climb || player.ClimbState() == Player2::climbState::ToRun;
}

bool IsPushing(const Player2& player) { return player.PushTimer() >= 1; }

}  // namespace

void BeachGameGUIManager::GyroUpdate() {
    if (!GuiOffFlg) {
        // Clearing the drive as well as stopping the run means no old speed is left when the HUD
        // comes back.
        acceleRight = 0;
        charaManager->Run(Player2::PLAYER_INDEX, 0);
        return;
    }
    // During a false start Run is not called at all, and the drive keeps its value.
    if (GameProductionManager::Need().FlyingFlg()) return;

    WalkUpdate();
    Player2& player = Player();
    if (player.NowState() >= State::Dush) {
        if (!HintFlg && !WarpFlg) {
            charaManager->AddAngle(Player2::PLAYER_INDEX, AnalogAngleMath() * angleCoefficient * FrameTime());
        }
        if (acceleRight > 0 && notDownRight) {
            player.SetTurnSpeedDownRate(RunDrive::SpeedInTurn(controlManager->WidthPercentage()));
        } else {
            // With speedDownDefault at 0.5, a rate of 1 and a frame of 0.02 s, the drive loses
            // 0.02; it stops at 0.
            acceleRight = std::max(acceleRight - speedDownDefault * player.RunSpeedDownRate() * FrameTime() * 2, 0.0f);
        }
    }
    charaManager->Run(Player2::PLAYER_INDEX, acceleRight);
}

void BeachGameGUIManager::WalkUpdate() {
    const float push = accelePercentag = controlManager->HighPercentage();
    Player2& player = Player();
    // Relies on the order of PlayerState: every state from Dush to Jump counts as drivable.
    const bool canBeDriven = player.NowState() >= State::Dush && player.NowState() <= State::Jump;
    if (!canBeDriven || player.DownState() != Player2::downState::Run) return;

    if (push > 0) {
        LatchForwardPush();
        BuildUpDrive(push);
    }
    if (push > kCameraReturnsAbove) player.SetPlayerCamAngleTrg(true);
    // Walking back has to wait until the drive has run down to 0. At a push of -0.15 neither this
    // nor the camera's return applies.
    player.SetBackWalk(push < kWalksBackBelow && acceleRight == 0);
    if (!player.BackWalk()) player.SetBackTimer(0);
}

void BeachGameGUIManager::LatchForwardPush() {
    // The earlier wait must be stopped, or it would clear the latch too soon; the hold time counts
    // from the latest pushed frame.
    if (notDownRight) StopRoutine("SetNotDownTimeRight");
    touchRight = notDownRight = true;
    StartRoutine("SetNotDownTimeRight");
    countLeft = 0;
    ++countRight;
}

Routine BeachGameGUIManager::SetNotDownTimeRight() {
    co_await Seconds(kPushHoldSeconds);
    notDownRight = false;
    countRight = 0;
}

// The drive climbs towards the deflection; easing off the pad does not lower it, only letting go does.
void BeachGameGUIManager::BuildUpDrive(float push) {
    const Player2& player = Player();
    if (player.NowState() == State::Jump) {
        acceleRight -= kLossInJump;
    } else if (player.StumbleFlag()) {
        acceleRight -= kLossInStumble;
    } else if (push > acceleRight) {
        const bool firstStrokes =
            player.NowState() == State::Swim && player.SwimTreadWaterTimer() < kFirstStrokesSeconds;
        const float step = firstStrokes ? RunDrive::kSlowestStep : RunDrive::Step(acceleRight);
        // A step may carry the drive a little past the push; it then stays there, since the next
        // frame no longer finds push above it.
        acceleRight += step * acceleDefault * player.RunAcceleRate();
        if (IsPushing(player)) acceleRight = std::min(acceleRight, kMostDriveAgainstStone);
        if (IsClimbing(player)) acceleRight = 0;
    }
    // The losses above can pass below zero: 0.0005 less 0.001 becomes 0 here.
    acceleRight = Clamp01(acceleRight);
}

float BeachGameGUIManager::AnalogAngleMath() const {
    const Player2& player = Player();
    if (IsClimbing(player)) return 0;
    float sideways = controlManager->WidthPercentage();
    // Against stone a deflection of 0.4 steers like 0.1.
    if (IsPushing(player)) sideways *= kTurnShareAgainstStone;
    if (!player.playerCamAngle()) sideways = -sideways;  // Seen from the front, left and right change places.
    return RunDrive::TurnRate(sideways, acceleRight);
}

}  // namespace tide
