#pragma once

#include <string>

#include "core/game_services.h"
#include "core/singleton.h"

namespace tide {

// The game services of a build without a store: one local player, whose results last for the run and go nowhere.
// It knows the leaderboards and achievements of Data/Services, and refuses reports for any other.
class LocalGameServices : public Persistent<LocalGameServices>, public GameServices {
public:
    static void Describe(TypeInfo<LocalGameServices>& type);

    void Initialise(const Configuration&) override {}
    void Activate() override { mIsActive = true; }
    void SignIn(Callback done) override;
    void SignOut() override { mIsSignedIn = false; }

    void ReportScore(std::string_view leaderboard, std::int64_t score, Callback done) override;
    void ReportProgress(std::string_view achievement, double percent, Callback done) override;
    // A step counts as one percent.
    void IncrementAchievement(std::string_view achievement, int steps, Callback done) override;

    void ShowLeaderboardUI() override;
    void ShowAchievementsUI() override;

private:
    SceneObject& OpenBoard(std::string_view prefab);
    void CloseBoard();

    bool mIsActive = false;
    bool mIsSignedIn = false;
    StringMap<std::int64_t> mBestScores;
    StringMap<double> mProgress;
    Handle<SceneObject> mBoard;
};

}  // namespace tide
