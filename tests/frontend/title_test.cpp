/*
 * Checks which buttons the title screen offers, where they lead and what they do to the saved
 * game. Launch and LaunchWithSave bring up the title, and a second Launch within a test shows what
 * outlasted the first. The last test instead builds a small Gui object by hand and sends it the
 * button messages directly.
 */
#include <gmock/gmock.h>

#include "engine/gui/button.h"
#include "engine/gui/gui.h"
#include "frontend/front_test.h"

namespace tide {
namespace {

using testing::UnorderedElementsAre;

class TitleTest : public FrontTest {
protected:
    std::vector<std::string> Handlers() {
        std::vector<std::string> handlers;
        // Lists just the buttons that can be pressed at this moment, so a panel that blocks the
        // others shows up as a shorter list.
        for (const Button* button : GetWorld().GetSystem<Gui>().PressableButtons()) handlers.push_back(button->handler);
        return handlers;
    }
};

TEST_F(TitleTest, ThePrivacyPanelComesFirstUntilThePlayerHasGoneIn) {
    std::string opened;
    Launch({.language = Language::Japanese, .openUrl = [&](const std::string& url) { opened = url; }});
    EXPECT_THAT(Handlers(), UnorderedElementsAre("Close"));
    ASSERT_TRUE(Play("press Close\npress TouchZelvor"));
    EXPECT_THAT(opened, testing::HasSubstr("/jp/"));
    EXPECT_THAT(Handlers(), UnorderedElementsAre("TouchGameStart", "TouchTutorial", "TouchZelvor"));

    // Closing the panel was not enough to dismiss it for good: it is back here, and is gone only
    // at the launch after TouchTutorial.
    Launch();
    EXPECT_EQ(SpriteOf("/Title/PrivacyPolicy/Agree"), "button_agree_en");
    ASSERT_TRUE(Play("press Close\npress TouchTutorial"));

    Launch();
    EXPECT_THAT(Handlers(), UnorderedElementsAre("TouchContinue", "TouchGameStart", "TouchTutorial", "TouchZelvor"));
}

TEST_F(TitleTest, ANewGameReplacesTheSavedOne) {
    LaunchWithSave(6);
    ASSERT_TRUE(Play("press TouchGameStart"));
    EXPECT_EQ(TheGame().NextSceneName, "OpeningDemo");

    // The fresh launch proves that the new game was written over the save, not merely set in
    // memory.
    Launch();
    EXPECT_EQ(TheGame().StageNo, 0);
    EXPECT_EQ(TheGame().ItemNumberGet(0), kNoItem);
    EXPECT_FALSE(TheGame().IsTutorialPlayed());
}

TEST_F(TitleTest, ContinueLeadsToTheAreaOrElseTheOpenBeach) {
    const std::pair<int, std::string_view> cases[] = {
        {0, "Standard00"}, {5, "Standard05"}, {4, "Standard04"}, {14, "FlagHunt14"}};
    for (const auto& [stage, scene] : cases) {
        LaunchWithSave(stage);
        ASSERT_TRUE(Play("press TouchContinue"));
        EXPECT_EQ(TheGame().NextSceneName, scene);
        EXPECT_EQ(TheGame().ItemNumberGet(0), kSavedItem);
    }
}

TEST_F(TitleTest, TheStageJumpStartsEvenTheSavedStageAfreshAndDoesNotSave) {
    LaunchWithSave(6);
    // The saved stage is also 6, so an empty item slot shows a fresh start rather than a restore.
    At("/Title").Send("StageGo", 6);
    EXPECT_EQ(TheGame().NextSceneName, "Standard06");
    EXPECT_EQ(TheGame().ItemNumberGet(0), kNoItem);

    Launch();
    EXPECT_EQ(TheGame().ItemNumberGet(0), kSavedItem);
}

TEST_F(TitleTest, TheSecondStartButtonOffersTheTutorialUntilItHasBeenPlayed) {
    for (const bool played : {false, true}) {
        // Each case needs its own start: a BeachMenu left over from the first pass would satisfy
        // the second one unnoticed.
        Restart();
        LoadObjects(R"(
- prefab: Managers
- {name: Gui, TitleGUIManager: {}, children: [{name: GameStartButton}, {name: Tutorial, active: false}]})");
        TheGame().SetIsTutorialPlayed(played);
        At("Gui").Send("TouchGameStart");
        EXPECT_FALSE(IsShown("Gui/GameStartButton"));
        EXPECT_EQ(IsShown("Gui/Tutorial"), !played);
        EXPECT_EQ(TheGame().NextSceneName == "BeachMenu", played);

        At("Gui").Send("TouchTutorial");
        EXPECT_FALSE(IsShown("Gui/Tutorial"));
        EXPECT_EQ(TheGame().NextSceneName, "BeachMenu");
    }
}

}  // namespace
}  // namespace tide
