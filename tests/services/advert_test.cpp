/*
 * Tests the video adverts that earn a reward and the banner and interstitial that are set up
 * beside them. A test asks for a reward through Game and the reward manager, lets time pass on the
 * card or closes it, and then reads the result from Game, the HUD's count of cancels and the
 * listener volume. Other tests cover a scene switch during a video and a start without a
 * connection.
 */
#include "engine/audio/audio_system.h"
#include "engine/gui/label.h"
#include "services/adverts/admob_all_manager.h"
#include "services/adverts/admob_reward_manager.h"
#include "support/managers_test.h"

namespace tide {
namespace {

using Reward = Game::rewardShowID;

constexpr std::string_view kCard = "Managers/AdvertProvider/Interlude";

class AdvertTest : public ManagersTest {
protected:
    void ShowVideo(Reward reward) {
        Game::Need().RewardShowID = reward;
        AdmobRewardManager::Need().Show();
    }
    float ListenerVolume() { return GetWorld().GetSystem<AudioSystem>().ListenerVolume(); }
};

TEST_F(AdvertTest, AVideoRewardsOnlyIfItIsWatchedOut) {
    // Each reward is tried once watched to the end and once closed early. Closing counts as a
    // cancel for Hint and Skip but not for Training, and only Hint and Skip open a flag when
    // watched.
    const struct {
        Reward reward;
        bool watchedOut, hint, skip;
        int cancels;
    } cases[] = {
        {Reward::Hint, true, true, false, 0},      {Reward::Hint, false, false, false, 1},
        {Reward::Skip, true, false, true, 0},      {Reward::Skip, false, false, false, 1},
        {Reward::Training, true, false, false, 0}, {Reward::Training, false, false, false, 0},
    };
    Start();  // One run for all: each video must leave the next ready, and no reward behind.
    Game& game = Game::Need();
    game.SetIsPause(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(c.reward), c.watchedOut));
        // The cases share one run, so the flags and the count are cleared here; otherwise a row
        // would see what the row before it left.
        game.HintOpenReward = game.SkipOpenReward = false;
        Hud().cancels = 0;
        ASSERT_TRUE(AdmobRewardManager::Need().IsLode());
        ShowVideo(c.reward);
        // After 4.5 seconds the count shows 1 and nothing is granted yet. The 0.6 seconds further
        // down bring the total to 5.1, by which time a video left alone has ended by itself.
        StepSeconds(4.5f);
        EXPECT_EQ(At(kCard).At("Clock/Count").Need<Label>().Text(), "1");
        EXPECT_EQ(game.RewardSuccessID, Reward::No);
        EXPECT_EQ(ListenerVolume(), 0);

        if (!c.watchedOut) Tap(std::string(kCard) + "/Close");
        StepSeconds(0.6f);
        EXPECT_EQ(GetWorld().Find(kCard), nullptr);
        EXPECT_EQ(game.RewardSuccessID, c.watchedOut ? c.reward : Reward::No);
        EXPECT_EQ(game.HintOpenReward, c.hint);
        EXPECT_EQ(game.SkipOpenReward, c.skip);
        EXPECT_EQ(Hud().cancels, c.cancels);
        EXPECT_EQ(ListenerVolume(), 1);
    }
}

TEST_F(AdvertTest, TheCardBlocksTheGameAndOutlastsASceneSwitch) {
    // The button lies in a corner of the screen. The tap before the video is heard and the one
    // during it is not, which leaves the count at 1.
    Start(
        "- {name: Corner, position: [-450, 240, -50], Sprite: {sprite: white, size: 60}, Button: {target: /Hud, "
        "handler: Hear}}");
    Tap("Corner");
    ShowVideo(Reward::Training);
    Tap("Corner");
    EXPECT_EQ(Hud().messages, 1);
    SwitchToOtherScene();
    StepSeconds(4);
    EXPECT_EQ(Game::Need().RewardSuccessID, Reward::Training);
    EXPECT_EQ(ListenerVolume(), 1);
}

TEST_F(AdvertTest, OfflineNothingShowsAndEachSceneSwitchTriesAgain) {
    Start("", {.isOnline = false});
    // A reward left over from before must not survive the failed attempt, or it could be taken for
    // the answer to this one.
    Game::Need().RewardSuccessID = Reward::Training;
    ShowVideo(Reward::Hint);
    StepSeconds(6);
    EXPECT_FALSE(AdmobRewardManager::Need().IsLode());
    EXPECT_EQ(Game::Need().RewardSuccessID, Reward::No);
    EXPECT_EQ(Hud().cancels, 0);
    EXPECT_EQ(ListenerVolume(), 1);
    // Six seconds offline bring no second try. The next one comes with the scene switch, which
    // raises the count to 2.
    EXPECT_EQ(CountLogged("interstitialAd Lode Failed"), 1);

    SwitchToOtherScene();
    EXPECT_TRUE(AdmobRewardManager::Need().IsAdRequest());
    EXPECT_EQ(CountLogged("interstitialAd Lode Failed"), 2);
}

TEST_F(AdvertTest, TheOtherAdvertsAreSetUpOnceAndNeverShown) {
    Start();
    AdmobAllManager::Need().ReferenceInstall();
    SwitchToOtherScene();
    AdmobAllManager& adverts = AdmobAllManager::Need();
    // ReferenceInstall is called by hand before and after the switch, yet the log must show one
    // installation and one loaded interstitial.
    adverts.ReferenceInstall();
    adverts.AdMobBannerShow(true);
    EXPECT_EQ(CountLogged("install end"), 1);
    EXPECT_EQ(CountLogged("interstitialAd Lode Succes"), 1);
    EXPECT_FALSE(adverts.IsBannerFlag || adverts.IsShowingAdmobInterstitia());
}

}  // namespace
}  // namespace tide
