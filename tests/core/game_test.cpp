/*
 * Checks the game object that outlives scenes: singletons, scene switches with their fades, the
 * item store, trades, stage browsing, vibration and the data tables. The fixture starts the
 * managers before each test, and the tests then act through Game and step the world's clock by
 * hand. Calls to Start within a test play the part of a restart, so what is read after them has
 * come through the save files. Logged errors are collected with TakeErrors and compared exactly.
 */
#include "core/data/define_table.h"
#include "core/data/tables.h"
#include "core/game/fade.h"
#include "core/game/vibration.h"
#include "engine/gui/sprite.h"
#include "support/managers_test.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GameTest : public ManagersTest {
protected:
    GameTest() { Start(); }
    static Game& TheGame() { return Game::Need(); }
    // The filter's alpha shows how far a fade has got: 0 is clear and 1 is fully covered.
    float CoverAlpha() { return At("Managers/Fade/Filter").Need<Sprite>().GetColor().a; }
};

TEST_F(GameTest, ASingletonIsFoundAndNeverCreated) {
    EXPECT_EQ(DefineTable::Instance(), nullptr);
    EXPECT_FALSE(DefineTable::IsCreateAlive());
    EXPECT_THAT(TakeErrors(), ElementsAre("An instance of DefineTable is needed in the scene, but there is none."));

    // An object in the scene is not enough for IsAlive: it turns true only after IsCreateAlive has
    // looked for the instance.
    LoadObjects("- {name: Table, DefineTable: {}}");
    EXPECT_FALSE(DefineTable::IsAlive());
    EXPECT_TRUE(DefineTable::IsCreateAlive());
    EXPECT_TRUE(DefineTable::IsAlive());
    // Loading other objects takes the table away, and the singleton must notice that instead of
    // keeping the old instance.
    LoadObjects("- {name: Nothing}");
    EXPECT_FALSE(DefineTable::IsCreateAlive());
}

TEST_F(GameTest, ASceneSwitchFadesOutEvenWhilePausedAndKeepsTheFirstManagers) {
    Game* const first = Game::Instance();
    first->touchItemNumber = 2;
    first->ReturnAdshowFlg = true;
    // The pause stops the world's time, so the fade below proves that it does not run on scaled
    // time.
    first->SetIsPause(true);
    ProvideOtherScene();
    first->NextSceneName = "Here";
    first->LoadNextScene("Other");
    EXPECT_EQ(CoverAlpha(), 0);
    StepSeconds(0.5f);
    const float halfWay = CoverAlpha();
    // NextSceneName is passed as the argument itself, so the call must cope with a name that lives
    // inside the game. The cover may not drop back, and the log further down must show a single
    // load.
    first->LoadNextScene(first->NextSceneName);  // A second tap.
    Step();
    EXPECT_GE(CoverAlpha(), halfWay);
    EXPECT_NE(GetWorld().SceneName(), "Other");

    StepSeconds(1.1f);
    EXPECT_EQ(GetWorld().SceneName(), "Other");
    EXPECT_EQ(CountLogged("LoadNextScene:Other"), 1);
    EXPECT_EQ(Game::Instance(), first);
    // The new scene brings managers of its own, yet one Game remains, and it is the first, with
    // its item number intact.
    EXPECT_EQ(GetWorld().FindAllByType<Game>().size(), 1u);
    EXPECT_EQ(first->touchItemNumber, 2);
    EXPECT_FALSE(first->IsPause() || first->ReturnAdshowFlg);
    EXPECT_EQ(GetWorld().TimeScale(), 1);
    // The switch leaves the screen covered; uncovering it is up to a later fade in.
    EXPECT_TRUE(Fade::Need().IsCovering() && CoverAlpha() == 1);
}

