#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"

namespace tide {

class GameServices;

struct AchievementInfo {
    static void Describe(TypeInfo<AchievementInfo>& type);
    // The identifier on this platform.
    const std::string& ID() const;

    std::string Name;
    std::string id, id_Android;
    float Num = 1;  // 1 if it unlocks at once; anything else if it is reached in steps.
};

// Game services for scene buttons. Until LogIn has succeeded, the reports and the boards do nothing.
class SocialManager : public Singleton<SocialManager> {
public:
    static void Describe(TypeInfo<SocialManager>& type);
    void OnCreate() override { KeepFirstInstance(); }

    bool Authenticated() const { return mAuthenticated; }
    void LogIn();
    void OnAuthentication(bool success);
    void LogOut();

    void ReportScore(std::string_view leaderboardID, std::int64_t score);
    // Every entry of that name is unlocked, or moved on by `num` whole steps.
    void ReportAchievement(std::string_view name, float num = 1);
    void ShowLeaderboardUI();
    void ShowAchievementsUI();

private:
    // Null unless signed in.
    GameServices* SignedInServices() const;
    // Null in the editor too.
    GameServices* ReportingServices() const;

    std::vector<AchievementInfo> achievements;
    bool mAuthenticated = false;
};

// Signs the player in when it starts.
class GooglePlayGameManager : public Component {
public:
    void OnStart() override;
};

}  // namespace tide
