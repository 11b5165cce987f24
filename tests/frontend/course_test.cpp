/*
 * Drives the course page, where a player browses stages and starts one, and checks that browsing
 * alone never changes the saved adventure. Each test saves a stage through EnterMenu, opens that
 * stage's page and turns to another with the arrows. What was stored is judged after a relaunch,
 * because the game in memory may differ from its save. The parameterized test at the end starts a
 * stage from each page in turn.
 */
#include "frontend/front_test.h"
#include "player/character_model_manager.h"

namespace tide {
namespace {

class CourseTest : public FrontTest {
protected:
    // The course page opens at the saved stage, so the difference gives the number and direction
    // of the presses: OpenPage(5, 7) goes right twice, OpenPage(1, 0) left once.
    void OpenPage(int savedStage, int page) {
        EnterMenu(savedStage);
        ASSERT_TRUE(Play("press PushStandard\npress StageOpen"));
        TurnPages(page - savedStage);
    }
    void TurnPages(int count) {
        for (int i = 0; i < std::abs(count); ++i) {
            ASSERT_TRUE(Play(count > 0 ? "press ArrowButtonRight" : "press ArrowButtonLeft"));
        }
    }
    // Launches without saving first, so it sees only what the game itself had stored.
    void ExpectSavedAdventure(int stage) {
        Launch();
        EXPECT_EQ(TheGame().StageNo, stage);
        EXPECT_EQ(TheGame().ItemNumberGet(0), kSavedItem);
    }
};

TEST_F(CourseTest, ThePageShowsItsStageAndTheArrowsComeBack) {
    OpenPage(1, 0);
    EXPECT_FALSE(IsShown("/Menu/CupSelect/LeftButton"));
    EXPECT_EQ(SpriteOf("/Menu/CupSelect/Window/CupLvNum"), "num_d_01");
    EXPECT_EQ(SpriteOf("/Menu/CupSelect/Window/Difficulty/Icon00"), "m_rank_star01");
    EXPECT_EQ(SpriteOf("/Menu/CupSelect/Window/Difficulty/Icon01"), "m_rank_star00");

    // From page 0 this reaches page 15, the last one, where the right arrow goes.
    TurnPages(15);
    EXPECT_TRUE(IsShown("/Menu/CupSelect/LeftButton"));
    EXPECT_FALSE(IsShown("/Menu/CupSelect/RightButton"));
    EXPECT_FALSE(IsShown("/Menu/CupSelect/Window/Title_meter"));
    EXPECT_EQ(SpriteOf("/Menu/CupSelect/Window/Title_num"), "cosel_title_5point_en");
    EXPECT_EQ(SpriteOf("/Menu/CupSelect/Window/Difficulty/Icon04"), "m_rank_star02");
    // The first of this stage's rivals is the chosen character.
    EXPECT_EQ(SpriteOf("/Menu/CupSelect/Window/Chara1"), "cosel_pc_05");
    EXPECT_EQ(SpriteOf("/Menu/CupSelect/Window/Chara3/Name"), "cosel_name_npc_03_en");

    TurnPages(-1);
    EXPECT_TRUE(IsShown("/Menu/CupSelect/RightButton"));
}

TEST_F(CourseTest, BrowsingLeavesTheAdventureAlone) {
    OpenPage(5, 7);
    ASSERT_TRUE(Play("press CloseCupMessenger"));  // The ring's promotion tiles save.
    ExpectSavedAdventure(5);

    OpenPage(5, 7);
    ASSERT_TRUE(Play("press CloseCupMessenger\npress CloseCupSelect"));
    ASSERT_TRUE(PressInto("TouchBackToTitle", "BeachTitle"));
    ASSERT_TRUE(Play("press TouchContinue"));
    // Page 7 was open last, yet continuing leads to the saved stage 5.
    EXPECT_EQ(TheGame().NextSceneName, "Standard05");
}

TEST_F(CourseTest, OnlyTheSavedStageKeepsItsProgress) {
    // Page 6 is open at the start of each case. The jump buttons count from 0 here, so
    // ImmediateButton5 starts stage 6. A change of stage empties the first slot; starting stage 5
    // again keeps it.
    const struct {
        const char* name;
        const char* start;
        int stage;
        int item;
    } cases[] = {
        {"another page", "press GameStart", 6, kNoItem},
        {"back to the saved page", "press ArrowButtonLeft\npress GameStart", 5, kSavedItem},
        {"a jump to the browsed stage", "tap /ImmediateButton5", 6, kNoItem},
        {"a jump to the saved stage", "tap /ImmediateButton4", 5, kSavedItem},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenPage(5, 6);
        ASSERT_TRUE(Play(c.start));
        Step(5);
        EXPECT_EQ(TheGame().NextSceneName, fmt::format("Standard{:02}", c.stage));
        TheGame().Save();
        Launch();
        EXPECT_EQ(TheGame().StageNo, c.stage);
        EXPECT_EQ(TheGame().ItemNumberGet(0), c.item);
    }
}

TEST_F(CourseTest, AStrollOnTheOpenBeachLeavesTheAdventureAlone) {
    EnterMenu(1);
    TheGame().ItemGimicSet(0, 6, 1);  // Its area would start at a marker now.
    ASSERT_TRUE(PressInto("TouchTestStage", "testStage2"));
    ASSERT_TRUE(Play("walk -1 -18\nexpect state position.y > -1.3\npress OpenPauseGUI"));
    TheGame().Save();
    ASSERT_TRUE(PressInto("ToMenu", "BeachTitle"));
    EXPECT_EQ(TheGame().StageNo, 1);
    ExpectSavedAdventure(1);
}

class CoursePageTest : public CourseTest, public testing::WithParamInterface<int> {};

TEST_P(CoursePageTest, StartsItsStage) {
    const int page = GetParam();
    const std::string scene = fmt::format("{}{:02}", page < 13 ? "Standard" : "FlagHunt", page);
    // The saved stage must differ from the page, or the start would not have to change it. Page 4
    // is therefore reached from 10.
    OpenPage(page == 4 ? 10 : 4, page);
    if (!GetWorld().HasScene(scene)) GTEST_SKIP() << "There is no scene " << scene << " yet.";
    ASSERT_TRUE(PressInto("GameStart", scene));
    ASSERT_TRUE(Play("ready\nstep 30"));
    EXPECT_EQ(TheGame().StageNo, page);
    EXPECT_EQ(CharacterModelManager::Need().CharaNowNum(), 1);
}

// Range leaves out its end, so the pages run from 0 to MissionStandardNum - 1.
INSTANTIATE_TEST_SUITE_P(Every, CoursePageTest, testing::Range(0, Game::MissionStandardNum));

}  // namespace
}  // namespace tide
