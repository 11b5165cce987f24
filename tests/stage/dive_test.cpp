/*
 * Tests the dive: how long the air lasts, what stops it, and which scene a dive or its end leads
 * to. Most tests begin under water through Dive and then press buttons by script; the others start
 * on land and set the character's dive state by hand. The air gauge and Game's DiveMode tell
 * whether a reload, a surfacing or a return to the title has left the dive in the right state.
 */
#include "stage/stage_test.h"

namespace tide {
namespace {

constexpr int kTank = 5, kCrank = 6;

class DiveTest : public StageTest {
protected:
    // The gauge is the horizontal scale of its bar, where 1 stands for the 50 seconds of a full
    // tank.
    static float Gauge() { return Hud().At("Main/Tank/Gauge").LocalScale().x; }
};

TEST_F(DiveTest, TheTankMakesFiftySecondsOfTen) {
    // Any item but the tank leaves 10 seconds, so the gauge starts at 10 / 50 = 0.2. The window is
    // looked for 0.2 seconds before the air ends and again 0.2 seconds after.
    for (const auto& [item, seconds] : {std::pair(kCrank, 10.0f), std::pair(kTank, 50.0f)}) {
        Dive("Standard14", 6, item);
        EXPECT_NEAR(Gauge(), seconds / 50, 0.01);
        StepSeconds(seconds - 0.2f);
        EXPECT_FALSE(IsShown("ZeroTank"));
        StepSeconds(0.4f);
        EXPECT_TRUE(IsShown("ZeroTank"));
        EXPECT_EQ(Gauge(), 0);
        EXPECT_FALSE(IsShown("Main/BackButton") || IsShown("Main/AnalogPad"));
    }
}

TEST_F(DiveTest, APauseSavesAirAndATalkDoesNot) {
    Dive("Standard14", 6, kTank);
    // The 600 steps are ten seconds. Spent in the pause they cost nothing; spent in the talk below
    // they take 10 of 50 seconds and leave 0.8.
    ASSERT_TRUE(Play("press OpenPauseGUI\nstep 600\npress ClosePauseGUI"));
    EXPECT_GT(Gauge(), 0.99);
    Hud().OpenTalk00GUI();
    EXPECT_FALSE(IsShown("Talk00/HintButton"));
    ASSERT_TRUE(Play("step 600\npress CloseTalk00GUI"));
    EXPECT_NEAR(Gauge(), 0.8, 0.01);
}

TEST_F(DiveTest, AReloadUnderWaterArrivesAsTheDiveDid) {
    Dive("Standard14", 6, kTank);
    ASSERT_TRUE(Play("step 300\npress UseItemGUI00\nexpect state selected == -1\npress OpenPauseGUI"));
    ASSERT_TRUE(Play("press Retry\npress Retry"));  // The button stays up during the fade.
    ASSERT_TRUE(AwaitSceneSwitch());
    EXPECT_EQ(TheGame().DiveMode, DiveMode::UnderWater);
    EXPECT_EQ(Character().DiveState(), Player2::diveState::Dive);
    // The 300 steps before the reload had used five seconds, a tenth of the tank. A gauge above
    // 0.99 shows that the air was filled again.
    EXPECT_GT(Gauge(), 0.99);
}

TEST_F(DiveTest, LeavingForTheTitleEndsTheDive) {
    Dive("Standard13", 0, kNoItem);
    ASSERT_TRUE(Play("press OpenPauseGUI\npress ToMenu"));
    ASSERT_TRUE(AwaitSceneSwitch());
    EXPECT_EQ(GetWorld().SceneName(), "BeachTitle");
    EXPECT_EQ(TheGame().DiveMode, DiveMode::Land);
}

TEST_F(DiveTest, ADiveUnderWayDoesNotOvertakeTheTitle) {
    Enter("Standard00");
    Character().SetDiveState(Player2::diveState::Dive);
    // The dive is already running when the player leaves, and its own scene switch must not
    // replace the one to the title.
    ASSERT_TRUE(Play("step 160\npress OpenPauseGUI\npress ToMenu"));
    ASSERT_TRUE(AwaitSceneSwitch());
    EXPECT_EQ(GetWorld().SceneName(), "BeachTitle");
}

// A sea bed that a course page opened has no shore above it, and surfacing there would load nothing.
TEST_F(DiveTest, SurfacingWithoutAShoreAboveGoesToTheTitle) {
    Dive("Standard14", 4, kNoItem);
    ASSERT_TRUE(Play("press Ascend\npress ZeroTank"));
    ASSERT_TRUE(AwaitSceneSwitch());
    EXPECT_EQ(GetWorld().SceneName(), "BeachTitle");
    EXPECT_EQ(TheGame().DiveMode, DiveMode::Land);
}

TEST_F(DiveTest, TheHarbourHasItsOwnSeaBed) {
    // The two distances lie just on either side of 20: a boat closer than that leads to sea bed
    // 17, one farther away to 16.
    for (const auto& [distance, scene] : {std::pair(19.9f, 17), std::pair(20.1f, 16)}) {
        // The pass before this one ended under water, so the mode is put back to land first.
        TheGame().DiveMode = DiveMode::Land;
        Enter("OpenBeach", 9);
        SceneObject* boat = nullptr;
        // Each new object becomes the parent of the next, beginning with none, which builds the
        // path BeachMap09/Gimic14/boat.
        for (const char* name : {"BeachMap09", "Gimic14", "boat"}) boat = &GetWorld().CreateObject(name, boat);
        boat->SetPosition(Character().Owner().Position() + kRight * distance);
        Character().SetDiveState(Player2::diveState::ToUnderWater);
        ASSERT_TRUE(AwaitSceneSwitch());
        EXPECT_EQ(TheGame().DiveSceneNo, scene);
        EXPECT_EQ(GetWorld().SceneName(), fmt::format("Standard{}", scene));
    }
}

}  // namespace
}  // namespace tide
