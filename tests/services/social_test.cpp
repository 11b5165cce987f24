/*
 * Tests how sign-in, scores and achievements pass from the game to a platform's services. The
 * first two tests put a spy in place of the services and compare the calls it noted, in order. The
 * last one starts the usual managers and reads the local leaderboard and achievement rows after a
 * few race results. Reports count only between a successful LogIn and LogOut of the SocialManager.
 */
#include "core/game_services.h"
#include "engine/gui/label.h"
#include "services/social/social_manager.h"
#include "support/managers_test.h"

namespace tide {
namespace {

using testing::ElementsAre;

// Services that note what they are asked.
class ServicesSpy : public Component, public GameServices {
public:
    // Makes `signsIn` a field that scene text can set, which is how StartWithSpy chooses between
    // success and failure.
    static void Describe(TypeInfo<ServicesSpy>& type) { type.Field("signsIn", &ServicesSpy::signsIn); }
    void Initialise(const Configuration&) override {}
    void Activate() override {}
    // Answers within the call, so the result of a LogIn is known as soon as it returns.
    void SignIn(Callback done) override { done(signsIn); }
    void SignOut() override {}
    void ReportScore(std::string_view id, std::int64_t score, Callback) override { Note(id, "scores", score); }
    void ReportProgress(std::string_view id, double percent, Callback) override { Note(id, "at", int(percent)); }
    void IncrementAchievement(std::string_view id, int steps, Callback) override { Note(id, "by", steps); }
    void ShowLeaderboardUI() override { asked.push_back("board"); }
    void ShowAchievementsUI() override { asked.push_back("board"); }

    bool signsIn = true;
    std::vector<std::string> asked;

private:
    // Writes one line for each call, such as "once at 100" for progress or "stepped by 3" for
    // steps. The verb tells which of the calls it was.
    void Note(std::string_view id, std::string_view verb, std::int64_t value) {
        asked.push_back(fmt::format("{} {} {}", id, verb, value));
    }
};

// Gives the game a rank that the test can change between two updates.
class RegistrySpy : public Component, public CharacterRegistryLink {
public:
    int PlayerFlagCatchRank() const override { return rank; }
    int rank = 0;
};

class SocialTest : public ManagersTest {
protected:
    // The spy's type has to be registered before the scene text that names it is loaded. The step
    // afterwards lets the new components start.
    ServicesSpy& StartWithSpy(bool signsIn) {
        GetWorld().Components().Add<ServicesSpy>();
        // "shell" has three entries: a plain one, one that counts in steps, and one with only an
        // Android id, which the tests expect to stay silent. "crab" is there to show that other
        // names are left alone.
        LoadObjects(
            fmt::format("- {{name: Services, ServicesSpy: {{signsIn: {}}}, GooglePlayGameManager: {{}}}}", signsIn) +
            R"(
- name: Social
  SocialManager:
    achievements:
      - {name: shell, id: once}
      - {name: shell, id: stepped, num: 10}
      - {name: shell, id_Android: elsewhere}
      - {name: crab, id: other}
)");
        Step();
        return At("Services").Need<ServicesSpy>();
    }
};

TEST_F(SocialTest, AFailedSignInIsNoSuccessAndNothingIsReported) {
    const ServicesSpy& spy = StartWithSpy(false);
    SocialManager& social = SocialManager::Need();
    social.LogIn();
    // All three requests follow a failed login, so the spy must have noted none of them.
    social.ReportScore("board", 5), social.ReportAchievement("shell"), social.ShowLeaderboardUI();
    EXPECT_EQ(CountLogged("Success!"), 0);
    EXPECT_EQ(CountLogged("failed login."), 1);
    EXPECT_THAT(spy.asked, testing::IsEmpty());
}

TEST_F(SocialTest, EveryMatchingAchievementIsUnlockedOrStepped) {
    const ServicesSpy& spy = StartWithSpy(true);
    EXPECT_EQ(CountLogged("Success!"), 1);
    SocialManager& social = SocialManager::Need();
    // The services have already signed in once at the start, as the log shows, but the
    // SocialManager does not count as authenticated until its own LogIn.
    EXPECT_FALSE(social.Authenticated());
    social.LogIn();
    // The message carries only the name, with no number. It must reach both usable entries: 100
    // percent for the plain one and one step for the other.
    social.Owner().Send("ReportAchievement", std::string("shell"));
    // Fractions are cut and not rounded: 3.7 arrives as 3 steps. The report for "crab" comes after
    // LogOut and so leaves no line in the list.
    for (float num : {0.0f, 0.5f, 3.7f}) social.ReportAchievement("shell", num);
    social.LogOut();
    social.ReportAchievement("crab");
    EXPECT_THAT(spy.asked,
                ElementsAre("once at 100", "stepped by 1", "once by 0", "stepped by 0", "once at 100", "stepped by 3"));
}

TEST_F(SocialTest, RaceResultsReachTheLocalBoards) {
    Start();
    Game& game = Game::Need();
    RegistrySpy& registry = At("Hud").Add<RegistrySpy>();
    game.StageNo = 9;
    game.SetStageClearFlg(Mission::CupType::Standard, 9);
    game.UpdateStar();
    game.UpdateAchievement();
    // In the flag hunt the stars are updated with rank 0 and again with rank 1, so the score read
    // below rests on both updates.
    game.SelectCupType = Mission::CupType::FlagHunt;
    game.UpdateStar();
    registry.rank = 1;
    game.UpdateStar();
    EXPECT_EQ(game.GetStarStandard(), 2);

    SceneObject& services = At("Managers/GameServices");
    GameServices::Find()->ShowLeaderboardUI();
    Step();
    EXPECT_EQ(services.At("Leaderboard/Row0/Score").Need<Label>().Text(), "10001");
    EXPECT_EQ(services.At("Leaderboard/Row1/Score").Need<Label>().Text(), "0");
    Tap("Managers/GameServices/Leaderboard/Close");
    // Closing removes the board's objects instead of hiding them, so the achievements open on an
    // empty parent.
    EXPECT_EQ(services.ChildCount(), 0);

    GameServices::Find()->ShowAchievementsUI();
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(services.At(fmt::format("Achievements/Row{}/Earned", row)).IsActive(), row == 1) << row;
    }
}

}  // namespace
}  // namespace tide
