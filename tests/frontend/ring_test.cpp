/*
 * Turns the ring of courses by raw finger input and checks which item it comes to rest on.
 * OpenRing brings up the ring at a saved stage, Swipe plays a drag frame by frame, and
 * GetMissionNum tells the selection, which is -1 while a page glides. How far the ring turns
 * depends on both the length and the speed of the swipe, so the frame counts here are as much a
 * part of each case as the distances. Later tests cover tapping, stars, the choice of ring and the
 * selector's errors.
 */
#include <gmock/gmock.h>

#include "engine/device/input.h"
#include "frontend/front_test.h"
#include "frontend/ring/rotation_gui.h"
#include "frontend/ring/rotation_selector.h"

namespace tide {
namespace {

const std::string kSelector = "/CourseSelectSub/RotationGUIManager";

class RingTest : public FrontTest {
protected:
    void OpenRing(int stage) {
        EnterMenu(stage);
        ASSERT_TRUE(Play("press PushStandard\nstep 2"));
    }
    RotationGUI& Ring(const std::string& cup = "Standard") { return At(kSelector + "/" + cup).Need<RotationGUI>(); }
    // The items carry two digits in their names, so stage 6 is tapped at Item06.
    std::string TapItem(int stage) { return fmt::format("tap {}/Standard/Item{:02}/Depth/Card", kSelector, stage); }

