/*
 * Enters codes on the button panels and checks what the area makes of them. StandAtPanel brings up
 * a panel and notes its layout, and Press then calls that layout's buttons and lets each press
 * play out. Where timing is the point, a test calls the HUD directly instead, so that no frames
 * pass between presses. A wrong code shows as a talk, a right one as the HUD's scene flag, and
 * partial tries as stored entries.
 */
#include "puzzles/puzzle_test.h"
#include "puzzles/script/pieces.h"

namespace tide {
namespace {

using namespace puzzles;
using PanelTest = PuzzleTest;

// A panel with the presses that open it and a try of equal length that does not.
struct Lock {
    std::string_view scene, point;
    std::vector<int> code;
    std::vector<int> wrong;  // As long as the code.
};
// Several wrong codes are near misses. For checkg301 and checkg303 they hold the same presses in
// another order, and for checkg201 one press of 1 has become a 0, so counting presses alone cannot
// tell them apart.
const Lock kLocks[] = {
    {"Standard01", "checkg100", {2, 0, 3, 1, 2}, {2, 2, 2, 2, 2}},
    {"Standard06", "checkg107", {0, 1, 2, 1, 0, 2}, {0, 1, 2, 1, 0, 1}},
    {"Standard02", "checkg200", {0, 1, 0, 1, 1, 0}, {1, 0, 1, 0, 1, 1}},
    {"Standard07",
     "checkg201",
     {0, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3},
     {0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3}},
    {"Standard08",
     "checkg301",
     {0, 0, 0, 0, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1, 1, 2, 2},
     {0, 0, 0, 0, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 2, 2}},
    {"Standard09", "checkg303", {0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}, {0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1}},
};

TEST_F(PanelTest, AWrongOrBrokenOffTryDoesNotSpoilTheNext) {
    for (const Lock& lock : kLocks) {
        for (const bool walksAway : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, walking away: {}", lock.point, walksAway));
            Start(lock.scene);
            StandAtPanel(lock.point);
            if (walksAway) {
                // Two correct presses are left standing. If they still counted on return, the full
                // code would come two places too late and be refused.
                Press({lock.code[0], lock.code[1]});
                WalkAway();
                StandAtPanel(lock.point);
            } else {
                Press(lock.wrong);
                EXPECT_EQ(TakeTalk(), "talk_map103");
                Step();
            }
            EXPECT_FALSE(Hud().warpFlg());
            Press(lock.code);
            EXPECT_EQ(TakeTalk(), "");
            EXPECT_TRUE(Hud().warpFlg());
        }
    }
}

// The panel lingers for a moment after the statue opens, and a press then is no wrong code.
TEST_F(PanelTest, APressAsTheStatueOpensIsNotTakenForAWrongCode) {
    Start("Standard02");
    StandAtPanel("checkg200");
    Press({0, 1, 0, 1, 1, 0});
    ASSERT_TRUE(Hud().warpFlg());
    for (const int button : {0, 1}) {
        Press({button});
        // Press does not step while the scene flag is up, so the frame in which a press could be
        // judged has to be run here.
        Step();
        EXPECT_EQ(TakeTalk(), "") << button;
    }
}

TEST_F(PanelTest, APanelLingersAfterAPressAndThenMakesWay) {
    Start("Standard05");
    const SceneObject& panel = At("/BeachGameGUI/Main/Button_5yoko");
    StandAtPanel("checkg000");
    EXPECT_FALSE(At("/BeachGameGUI/Main/JumpButton_Analog").IsActive());
    EXPECT_EQ(Get(28, 1), 1);

    // The character is already free when the press comes, so the press has to keep the panel up by
    // itself. It goes between 0.25 and 0.35 seconds later, which is why WalkAway waits 0.4. The
    // press still counts, as {10, 0} shows.
    Player().SetCheckState(checkState::No);
    Hud().Call("Button_5yoko_03");
    StepSeconds(0.25f);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(Get(10, 0), 1);
    StepSeconds(0.1f);
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(PanelTest, APanelThatWasLeftComesBackNeitherAfterALookAtAnItemNorAtTheExit) {
    Start("Standard07", {0});
    const SceneObject& panel = At("/BeachGameGUI/Main/Button_4");
    // Opens and closes the item window with a frame after each, so that the game sees both
    // changes.
    const auto lookAtItem = [this] {
        Select(0);
        Hud().UseItemGUI(0);
        Step();
        Hud().CloseItemGUI();
        Step();
    };
    StandAtPanel("checkg201");
    Press({0});
    lookAtItem();
    EXPECT_EQ(Get(25, 0), 1) << "at the panel, the try goes on";

    StandAtPanel("checkg203");
    Press({0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 3, 3});
    ASSERT_TRUE(Hud().warpFlg());
    PlayOut();
    lookAtItem();
    EXPECT_FALSE(panel.IsActive());
    EXPECT_FALSE(Hud().warpFlg()) << "the dials still hold their answer";

    Player().SetCheckState(checkState::End);
    Step();
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(PanelTest, ASlipOnAnUpperFloorTakesBackTheStairBelow) {
    Start("Standard06");
    // Stands for a lower floor already done. Three right presses bring {8, 1} to 3, and the wrong
    // fourth clears that count and this entry as well.
    Set(8, 0, 5);
    StandAtPanel("checkg102");
    Press({1, 1, 0});
    EXPECT_EQ(Get(8, 1), 3);
    Press({1});
    EXPECT_EQ(Get(8, 0), 0);
    EXPECT_EQ(Get(8, 1), 0);
}

TEST_F(PanelTest, TooManyRockPressesBetweenTwoFramesAreWrongAndSolvedStaysSolved) {
    Start("Standard06");
    StandAtPanel("checkg107");
    // Nine presses arrive within one frame, three more than the code has, and the sixth is already
    // wrong. Press would run frames in between and hide the case.
    for (const int button : {0, 1, 2, 1, 0, 1, 0, 0, 0}) Hud().Call(fmt::format("Button_3_0{}", button));
    Step();
    EXPECT_EQ(TakeTalk(), "talk_map103");

    Press({0, 1, 2, 1, 0, 2});
    PlayOut();
    Press({0});
    // The solved entry keeps its value when a button is pressed afterwards.
    EXPECT_EQ(Get(12, 1), 7);
}

TEST_F(PanelTest, CylindersTurnThroughZeroOntoTheirTargetsAndIgnorePressesMeanwhile) {
    Start("Standard01");
    const auto cylinder = [&](int k) -> SceneObject& { return Piece(fmt::format("Gimic06/Cylinder/cylinder0{}", k)); };
    SetRoll(cylinder(0), 10);
    SetRoll(cylinder(1), 123);
    SetRoll(cylinder(2), 350);
    StandAtPanel("checkg105");
    Hud().Call("Button_3_00");
    Step(10);
    // The turn is still under way, so this press is ignored and cylinder 1 stays at 123. Press
    // also runs the frames the turn needs to finish. Cylinder 0 goes from 10 down 45 degrees to
    // 325, and cylinder 2 from 350 up 60 to 50, both through zero.
    Press({1});
    EXPECT_EQ(Roll(cylinder(0)), 325);
    EXPECT_EQ(Roll(cylinder(1)), 123);
    EXPECT_EQ(Roll(cylinder(2)), 50);
}

TEST_F(PanelTest, TheWheelTurnsByItsCodeUntilTheCharacterLeaves) {
    const struct {
        std::vector<int> presses;
        float degreesASecond;
    } cases[] = {{{0, 0, 1}, 40}, {{1, 0, 1}, -40}, {{0, 1, 1}, 0}, {{0, 0, 1, 0, 0, 0}, 0}};
    Start("Standard08");
    // The wheel keeps its angle from one row to the next, so the turn is measured as a difference,
    // and AngleBetween copes with the step from 360 to 0.
    const auto turnInASecond = [&] {
        const float before = Roll(Piece("Gimic04/circle"));
        StepSeconds(1);
        return AngleBetween(before, Roll(Piece("Gimic04/circle")));
    };
    for (const auto& c : cases) {
        StandAtPanel("checkg300");
        EXPECT_EQ(turnInASecond(), 0);
        Press(c.presses);
        EXPECT_NEAR(turnInASecond(), c.degreesASecond, 0.01f);
        WalkAway();
    }
}

TEST_F(PanelTest, AGearThatWasLeftInMidTurnSettlesAndTurnsAgain) {
    Start("Standard09");
    StandAtPanel("checkg303");
    Hud().Call("Button_2yoko_01");
    Step(10);
    WalkAway();
    EXPECT_NEAR(Roll(Piece("Gimic15/gear")), 10, 0.01f);
    StandAtPanel("checkg303");
    Press({0});
    // The gear stopped at 10 when the character left. It settles at 0 before turning back 45
    // degrees, which gives 315. Turning from 10 would give 325.
    EXPECT_EQ(Roll(Piece("Gimic15/gear")), 315);
    Press({1});
    EXPECT_EQ(Roll(Piece("Gimic15/gear")), 0);
}

}  // namespace
}  // namespace tide
