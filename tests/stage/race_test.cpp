/*
 * Tests the races on three levels: the numbering of flags, the choice of a target as plain
 * calculation, and whole rounds from the start signal to the result. LineUp gives the rounds a
 * fixed geometry, so which runner should get which flag can be worked out by hand. The rounds are
 * then driven by calling the production steps and stepping frames until a HUD element appears.
 */
#include <gmock/gmock.h>

#include "stage/beach_game_base.h"
#include "stage/game_production_manager.h"
#include "stage/race/flag_manager.h"
#include "stage/race/target_choice.h"
#include "stage/stage_test.h"

namespace tide {
namespace {

using testing::ElementsAre;
using Cup = Mission::CupType;
using Rule = Mission::CourseRule;
using Type = NPCTargetAIType;

class RaceTest : public StageTest {
protected:
    // Four runners in a row, the player leftmost, and three flags ahead of the other three.
    void LineUp(Rule rule, int round) {
        // The rule, round and runners are set before Enter, which loads the scene and steps its
        // first frames with them in place.
        Game& game = TheGame();
        game.TournamentCharaType = {CharaType::Chara00, CharaType::Chara01, CharaType::Chara02, CharaType::Chara03};
        game.TournamentCharaFlg.assign(4, true);
        game.SelectCourseRule = rule;
        game.RuleGetPoint = 3;
        game.GameNowStageNum = round;
        Enter("Race", 4);
        // The runners stand at x -3, -1, 1 and 3. Flags 0, 1 and 2 go to x -1, 1 and 3, so
        // character i has flag i - 1 straight ahead and the player has none.
        for (int i = 0; i < 4; ++i) Character(i).Owner().SetPosition({i * 2 - 3, 0.7f, 0});
        for (int i = 1; i < 4; ++i) Flags().CreateFlag(float(i * 2 - 3), 0.7f, 8);
        Step();
    }

