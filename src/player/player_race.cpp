/*
 * Holds the character's race helpers: an NPC's condition, the check point flags and the timing of
 * vibration. VibrationUpdate announces a slide once and leaves the vibration itself to WaitVibe,
 * which runs after a delay.
 */
#include "core/data/define_table.h"
#include "core/game/game.h"
#include "player/player2.h"

namespace tide {
namespace {

constexpr float kConditionShare = 0.8f;
constexpr float kSlideAnnounced = -1;

}  // namespace

void Player2::SetNPCCondition(float rate) { NPCConditionRate = rate * kConditionShare; }

bool Player2::GetCheckPointFlg(int point) const {
    // A point outside the list counts as not reached.
    return point >= 0 && point < std::ssize(mCheckPointFlg) && mCheckPointFlg[point];
}

void Player2::VibrationUpdate() {
    using enum PlayerState;
    if (Game::Need().DiveMode != Game::diveModeState::Land || (!IsMobile() && mNowState != StartDush)) return;
    const GameSettingParameter& settings = DefineTable::Need().GameParame();
    mVibrationWaitTime = settings.GetMoveTimerRate(runSpeed);

    const bool running = mNowState <= Dush || mNowState == RunningCatch || mNowState >= RunningCatchEnd;
    if (running && IsPlayer() && runSpeed > 0) {
        mVibrationWaitTimer += FrameTime();
        if (mVibrationWaitTimer > mVibrationWaitTime) mVibrationWaitTimer = 0;
    }
    // The value -1 marks a slide whose vibration is already scheduled; without it, each frame of
    // JumpCatch would schedule another. Counting while running moves the timer off the mark.
    if (mNowState == JumpCatch && mVibrationWaitTimer != kSlideAnnounced) {
        CallAfter("WaitVibe", settings.Vibration_SlidingWaitTime());
        mVibrationWaitTimer = kSlideAnnounced;
    }
}

void Player2::WaitVibe() { Game::Need().VibrationActive(DefineTable::Need().GameParame().Vibration_Sliding()); }

}  // namespace tide
