/*
 * Checks what the character's probe finds ahead and what the action button then does. Point writes
 * the scene line for one named point; the probe reads the kind and number from that name, and the
 * results show as check, gimmick and retry states on the player. Tests step a few frames after
 * each change before they read those states.
 */
#include <gmock/gmock.h>

#include "player/character_course.h"

namespace tide {
namespace {

using ChecksTest = CharacterCourse;

// Doubled braces are fmt's escape for the single ones that the scene text needs.
std::string Point(std::string_view name, float top, float ahead = 1) {
    return fmt::format("- {{prefab: Course/Point, name: {}, position: [0, {}, {}], with: {{size: [1, 0.1, 0.4]}}}}\n",
                       name, top, ahead);
}

TEST_F(ChecksTest, TheProbeReportsTheBestPointAhead) {
    using enum checkState;
    using enum checkAnimState;
    const std::string tallStone = "- {prefab: Course/Stone, position: [0, 0.4, 1]}\n";
    const struct {
        const char* name;
        std::string objects;
        checkState state;
        checkAnimState kind;
        // A probe that finds nothing reports No, checkUp and an empty name, so checkUp alone does
        // not mean a find.
        const char* point;
    } cases[] = {
        {"standing", Point("checku033", 1.9f), Find, checkUp, "checku033"},
        {"too high", Point("checku033", 2.05f), No, checkUp, ""},
        {"below the feet", Point("checkd033", -0.05f), No, checkUp, ""},
        {"the higher of two", Point("checku001", 0.2f) + Point("checkd002", 0.6f), Find, checkDown, "checkd002"},
        {"the further of two", Point("checku001", 1, 0.5f) + Point("checkj002", 0.2f), Find, checkJump, "checkj002"},
        {"close by", Point("checkd001", 1, 0.5f), Find, checkDown, "checkd001"},
        {"deep under a stone", Point("checkd001", 0.2f) + tallStone, No, checkUp, ""},
        {"just under a stone", Point("checkd001", 1.4f) + tallStone, Find, checkDown, "checkd001"},
        {"a panel", Point("checkg107", 1), Find, check3, "checkg107"},
        {"a panel of no kind", Point("checkg002", 1), Find, checkUp, "checkg002"},
        {"the exit, under all else", Point("checku001", 1) + Point("checke000", -0.5f), End, checkUp, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(kFloor + c.objects);
        Step(3);
        EXPECT_EQ(Player().CheckState(), c.state);
        EXPECT_EQ(Player().CheckAnim(), c.kind);
        EXPECT_EQ(Player().ObjectName(), c.point);
    }
}

TEST_F(ChecksTest, ASolvedPanelIsNoLongerOffered) {
    const struct {
        int stage;
        const char* point;
        int gimic, solvedAt;
    } cases[] = {{2, "checkg200", 21, 1}, {9, "checkg303", 15, 3}};
    for (const auto& c : cases) {
        // Start would leave the stage at 1, so the scene is built and entered in two steps.
        Build(kFloor + Point(c.point, 1), c.stage);
        Enter();
        // One short of the solving value must still offer the panel: for gimic 15 that is 2, then
        // 3.
        for (const int value : {c.solvedAt - 1, c.solvedAt}) {
            GetGame().ItemGimicSet(c.gimic, 0, value);
            Step(2);
            EXPECT_EQ(Player().CheckState(), value == c.solvedAt ? checkState::No : checkState::Find) << c.point;
        }
    }
}

TEST_F(ChecksTest, ZonesActWithoutAPress) {
    Start(kFloor + Point("checko201", 0.1f) + Point("checkf000", -1.05f, 6) + Point("checkf000", -0.9f, 11));
    Step(2);
    EXPECT_EQ(Player().GimmickState(), gimmickState::On);
    EXPECT_EQ(Player().GimmickName(), "checko201");
    // From z 5 the point at z 6 lies 1.05 below the feet, out of reach; from z 10 the one at z 11
    // lies 0.9 below and starts the retry.
    Put({0, 0, 5});
    EXPECT_EQ(Player().GimmickState(), gimmickState::Off);
    EXPECT_EQ(Player().RetryState(), retryState::No);
    Put({0, 0, 10});
    EXPECT_EQ(Player().RetryState(), retryState::Start);
}

TEST_F(ChecksTest, ExaminingTakesASecondAndThenTheButtonRests) {
    Start(kFloor + Point("checkd005", 0.5f));
    // The button does nothing until about two seconds after entry: a press at 1.9 is lost, one at
    // 2.05 counts.
    StepSeconds(1.9f);
    Registry().JumpStart(0);
    EXPECT_EQ(Player().CheckState(), checkState::Find);
    StepSeconds(0.15f);
    Registry().JumpStart(0);
    EXPECT_EQ(Motion(), "CheckUnder");
    // The pad is held at a run, yet the feet must stay at z 0 while the check goes on, which ends
    // between 0.95 and 1.05 seconds.
    Drive(kRun, 0.95f);
    EXPECT_EQ(Player().CheckState(), checkState::Check);
    StepSeconds(0.1f);
    EXPECT_EQ(Player().CheckState(), checkState::GetStart);
    EXPECT_NEAR(Feet().z, 0, 0.01f);

    Hud().pad = 0;
    Player().SetCheckState(checkState::Item);
    // Only 1.05 seconds after the last press that counted, so the state stays; the next press
    // comes at 2.05 and leads to UseItemSet a second later.
    Registry().JumpStart(0);
    EXPECT_EQ(Player().CheckState(), checkState::Item);
    StepSeconds(1);
    Registry().JumpStart(0);
    StepSeconds(1.1f);
    EXPECT_EQ(Player().CheckState(), checkState::UseItemSet);
}

TEST_F(ChecksTest, ACheckThatIsCutShortDoesNotLeaveItsPose) {
    Start(kFloor + Point("checkd005", 0.5f));
    StepSeconds(2.1f);
    Registry().JumpStart(0);
    StepSeconds(0.5f);
    Player().SetCheckState(checkState::DispEnd);  // The player looked at an item meanwhile.
    StepSeconds(2);
    EXPECT_NE(Motion(), "CheckUnder");
}

TEST_F(ChecksTest, BadlyNamedPointsAreReportedOnceAndPassedOver) {
    Start(kFloor + Point("checku1", 1.5f) + Point("checkr300", 1.2f) + Point("checkd007", 0.5f) +
          "- {prefab: Course/Slab, name: ride, tag: RideObject, position: [0, 0.01, 0]}");
    // Ten frames give the probe ten chances to repeat itself, yet exactly three errors may come.
    // The valid point is the lowest of the three, so it is chosen only if the others are passed
    // over.
    Step(10);
    EXPECT_EQ(Player().ObjectName(), "checkd007");
    using testing::HasSubstr;
    EXPECT_THAT(TakeErrors(),
                testing::UnorderedElementsAre(HasSubstr("/checku1"), HasSubstr("/checkr300"), HasSubstr("/ride")));
}

}  // namespace
}  // namespace tide
