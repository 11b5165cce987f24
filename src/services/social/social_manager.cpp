/*
 * Passes the game's logins, scores and achievements on to whichever GameServices is found, and
 * drops them while there is none or no login has succeeded. LogIn and LogOut keep the flag that
 * the other calls check through SignedInServices; reports go through ReportingServices, which also
 * refuses them in the editor. A separate component signs in when it starts.
 */
#include "services/social/social_manager.h"

#include "core/game_services.h"
#include "engine/device/device.h"

namespace tide {
namespace {

// The callback keeps the pointer and not a copy of the text, so pass a string literal or something
// else that outlives the answer.
GameServices::Callback LogOutcome(const char* what) {
    return [what](bool success) { Log::Info("{} report {}.", success ? "success" : "failed", what); };
}

}  // namespace

void AchievementInfo::Describe(TypeInfo<AchievementInfo>& type) {
    type.Field("name", &AchievementInfo::Name)
        .Field("id", &AchievementInfo::id)
        .Field("id_Android", &AchievementInfo::id_Android)
        .Field("num", &AchievementInfo::Num);
}

const std::string& AchievementInfo::ID() const {
    // Every platform but Android uses the plain id.
    return World::Current().GetSystem<Device>().GetPlatform() == Platform::Android ? id_Android : id;
}

void SocialManager::Describe(TypeInfo<SocialManager>& type) {
    type.Field("achievements", &SocialManager::achievements);
    type.Method("LogIn", &SocialManager::LogIn)
        .Method("LogOut", &SocialManager::LogOut)
        .Method("ReportAchievement", [](SocialManager& self, const std::string& name) { self.ReportAchievement(name); })
        .Method("ShowLeaderboardUI", &SocialManager::ShowLeaderboardUI)
        .Method("ShowAchievementsUI", &SocialManager::ShowAchievementsUI);
}

void SocialManager::LogIn() {
    // Cleared until the answer arrives, so that reports and boards are refused while a new login
    // is under way or after it fails.
    mAuthenticated = false;
    GameServices* services = GameServices::Find();
    if (!services) return OnAuthentication(false);
    // Comes first because LocalGameServices refuses a sign-in before it is active.
    services->Activate();
    services->SignIn([self = Handle<SocialManager>(this)](bool success) { self->OnAuthentication(success); });
}

void SocialManager::OnAuthentication(bool success) {
    if (success) mAuthenticated = true;
    Log::Info("{}", success ? "complete login to social." : "failed login.");
}

void SocialManager::LogOut() {
    if (GameServices* services = GameServices::Find()) services->SignOut();
    mAuthenticated = false;
    Log::Info("ログアウトボタンがタッチされました。");
}

void SocialManager::ReportScore(std::string_view leaderboardID, std::int64_t score) {
    if (GameServices* services = ReportingServices()) services->ReportScore(leaderboardID, score, LogOutcome("score"));
}

void SocialManager::ReportAchievement(std::string_view name, float num) {
    GameServices* services = ReportingServices();
    if (!services || num == 0) return;
    for (const AchievementInfo& entry : achievements) {
        // The search goes on after a match, so entries that share a name are all reported. An
        // entry without an id for this platform is passed over.
        if (entry.Name != name || entry.ID().empty()) continue;
        // A goal of 1 is completed outright. For other goals num counts as steps and loses its
        // fraction: 2.7 adds 2.
        if (entry.Num == 1 && num >= 1) {
            services->ReportProgress(entry.ID(), GameServices::kComplete, LogOutcome("progress"));
        } else {
            services->IncrementAchievement(entry.ID(), int(num), LogOutcome("progress"));
        }
    }
}

void SocialManager::ShowLeaderboardUI() {
    if (GameServices* services = SignedInServices()) services->ShowLeaderboardUI();
}

void SocialManager::ShowAchievementsUI() {
    if (GameServices* services = SignedInServices()) services->ShowAchievementsUI();
}

GameServices* SocialManager::SignedInServices() const { return mAuthenticated ? GameServices::Find() : nullptr; }

// Boards can still be opened in the editor, since they ask SignedInServices directly.
GameServices* SocialManager::ReportingServices() const {
    return GetSystem<Device>().IsEditor() ? nullptr : SignedInServices();
}

void GooglePlayGameManager::OnStart() {
    GameServices* services = GameServices::Find();
    if (!services) return;
    services->Initialise({.requiresSocialProfile = false, .debugLog = true});
    services->Activate();
    // The outcome is just logged. It does not set SocialManager's flag, so reports there still
    // wait for a LogIn of its own.
    services->SignIn(
        [](bool success) { Log::Info("{}", success ? "Success!" : "The sign-in to game services failed."); });
}

}  // namespace tide
