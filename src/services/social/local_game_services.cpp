/*
 * Keeps scores and achievement progress in memory and shows them on boards spawned from prefabs.
 * Activate has to come before SignIn, and SignIn before a report is accepted. Callbacks are
 * answered before the call returns. The boards list the entries in the order of the service
 * settings and look up the stored results by id.
 */
#include "services/social/local_game_services.h"

#include "core/data/service_settings.h"
#include "core/screen/auto_text_setter.h"
#include "engine/gui/label.h"

namespace tide {
namespace {

void Answer(const GameServices::Callback& done, bool success) {
    if (done) done(success);
}

template <class Entries>
bool HasId(const Entries& entries, std::string_view id) {
    return std::ranges::any_of(entries, [id](const auto& entry) { return entry.id == id; });
}

SceneObject& TitledRow(SceneObject& board, int index, std::string_view title) {
    // A board prefab needs objects named Row0, Row1 and so on, one for each entry in the settings.
    SceneObject& row = board.At(fmt::format("Row{}", index));
    row.At("Title").Need<AutoTextSetter>().SetLoadTextName(title);
    return row;
}

}  // namespace

void LocalGameServices::Describe(TypeInfo<LocalGameServices>& type) {
    type.Method("CloseBoard", &LocalGameServices::CloseBoard);
}

void LocalGameServices::SignIn(Callback done) {
    mIsSignedIn = mIsActive;
    Answer(done, mIsSignedIn);
}

void LocalGameServices::ReportScore(std::string_view leaderboard, std::int64_t score, Callback done) {
    const bool accepted = mIsSignedIn && HasId(ServiceSettings::Load().leaderboards, leaderboard);
    if (accepted) {
        // A first score is stored as it is, even below zero. After that the higher one stays: with
        // 500 stored, a report of 300 changes nothing.
        std::int64_t& best = mBestScores.try_emplace(std::string(leaderboard), score).first->second;
        best = std::max(best, score);
    }
    Answer(done, accepted);
}

void LocalGameServices::ReportProgress(std::string_view achievement, double percent, Callback done) {
    const bool accepted = mIsSignedIn && HasId(ServiceSettings::Load().achievements, achievement);
    if (accepted) {
        double& progress = mProgress[std::string(achievement)];
        // Progress never falls and stops at kComplete: with 40 stored, a report of 30 leaves 40
        // and one of 70 gives 70. The stored value is thus never above the upper bound, which
        // clamp requires.
        progress = std::clamp(percent, progress, kComplete);
    }
    Answer(done, accepted);
}

void LocalGameServices::IncrementAchievement(std::string_view achievement, int steps, Callback done) {
    // An achievement without progress starts from 0, so 5 steps and then 3 make 8 percent.
    ReportProgress(achievement, mProgress[std::string(achievement)] + steps, std::move(done));
}

void LocalGameServices::ShowLeaderboardUI() {
    SceneObject& board = OpenBoard("Services/Leaderboard");
    int index = 0;
    for (const auto& leaderboard : ServiceSettings::Load().leaderboards) {
        SceneObject& row = TitledRow(board, index++, leaderboard.title);
        // A row without a score keeps the text of its prefab.
        if (const auto best = mBestScores.find(leaderboard.id); best != mBestScores.end()) {
            row.At("Score").Need<Label>().SetText(std::to_string(best->second));
        }
    }
}

void LocalGameServices::ShowAchievementsUI() {
    SceneObject& board = OpenBoard("Services/Achievements");
    int index = 0;
    for (const auto& achievement : ServiceSettings::Load().achievements) {
        SceneObject& row = TitledRow(board, index++, achievement.title);
        const bool earned = mProgress[achievement.id] >= kComplete;
        row.At("Earned").SetActive(earned);
        row.At("Locked").SetActive(!earned);
    }
}

SceneObject& LocalGameServices::OpenBoard(std::string_view prefab) {
    // One board at a time: opening the second removes the first.
    CloseBoard();
    mBoard = GetWorld().Spawn(prefab, {.parent = &Owner()});
    return *mBoard;
}

void LocalGameServices::CloseBoard() {
    if (!mBoard) return;
    mBoard->Hide();
    mBoard->Destroy();
}

}  // namespace tide
