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

}  // namespace
}  // namespace tide