TEST_F(GameTest, AFadeInEndsThePauseAndThenCallsBack) {
    Fade::Need().FadeOut(0.1f, At("Hud"), "");
    StepSeconds(0.2f);
    TheGame().SetIsPause(true);
    Fade::Need().FadeIn(0.5f, At("Hud"), "Hear");
    // Time runs again as soon as the fade in is asked for, not when it ends.
    EXPECT_EQ(GetWorld().TimeScale(), 1);
    StepSeconds(0.4f);
    // After 0.4 of the 0.5 seconds there is no message yet; at 0.6 there is exactly one.
    EXPECT_EQ(Hud().messages, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(Hud().messages, 1);
    EXPECT_FALSE(Fade::Need().IsCovering());
}

TEST_F(GameTest, ASceneThatDoesNotExistLeavesEverythingAsItWas) {
    Game& game = TheGame();
    game.NextSceneName = "Here", game.NextSceneNameOld = "Before";
    game.ReturnAdshowFlg = true;
    game.SetIsPause(true);
    game.LoadNextScene("Atlantis");
    // Long enough for a fade out and back in, so the checks see the settled state and not a
    // passing one.
    StepSeconds(2.2f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Atlantis")));
    EXPECT_NE(GetWorld().Find("Hud"), nullptr);
    EXPECT_FALSE(Fade::Need().IsCovering());
    EXPECT_EQ(game.NextSceneName + game.NextSceneNameOld, "HereBefore");
    // The failed switch must not end the pause or clear the flag, both of which a successful one
    // does.
    EXPECT_TRUE(game.ReturnAdshowFlg && game.IsPause() && GetWorld().TimeScale() == 0);
}

TEST_F(GameTest, OnlyThePlainSwitchSubmergesForStandard14) {
    TheGame().LoadNextSceneFlagAds("Standard14", true, false);
    EXPECT_EQ(TheGame().DiveMode, Game::diveModeState::Land);
    TheGame().LoadNextScene("Standard14");
    EXPECT_EQ(TheGame().DiveMode, Game::diveModeState::UnderWater);
}

TEST_F(GameTest, TheResumeWindowShowsOnceAfterThirtyFrames) {
    TheGame().ReturnAdshowFlg = true;
    // The flag is set once, before the loop, while the frame count is set anew for each row. So 29
    // frames are too few, 30 show nothing on going to the background but one window on return, and
    // the last row adds no second.
    for (auto [frames, paused, shown] : {std::tuple{29, false, 0}, {30, true, 0}, {30, false, 1}, {30, false, 1}}) {
        TheGame().ReturnAdshowCnt = frames;
        GetWorld().NotifyApplicationPause(paused);
        EXPECT_EQ(Hud().resumes, shown);
    }
}

// Writing back the value just read must not lose a percent, whichever of the 101 steps it is.
TEST_F(GameTest, AVolumeSurvivesBeingWrittenBack) {
    for (int percent = 0; percent <= 100; ++percent) {
        TheGame().SetSEVolume(float(percent) / 100);
        TheGame().SetSEVolume(TheGame().SEVolume());
        EXPECT_EQ(std::lround(TheGame().SEVolume() * 100), percent);
    }
    // A part of a percent is cut off, not rounded: 0.459 becomes 0.45 and not 0.46.
    TheGame().SetBGMVolume(0.459f);
    EXPECT_FLOAT_EQ(TheGame().BGMVolume(), 0.45f);
}

TEST_F(GameTest, TheStoreAsksForAnAutoSaveAndResetsOnlyItsGroup) {
    Game& game = TheGame();
    // Setting the same gimic value again asks for no save, so the count is 1. An item slot asks
    // each time, which makes it 1 + 2 = 3.
    game.ItemGimicSet(1, 0, 3), game.ItemGimicSet(1, 0, 3);
    EXPECT_EQ(Hud().autoSaves, 1);
    game.ItemNumberSet(2, 7), game.ItemNumberSet(2, 7);
    EXPECT_EQ(Hud().autoSaves, 3);
    EXPECT_EQ(game.ItemGimicGet(5, 0), -1);
    EXPECT_EQ(game.ItemGimicGet(10, 0), 0);
    EXPECT_EQ(game.ItemGimicGet(10, 1), -1);

    game.StageNo = 7;
    game.ItemGimicSet(8, 0, 4), game.ItemGimicSet(8, 1, 4);
    game.WarpPointFlg = 3;
    // A reset in stage 4 empties the item slots but leaves the warp flags, which one in stage 2
    // clears.
    game.StageNo = 4;
    game.ItemAllReset();
    EXPECT_EQ(game.ItemNumberGet(2), kNoItem);
    EXPECT_EQ(game.WarpPointFlg, 3);
    game.StageNo = 2;
    game.ItemAllReset();
    // Stage 2 shares its data with stage 7, where the values were set. Entry 0 of gimic 8 goes
    // back to 0, while entry 1 keeps its 4.
    EXPECT_THAT((std::array{game.ItemGimicGet(8, 0), game.ItemGimicGet(8, 1), game.WarpPointFlg}),
                ElementsAre(0, 4, 0));
    // The 3 stored at the top has outlived the resets made in stages 4 and 2.
    game.StageNo = 5;
    EXPECT_EQ(game.ItemGimicGet(1, 0), 3);
}

TEST_F(GameTest, AnExchangeIsKeptWholeOrNotAtAll) {
    // Saves in the middle of a trade, after the item has been given away and before anything ends
    // the exchange.
    const auto beginTrade = [] {
        TheGame().ItemNumberSet(0, 7);
        TheGame().BeginExchange();
        TheGame().ItemNumberSet(0, kNoItem);
        TheGame().Save();
    };
    beginTrade();
    Start();
    EXPECT_EQ(TheGame().ItemNumberGet(0), 7) << "after quitting";

    beginTrade();
    // No restart here: leaving the scene alone must bring the item back in memory.
    SwitchToOtherScene();
    EXPECT_EQ(TheGame().ItemNumberGet(0), 7) << "after leaving the scene";

    beginTrade();
    TheGame().EndExchange();
    TheGame().Save();
    Start();
    EXPECT_EQ(TheGame().ItemNumberGet(0), kNoItem);
}

TEST_F(GameTest, BrowsingStagesLeavesTheAdventureAlone) {
    TheGame().StageNo = 6;
    TheGame().ItemNumberSet(0, 7);
    TheGame().BrowseStage(2), TheGame().BrowseStage(3);
    EXPECT_EQ(TheGame().StageNo, 3);
    // Saved while stage 3 is being browsed, yet the restart finds the adventure in stage 6.
    TheGame().Save();
    Start();
    EXPECT_EQ(TheGame().StageNo, 6);

    TheGame().BrowseStage(2);
    // Starting the adventure's own stage continues it with its items; starting stage 1 instead
    // empties them.
    TheGame().StartStage(6);
    EXPECT_EQ(TheGame().ItemNumberGet(0), 7);
    TheGame().BrowseStage(1);
    TheGame().StartStage(1);
    SwitchToOtherScene();
    EXPECT_EQ(TheGame().StageNo, 1);
    EXPECT_EQ(TheGame().ItemNumberGet(0), kNoItem);
}

TEST_F(GameTest, VibrationHeedsTheDeviceAndTheSetting) {
    TheGame().VibrationActive(100);
    EXPECT_THAT(TakeErrors(), ElementsAre("対象の機種は対応しておりません"));

    std::vector<int> pulses;
    Start("- {name: Buzzer, Vibrate_iOS: {}}", {.vibrate = [&](int milliseconds) { pulses.push_back(milliseconds); }});
    TheGame().VibrationActive(100);
    TheGame().SetIsVibration(false);
    TheGame().VibrationActive(200);
    EXPECT_THAT(pulses, ElementsAre(100));

    TheGame().SetIsPause(true);
    Step();
    Vibrate_iOS::Need().Call("LoopVibrate", 40.0f);
    // One pulse from before plus three from the loop, which runs although the game is paused and
    // the setting is off.
    EXPECT_EQ(pulses.size(), 4u);
}

TEST_F(GameTest, EveryTableLoadsAndNoPageLeadsUnderWater) {
    for (int i = 0; i < kCharaCount; ++i) {
        EXPECT_EQ(CharaParamExcelData::Load(CharaType(i)).ModelNum, ModelNum(i));
        EXPECT_EQ(MissionExcelData::Load(i).courseCup == Mission::CupType::FlagHunt, i >= 13) << i;
    }
    LoadObjects("- {name: Table, DefineTable: {}}");
    const GameSettingParameter& settings = DefineTable::Need().GameParame();
    EXPECT_GT(settings.GetMoveTimerRate(0), settings.GetMoveTimerRate(0.5f));
    // The rate falls as the argument grows, and at 1.15 it has reached the limit from the
    // settings.
    EXPECT_EQ(settings.GetMoveTimerRate(1.15f), settings.Vibration_MoveMax());
}

}  // namespace
}  // namespace tide
