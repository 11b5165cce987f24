/*
 * Grants video rewards, counts stars, and passes scores and achievements to the game services if
 * the scene has them. A score is worked out afresh from the save records for each report, and
 * nothing remembers what was sent before. The remaining methods drive the vibrator or forward to
 * Common.
 */
#include "core/common.h"
#include "core/data/service_settings.h"
#include "core/game/game.h"
#include "core/game/vibration.h"
#include "core/game_services.h"
#include "core/links.h"
#include "engine/device/device.h"

namespace tide {
namespace {

constexpr int kScorePerStage = 1000;

// The number, from 1, of the last cleared stage among the first `count`; 0 if there is none.
int HighestCleared(const SaveData::StageFlags& stages, int count) {
    while (count > 0 && !stages[count - 1].IsClear) --count;
    // Gaps do not matter: with stages 1, 2 and 5 cleared out of 16, the count steps down from 16
    // and stops at 5. `count` must not exceed the size of `stages`.
    return count;
}

}  // namespace

void Game::GetAdReward() {
    // Recorded for whatever kind was shown; Hint and Skip also raise a flag of their own.
    RewardSuccessID = RewardShowID;
    if (RewardShowID == rewardShowID::Hint) HintOpenReward = true;
    if (RewardShowID == rewardShowID::Skip) SkipOpenReward = true;
}

void Game::CancelAdReward() {
    if (RewardShowID != rewardShowID::Hint && RewardShowID != rewardShowID::Skip) return;
    if (auto* hud = GetWorld().FindByType<StageHudLink>()) hud->ConfirmHintNo();
}

void Game::UpdateStar() {
    const auto* registry = GetWorld().FindByType<CharacterRegistryLink>();
    // Without a registry, or at any rank but 0, neither the save nor the score is touched.
    if (!registry || registry->PlayerFlagCatchRank() != 0) return;
    SetStarStandard(1);
    Save();
    ReportScore();
}

void Game::UpdateAchievement() {
    ReportScore();
    GameServices* services = GameServices::Find();
    if (!services) return;
    for (const auto& achievement : ServiceSettings::Load().achievements) {
        // Goes by the cup and stage selected at this moment, so call it before either changes.
        // Several entries may match, and each is reported.
        if (achievement.cup != SelectCupType || achievement.stage != StageNo) continue;
        services->ReportProgress(achievement.id, GameServices::kComplete, {});
    }
}

void Game::ReportScore() {
    GameServices* services = GameServices::Find();
    if (!services) return;
    const bool isHunt = SelectCupType == Mission::CupType::FlagHunt;
    const int cleared = isHunt ? HighestCleared(saveData.flagHuntStageData, MissionFlagHuntNum)
                               : HighestCleared(saveData.standardStageData, MissionStandardNum);
    // With 12 stars and stage 5 as the highest cleared, the score is 12 + 1000 * 5 = 5012.
    const int score = (isHunt ? GetStarHunt() : GetStarStandard()) + kScorePerStage * cleared;
    for (const auto& board : ServiceSettings::Load().leaderboards) {
        // Compares only whether it is a hunt, so a board of any cup but FlagHunt takes the other
        // score.
        if ((board.cup == Mission::CupType::FlagHunt) == isHunt) services->ReportScore(board.id, score, {});
    }
}

// IsNotVibration silences the device without changing the player's saved setting.
bool Game::IsVibrationActive() const { return GetSystem<Device>().HasVibrator() && IsVibration() && !IsNotVibration; }

// A device without a vibrator is logged as an error, while vibration that is switched off is
// passed over silently.
void Game::VibrationActive(std::int64_t msec) {
    if (!GetSystem<Device>().HasVibrator()) return Log::Error("対象の機種は対応しておりません");
    if (IsVibrationActive()) HandheldUtil::Instance().Vibrate(msec);
}

Vec3 Game::GetTouchPosition() { return Common::GetTouchPosition(); }

float Game::AxisAngleOnAxisPlane(Vec3 origin, Vec3 fromDirection, Vec3 toDirection, Vec3 axis) {
    return Common::AxisAngleOnAxisPlane(origin, fromDirection, toDirection, axis);
}

std::string Game::GetDocumentPath() { return Common::GetDocumentPath(); }

}  // namespace tide