    static FlagManager& Flags() { return FlagManager::Need(); }
    static GameProductionManager& Productions() { return GameProductionManager::Need(); }
};

TEST_F(RaceTest, FlagsAreNumberedAndAFifthChangesNothing) {
    LoadObjects(" [{name: Flags, FlagManager: {}}, {repeat: 5, name: flag$i, position: [$i, 0, 0], Flag: {}}]");
    Step();
    EXPECT_EQ(Flags().FlagNowNum(), 4);
    EXPECT_EQ(Flags().GetFlagPos(3).x, 3);
    // The fifth object still exists, but it gets no number and the count stays at 4.
    EXPECT_EQ(At("/flag4").Need<Flag>().FlagIndex(), kNoFlag);
    // The result is the place in the order of catching, not the flag's number: flag 2 is caught
    // first and gives 0, flag 0 second and gives 1. Without a flag it is -1.
    EXPECT_EQ(Flags().SetCatchFlag(2, true), 0);
    EXPECT_EQ(Flags().SetCatchFlag(0, true), 1);
    EXPECT_EQ(Flags().SetCatchFlag(kNoFlag, true), -1);
}

TEST(ChooserTest, EachKindOfOpponentHasItsOwnTaste) {
    // On the flat, flags 0 to 3 are 9, 1, 5 and 1 away from the origin. The 50 is height and must
    // not count: if it did, flag 1 would be the farthest instead of a nearest one.
    const std::vector<RaceTarget> flags = {{0, {9, 0, 0}}, {1, {1, 50, 0}}, {2, {5, 0, 0}}, {3, {-1, 0, 0}}};
    const struct {
        const char* name;
        Cup cup;
        Type type;
        int flagCount;
        // Shares not written out are 0, so {100} means flag 0 each time, and {} means that no
        // choice is returned at all.
        std::array<int, 4> percent;
    } cases[] = {
        {"a sprint: the nearest, or the later of two", Cup::Standard, Type::OpenPoint, 4, {0, 0, 0, 100}},
        {"efficient, of two", Cup::FlagHunt, Type::Efficiency, 2, {24, 76}},
        {"efficient, of three", Cup::FlagHunt, Type::Efficiency, 3, {9, 61, 30}},
        {"roaming, of three", Cup::FlagHunt, Type::OpenPoint, 3, {49, 21, 30}},
        {"shadowing the player", Cup::FlagHunt, Type::MarkPoint, 3, {100}},
        {"with a plan, no choice among four", Cup::FlagHunt, Type::Efficiency, 4, {}},
        {"with none, any", Cup::FlagHunt, Type::Standard, 4, {25, 25, 25, 25}},
    };
    // At 5000 trials a share of 50 percent has a standard deviation of about 0.7 points, so the
    // tolerance of 2.5 leaves more than three of them for chance.
    constexpr int kTrials = 5000;
    Random random;
    for (const auto& c : cases) {
        const Chooser chooser{c.type, {}, {10, 0, 0}};
        std::array<int, 4> chosen{};
        for (int trial = 0; trial < kTrials; ++trial) {
            const auto flag = chooser.ChooseFlag(c.cup, {flags.begin(), flags.begin() + c.flagCount}, random);
            // An empty answer is left uncounted, so the shares of a row may add up to less than
            // 100.
            if (flag) ++chosen[*flag];
        }
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(chosen[i] * 100.0 / kTrials, c.percent[i], 2.5) << c.name;
    }
}

TEST(ChooserTest, ARoamerTriesOpenPointsAndThenItsFavourites) {
    const Chooser roamer{Type::OpenPoint};
    const int favourites[] = {0, 2};
    Random random;
    std::vector<RaceTarget> points = {{0}, {1, {}, true}, {2, {}, true}, {3}};
    // Point 2 is both open and a favourite, 1 is only open, 0 is only a favourite and 3 is
    // neither. One point stands out each time, so the order is fixed in spite of the random
    // source. Each chosen point is removed before the next call.
    for (int expected : {2, 1, 0, 3}) {
        EXPECT_EQ(roamer.ChoosePoint(points, favourites, random), expected);
        std::erase_if(points, [&](const RaceTarget& point) { return point.number == expected; });
    }
    EXPECT_EQ(roamer.ChoosePoint(points, favourites, random), std::nullopt);
}

TEST_F(RaceTest, AnOpponentWhoseFlagIsTakenRunsForTheNext) {
    LineUp(Rule::Tournament, 0);
    Productions().BeginStartAnimation();
    // Flag 0 is the one straight ahead of character 1, which makes it the flag to take away.
    EXPECT_EQ(Character(1).TargetFlagNum(), 0);
    Flags().SetCatchFlag(0, true);
    StepSeconds(2);
    EXPECT_EQ(Character(1).TargetFlagNum(), 1);
    EXPECT_EQ(Character(1).NowState(), Player2::PlayerState::StartDush);
}

TEST_F(RaceTest, ATournamentKnocksOutWhoeverWouldHaveGotNoFlag) {
    LineUp(Rule::Tournament, 0);
    Flags().SetCatchFlag(0, true);
    Character(0).SetFlagCatchSuccess(true);
    // There are three flags for four runners. The player has flag 0, character 1 is running for
    // flag 1, and flag 2 lies straight ahead of character 3, so character 2 is left with nothing.
    Character(1).SetTargetFlagNum(1);  // Character 2 is nearer to it, but did not run for it.
    Productions().Call("GetFlagAlphaAnim");
    ASSERT_TRUE(StepUntil([] { return IsShown("Result/NextStage"); }));
    EXPECT_THAT(TheGame().TournamentCharaFlg, ElementsAre(true, true, false, true));
}

TEST_F(RaceTest, APointMatchAddsTheNewFlagLast) {
    // LineUp leaves the points alone, so they can be set before it and count as the score of the
    // earlier round.
    TheGame().TournamentCharaPoint = {2, 0, 0, 0};
    LineUp(Rule::PointMatch, 1);
    Flags().SetCatchFlag(0, true);
    Character(0).SetFlagCatchSuccess(true);
    const auto flagsShown = [] {
        int count = 0;
        Hud().At("Result/Window/Chara00").ForEachInTree([&](SceneObject& o) {
            count += o.Name() == "Flag" && o.IsActive();
        });
        return count;
    };
    BeachGameBase::Need().SetResult();
    ASSERT_TRUE(StepUntil([] { return IsShown("Result/Window"); }));
    // The player goes from 2 to 3. Flags 1 and 2 fall to characters 2 and 3, who stand right
    // before them, and character 1 goes without because its flag is taken.
    EXPECT_THAT(TheGame().TournamentCharaPoint, ElementsAre(3, 0, 1, 1));
    // The score already holds the new point, while the window still shows the old two flags. The
    // third appears by the time the next stage is offered.
    EXPECT_EQ(flagsShown(), 2);
    ASSERT_TRUE(StepUntil([] { return IsShown("Result/NextStage"); }));
    EXPECT_EQ(flagsShown(), 3);
}

TEST_F(RaceTest, OnlyTheFirstClearUnlocksAStage) {
    // Both passes run in the same launch, so the second finds the stage already cleared by the
    // first. The order of the two values matters.
    for (const bool isFirst : {true, false}) {
        LineUp(Rule::Tournament, 2);
        BeachGameBase::Need().SetResult();
        ASSERT_TRUE(StepUntil([] { return IsShown("Production/ClearFlash"); }));
        EXPECT_TRUE(TheGame().GetStageClearFlg(Cup::Standard, 4));
        EXPECT_EQ(TheGame().OpenStageFlg, isFirst);
        EXPECT_FALSE(Character(1).Owner().IsActive());
    }
}

TEST_F(RaceTest, TheTitleAndTheCountedStartPlayInBothLanguages) {
    for (const Language language : {Language::English, Language::Japanese}) {
        Launch({.language = language});
        LineUp(Rule::PointMatch, 2);
        Productions().BeginGameStartAnimation();
        ASSERT_TRUE(StepUntil([] { return IsShown("Production/Round"); }));
        EXPECT_EQ(SpriteOf("Production/Round"), language == Language::English ? "title_playoff_en" : "title_playoff");
        EXPECT_FALSE(IsShown("Production/RoundNumber"));

        Productions().BeginReadyAnimation2();
        // The start sign has to fall between 2.9 and 3.2 seconds after the wait: the second light
        // is on at the first check, and the sign is there 0.3 seconds later.
        StepSeconds(2.9f + BeachGameBase::Need().GameStartWait());
        EXPECT_TRUE(IsShown("Production/ReadyAnim/Light2"));
        EXPECT_FALSE(IsShown("Production/ReadyAnim/Start"));
        StepSeconds(0.3f);
        EXPECT_TRUE(IsShown("Production/ReadyAnim/Start"));
    }
}

TEST_F(RaceTest, AFalseStartHoldsThePlayer) {
    LineUp(Rule::Tournament, 0);
    Productions().BeginReadyAnimation2();
    Hud().DushButtonTouchBeginRight();
    EXPECT_TRUE(IsShown("Production/FalseStart"));
    // The same push forward would normally send the runner off. Here z must stay at 0, where
    // LineUp put the player.
    ASSERT_TRUE(Play("pad 0 1\nstep 60"));
    EXPECT_NEAR(Character().Owner().Position().z, 0, 0.01);
}

TEST_F(RaceTest, AFailedRoundOffersARetryOnlyWithAVideo) {
    LineUp(Rule::Tournament, 0);
    BeachGameBase::Need().Call("StartResultFailedWait");
    ASSERT_TRUE(Play("press StartRetry"));
    ASSERT_TRUE(AwaitSceneSwitch());

    Launch({.isOnline = false});
    LineUp(Rule::Tournament, 0);
    BeachGameBase::Need().Call("StartResultFailedWait");
    // Waiting for the result state first gives the offer its chance to appear, so its absence
    // below means something.
    EXPECT_TRUE(StepUntil([] { return Character().NowState() == Player2::PlayerState::Result; }));
    EXPECT_FALSE(IsShown("Production/RetryOffer"));
}

}  // namespace
}  // namespace tide
