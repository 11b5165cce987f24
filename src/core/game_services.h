#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace tide {

// The platform's game services: sign-in, leaderboards and achievements. One component among the persistent managers
// implements it, and a phone build puts its store's own in that place.
class GameServices {
public:
    // Told whether the request succeeded, on the main thread. It may be empty.
    using Callback = std::function<void(bool success)>;

    struct Configuration {
        bool requiresSocialProfile = false;
        bool debugLog = false;
    };

    static constexpr double kComplete = 100;  // An achievement's progress, in percent.

    // Null in a scene without the persistent managers.
    static GameServices* Find();

    virtual void Initialise(const Configuration& configuration) = 0;
    virtual void Activate() = 0;
    virtual void SignIn(Callback done) = 0;
    virtual void SignOut() = 0;

    virtual void ReportScore(std::string_view leaderboard, std::int64_t score, Callback done) = 0;
    virtual void ReportProgress(std::string_view achievement, double percent, Callback done) = 0;
    virtual void IncrementAchievement(std::string_view achievement, int steps, Callback done) = 0;

    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementsUI() = 0;

protected:
    ~GameServices() = default;
};

}  // namespace tide
