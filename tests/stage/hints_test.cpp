/*
 * Tests the hints: which row of a stage's table applies, how hints are bought with a video, and
 * how the windows behave when there is none. The recorded gimmick values choose the row, and the
 * HUD shows its open entries and the next locked one. A purchase runs from the selection through a
 * confirm window to the video, and the tests break off that path at several points to see that
 * nothing opens and play can go on.
 */
#include "stage/stage_test.h"

namespace tide {
namespace {

using HintsTest = StageTest;

TEST_F(HintsTest, TheLatestStateThatHoldsGivesTheHints) {
    // An entry is a gimmick, a slot and a value. With slots 0 to 2 of gimmick 2 set, stage 0 still
    // starts at hint 0; slot 3 moves it on to 10. The value counts too: in stage 2 a 1 gives 2001
    // and a 2 gives 2010.
    const struct {
        int stage;
        std::vector<std::array<int, 3>> entries;
        int firstHint;
    } cases[] = {
        {0, {}, 0},
        {0, {{2, 0, 1}, {2, 1, 1}, {2, 2, 1}}, 0},
        {0, {{2, 0, 1}, {2, 1, 1}, {2, 2, 1}, {2, 3, 1}}, 10},
        {0, {{20, 0, 1}, {20, 3, 1}}, 40},
        {1, {{0, 6, 1}, {20, 0, 1}}, 1020},
        {2, {{0, 0, 1}}, 2001},
        {2, {{0, 0, 2}}, 2010},
        {9, {{21, 15, 1}}, 9010},
        {9, {{21, 15, 1}, {21, 37, 1}, {21, 17, 1}}, 9170},
    };
    for (const auto& c : cases) {
        TheGame().StageNo = c.stage;
        // Clears what the case before this one recorded, so that only the entries of this row
        // decide.
        TheGame().ItemAllReset();
        for (const auto& [gimmick, slot, value] : c.entries) TheGame().ItemGimicSet(gimmick, slot, value);
        // The first row that holds wins, so a table has to list its latest state first. In the
        // last case three slots are set and the result is 9170, not the 9010 that slot 15 gives
        // alone.
        const auto row =
            std::ranges::find_if(HintTableOf(c.stage), [](const HintRow& r) { return r.Holds(TheGame()); });
        EXPECT_EQ(row->hints[0].Number(), c.firstHint);
    }
}

// Otherwise a bought hint would push out the one before it, or a bought skip would solve nothing.
TEST(HintTableTest, EveryOfferedEntryCanBeKept) {
    for (int stage : {0, 1, 2, 3, 5, 6, 7, 8, 9}) {
        // The last row has no condition, which gives every search a row to end on.
        EXPECT_EQ(HintTableOf(stage).back().cond, -1);
        for (const HintRow& row : HintTableOf(stage)) {
            std::array<bool, kHintsPerRow> used{};
            for (const HintEntry hint : std::span(row.hints).first(row.count)) {
                // `exchange` marks the slot and returns its old value, so a second hint with the
                // same slot in one row fails. A skip takes no slot here but must have an entry
                // that FindSkip knows.
                EXPECT_TRUE(hint.IsSkip() ? FindSkip(hint) != nullptr
                                          : !std::exchange(used.at(hint.MemorySlot()), true))
                    << hint.Number();
            }
        }
    }
}

TEST_F(HintsTest, TheSelectionShowsWhatIsOpenAndTheNextLockedEntry) {
    // With this slot set the first hint is number 30. The number after "Hint" is the count of
    // entries on show, the one after "_" the place of the entry, counted from 0.
    TheGame().ItemGimicSet(20, 2, 1);
    Enter("Standard00");
    ASSERT_TRUE(Play("press OpenSelectHintGUI"));
    EXPECT_EQ(SpriteOf("SelectHint/Hint2_00answer/Hintthum"), "hint0030");
    EXPECT_TRUE(IsShown("SelectHint/Hint2_01"));
    EXPECT_EQ(TextOf("SelectHint/Hint2_01/Canvas/HintNum"), "num_hint01");
    EXPECT_FALSE(Hud().IsUsable());

    ASSERT_TRUE(Play("press OpenConfirmHintGUI01\npress ConfirmHintYes\npress CloseHint"));
    // The game starts anew, so the bought hint has to come from what was saved. Three entries are
    // now on show, and the new locked one is the skip.
    Launch();
    Enter("Standard00");
    ASSERT_TRUE(Play("press OpenSelectHintGUI"));
    EXPECT_TRUE(IsShown("SelectHint/Hint3_01answer"));
    EXPECT_TRUE(IsShown("SelectHint/Hint3_02"));
    EXPECT_EQ(TextOf("SelectHint/Hint3_02/Canvas/HintNum"), "num_skip");
}

TEST_F(HintsTest, TheLastHintForTheRockButtonsWakesThem) {
    Enter("OpenBeach", 6);
    TheGame().ItemGimicSet(23, 2, 1);
    GetWorld().GetAssets().Provide("Prefabs/BeachMap06", R"(
children:
  - name: Gimic13
    children:
      - {name: checkg107, active: false}
      - {repeat: 3, name: button0$i, children: [{name: button, active: false}, {name: buttonbefore}]})");
    const SceneObject& rock = GetWorld().Spawn("BeachMap06").At("Gimic13");
    Hud().OpenSelectHintGUI();
    Hud().Openhint(2);
    EXPECT_TRUE(rock.At("checkg107").IsActive() && rock.At("button02/button").IsActive());
    EXPECT_FALSE(rock.At("button02/buttonbefore").IsActive());
    // The waking is also recorded, so it does not rest on the objects in the scene alone.
    EXPECT_EQ(TheGame().ItemGimicGet(12, 4), 1);
}

TEST_F(HintsTest, TheMenuStaysShutOnTheWayDown) {
    Enter("Standard00");
    Character().SetDiveState(Player2::diveState::Dive);
    Hud().OpenSelectHintGUI();
    EXPECT_FALSE(IsShown("SelectHint"));
}

TEST_F(HintsTest, AVideoThatIsClosedEarlyOpensNothing) {
    Enter("Standard00");
    ASSERT_TRUE(
        Play("press OpenSelectHintGUI\npress OpenConfirmHintGUI01\npress ConfirmHintYes\npress Close\nstep 400"));
    EXPECT_TRUE(IsShown("SelectHint/Hint2_01"));
    // The value stays at -1, which means that no hint has been opened.
    EXPECT_EQ(TheGame().HintOpen1, -1);
}

// Asked for as the scene fades out, and closed early in the next, the video's answer finds a HUD that has not yet
// started: it has no window to go back to.
TEST_F(HintsTest, AVideoClosedEarlyInTheNextSceneOpensNothingThere) {
    Enter("Standard00");
    ASSERT_TRUE(Play("press OpenSelectHintGUI\npress OpenConfirmHintGUI01\npress ConfirmHintYes"));
    // Changes the scene at once, with the video still open, so that its answer arrives in the new
    // scene.
    GetWorld().LoadSceneNow("Standard00");
    ASSERT_TRUE(Play("press Close\nstep 60"));
    EXPECT_FALSE(IsShown("SelectHint"));
    EXPECT_TRUE(Hud().IsUsable());
}

TEST_F(HintsTest, WithoutAVideoTheErrorWindowLeadsBackToPlay) {
    Launch({.isOnline = false});
    Enter("Standard00");
    ASSERT_TRUE(Play("press OpenSelectHintGUI\npress OpenConfirmHintGUI01\npress CloseNetErrorGUI"));
    EXPECT_TRUE(Hud().IsUsable());

    // The same when it is gone by the time the player says yes.
    ASSERT_TRUE(Play("press OpenSelectHintGUI"));
    // Opens the confirm window directly, because offline the button leads to the error window
    // instead.
    Hud().OpenConfirmHintGUI();
    ASSERT_TRUE(Play("press ConfirmHintYes\npress CloseNetErrorGUI"));
    EXPECT_TRUE(Hud().IsUsable());
    EXPECT_TRUE(TheGame().ReturnAdshowFlg);
}

}  // namespace
}  // namespace tide
