/*
 * Runs small play scripts in a windowless game world and checks the failure each gives back, where
 * an empty text means success. The managers and the camera are loaded before each test. Within a
 * test the world carries over from script to script, so later ones start from where earlier ones
 * left things.
 */
#include "playtest/playtester.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "core/game/game.h"
#include "support/world_test.h"

namespace tide {
namespace {

using testing::HasSubstr;

class PlaytesterTest : public WorldTest {
protected:
    PlaytesterTest() {
        LoadObjects("- prefab: Managers\n- prefab: Gui/GUICamera");
        mTester.checksGates = true;
    }
    // The failure, or nothing.
    std::string Play(std::string_view script) {
        const Reply reply = mTester.RunScript(script, "script");
        return reply ? "" : reply.Error();
    }
    void EnterCourse() {
        constexpr int kStageWithoutPuzzles = 4;
        Game::Need().StageNo = kStageWithoutPuzzles;
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_EQ(Play("start PilotCourse\nready"), "");
    }

    Playtester mTester{GetWorld()};
};

TEST_F(PlaytesterTest, AScriptStopsAtItsFirstFailureAndNamesTheLine) {
    const struct {
        const char* script;
        const char* failure;
    } cases[] = {
        {"step 1 # fine\n\nfly away", "script:3: fly away: there is no command"},
        {"step many", "usage: step N"},
        {"expect state items.0 == 3", "items.0 is -1"},
        {"expect state colour == red", "no field 'colour'"},
        {"expect step 1 frame > 0", "'step' is no condition"},
        {"wait 0.1 state stage == 9", "stage is 0"},
        {"unless state stage == 0\ntap /Nothing\nend\nif state stage == 0\ntap /Absent\nend", "script:5:"},
        {"walk 1 2", "control"},
    };
    for (const auto& c : cases) EXPECT_THAT(Play(c.script), HasSubstr(c.failure)) << c.script;

    EXPECT_THAT(Play("send /GUICamera NoSuchMethod"), HasSubstr("logged an error"));
    TakeErrors();
}

TEST_F(PlaytesterTest, AWalkthroughCannotSetThingsUpEvenThroughAnotherFile) {
    std::filesystem::create_directories("tests/walkthrough");
    std::ofstream("tests/cheat.play") << "set 0 0 1\n";
    std::ofstream("tests/walkthrough/01.play") << "run ../cheat.play\n";
    // Run directly the same file passes, so the refusal below comes from the walkthrough that runs
    // it.
    EXPECT_TRUE(mTester.RunFile("tests/cheat.play"));
    EXPECT_THAT(mTester.RunFile("tests/walkthrough/01.play").Error(), HasSubstr("not allowed in a walkthrough"));
}

TEST_F(PlaytesterTest, TheSweepAgreesWithWhatTouchesCanDo) {
    EnterCourse();
    EXPECT_EQ(Play(R"(
        reachable checku001 checku004
        hide checkj003
        step 1
        unreachable checku002 checku004
        show checkj003

        go checku001
        push block 5.42 0
        reachable checku002
        go checku002
        expect state position.y > 2.1
        go -6 4
        jump -6 13.5
        go checku004)"),
              "");
    // checku004 was reachable above; with north hidden the sweep must report a leak instead.
    EXPECT_THAT(Play("hide north\nstep 1\nreachable checku004"), HasSubstr("leaks"));
}

TEST_F(PlaytesterTest, WalkingStopsOnTheSpotAndFailsAtAWall) {
    EnterCourse();
    EXPECT_EQ(Play("walk -7 -9\nexpect state position.x < -6.85\nexpect state position.x > -7.15\nwalk 0 -7"), "");
    EXPECT_THAT(Play("walk 0 0"), HasSubstr("no headway"));
}

TEST_F(PlaytesterTest, AnAltarIsPushedRoundEitherWayAndLeftAtTheYaw) {
    EnterCourse();
    // Each turn starts where the last one ended: 170 to 60 is 110 degrees down, 60 to 300 is
    // shortest as 120 down through 0, and 300 to 310 is 10 up.
    for (const float yaw : {170.0f, 60.0f, 300.0f, 310.0f}) {
        EXPECT_EQ(Play(fmt::format("turn altar {}", yaw)), "");
        EXPECT_NEAR(AngleBetween(At("Yard/altar").LocalEuler().y, yaw), 0, 3);
    }
}

}  // namespace
}  // namespace tide