    // The finger is down for `frames` frames, and lifts in the next.
    void Swipe(Vec2 from, float distance, int frames) {
        Input& input = GetWorld().GetSystem<Input>();
        input.FingerDown(0, from);
        // The last move already reaches the full distance, and the finger lifts there. A swipe of
        // 100 in 5 frames moves to 25, 50, 75 and 100. With one frame the loop is skipped, so
        // frames - 1 never divides as zero.
        for (int frame = 1; frame < frames; ++frame) {
            Step();
            input.FingerMove(0, from + Vec2(distance * float(frame) / float(frames - 1), 0));
        }
        Step();
        input.FingerUp(0, from + Vec2(distance, 0));
        Step();
    }
};

TEST_F(RingTest, ASwipeTurnsItByItsLengthAndSpeed) {
    // Each case starts at stage 1, and a swipe to the left leads to higher numbers. The ring has
    // 16 items, so the hard flick goes three back, from 1 to -2, which is 14. The flick within one
    // card goes two back, to 15.
    const struct {
        const char* name;
        Vec2 from;
        float distance;
        int frames;
        int selected;
    } cases[] = {
        {"a short drag springs back", {480, 200}, 60, 30, 1},
        {"a longer one completes its page", {480, 200}, 90, 30, 0},
        {"further pages are shorter", {940, 200}, -800, 80, 3},
        {"a quick but gentle swipe is no flick", {480, 200}, -100, 8, 2},
        {"a flick adds a page", {480, 200}, -200, 8, 3},
        {"a hard flick adds two, round the end", {300, 200}, 270, 5, 14},
        {"a flick within one card does not open it", {420, 200}, 100, 4, 15},
        {"outside the band nothing turns", {20, 450}, 300, 30, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenRing(1);
        Swipe(c.from, c.distance, c.frames);
        // Long enough for the glide to end; until then nothing is selected.
        StepSeconds(1.5f);
        EXPECT_EQ(Ring().GetMissionNum(), c.selected);
        EXPECT_TRUE(Ring().IsAtRest());
        EXPECT_NEAR(Ring().GetSelectObject(c.selected).RotationGUI->Position().x, 0, 0.01f);
        EXPECT_FALSE(IsShown("/Menu/CupSelect"));
    }
}

TEST_F(RingTest, AGlidingPageSelectsNothingAndOutlastsTheNextTouch) {
    OpenRing(1);
    Swipe({480, 200}, -200, 8);
    Step();
    // The swipe is on its way to 3, but neither the old nor the new item counts as selected yet,
    // and there is nothing to enter.
    EXPECT_EQ(Ring().GetMissionNum(), -1);
    EXPECT_FALSE(IsShown(kSelector + "/EnterButton"));

    // A touch without movement during the glide must neither stop it nor change its goal.
    Swipe({20, 300}, 0, 3);
    StepSeconds(1);
    EXPECT_EQ(Ring().GetMissionNum(), 3);
    EXPECT_TRUE(IsShown(kSelector + "/EnterButton"));
    // Once at rest the ring takes swipes again, here one page back from 3.
    Swipe({480, 200}, 90, 30);
    StepSeconds(1);
    EXPECT_EQ(Ring().GetMissionNum(), 2);
}

// The pause has left a call behind, which ends the swipe in the middle of the glide.
TEST_F(RingTest, ASlowDragAfterAPauseSelectsNothingUntilItsPageIsComplete) {
    OpenRing(1);
    Input& input = GetWorld().GetSystem<Input>();
    input.FingerDown(0, {480, 200});
    Step(30);
    // The whole drag of 100 happens in a single frame after 30 frames of holding still.
    input.FingerMove(0, {380, 200});
    Step();
    input.FingerUp(0, {380, 200});
    // Seven frames after the lift the page is still gliding; ten more complete it.
    Step(7);
    EXPECT_EQ(Ring().GetMissionNum(), -1);
    Step(10);
    EXPECT_EQ(Ring().GetMissionNum(), 2);
}

TEST_F(RingTest, ATappedItemComesToTheCentreAndThenOpens) {
    OpenRing(5);
    // Each item is at most two places from the one before it, in both directions. A first tap only
    // centres the item; it takes another tap there to open it.
    for (const int stage : {6, 8, 7, 5, 3}) {
        ASSERT_TRUE(Play(TapItem(stage) + "\nstep 60"));
        EXPECT_EQ(Ring().GetMissionNum(), stage);
    }
    Swipe({480, 200}, 3, 6);  // An unsteady tap.
    Step();
    EXPECT_TRUE(IsShown("/Menu/CupSelect"));
    EXPECT_FALSE(Ring().Owner().IsActive());
    EXPECT_EQ(SpriteOf("/Menu/CupSelect/Window/CourseThum"), "thum_lv_03");
}

TEST_F(RingTest, StarsFollowTheRuleOfTheCourse) {
    // The same number can light a different count of stars: 2 gives two on stage 2 but one on
    // stage 9, and 4 gives three on stage 11 but two on stage 12.
    const struct {
        int stage, won, lit;
    } cases[] = {{0, 7, 3}, {2, 2, 2}, {8, 3, 2}, {11, 4, 3}, {9, 2, 1}, {12, 4, 2}, {15, 5, 3}};
    EnterMenu();
    // Set after the launch, which would replace it, and before the ring opens and shows it.
    for (const auto& c : cases) TheGame().StageInfoDataStandard()[c.stage].IsClearFlagNum = c.won;
    ASSERT_TRUE(Play("press PushStandard"));
    for (const auto& c : cases) {
        for (int star = 1; star <= 3; ++star) {
            const std::string path = fmt::format("{}/Standard/Item{:02}/Depth/Card/Star{}", kSelector, c.stage, star);
            EXPECT_EQ(SpriteOf(path), star <= c.lit ? "e_star_on" : "e_star_off") << path;
        }
    }
}

TEST_F(RingTest, AfterAFlagHuntPageTheMenuOpensOnThatCupsRing) {
    OpenRing(13);
    ASSERT_TRUE(Play("press StageOpen"));
    ASSERT_TRUE(PressInto("GameStart", "FlagHunt13"));
    ASSERT_TRUE(Play("press OpenPauseGUI"));
    ASSERT_TRUE(PressInto("ToMenu", "BeachTitle"));
    ASSERT_TRUE(PressInto("TouchTutorial", "BeachMenu"));
    ASSERT_TRUE(Ring("FlagHunt").Owner().IsActive());
    // This ring has its own numbering: the stage opened as 13 on the Standard ring is 5 here.
    EXPECT_EQ(Ring("FlagHunt").GetMissionNum(), 5);

    // The hard flick from the first test, in the other direction.
    Swipe({700, 200}, -270, 5);
    StepSeconds(1.5f);
    ASSERT_TRUE(Play("press StageOpen\nstep 1"));
    EXPECT_EQ(SpriteOf("/Menu/CupSelect/Window/CourseThum"), "thum_lv_00");
    EXPECT_FALSE(Ring("FlagHunt").Owner().IsActive());
    EXPECT_FALSE(Ring("Standard").Owner().IsActive());
}

TEST_F(RingTest, TheSelectorRefusesInTheSystemLanguage) {
    LoadObjects("- {name: Selector, RotationSelector: {rotationGUI: ['']}}");
    At("Selector").Need<RotationSelector>().Open(0);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("RotationSelector.Open(int num),Target:rotationGUI,of something, "
                                                   "the state of containing nothing inside"));

    EnterMenu(0, {.language = Language::Japanese});
    // No ring has been opened since the menu was entered, so no item is selected. The error comes
    // in the device's language and the course page stays closed.
    At(kSelector).Need<RotationSelector>().StageOpen();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("RotationSelector.StageOpen(),対象:selectNum,存在しない番号です"));
    EXPECT_FALSE(IsShown("/Menu/CupSelect"));
}

}  // namespace
}  // namespace tide
