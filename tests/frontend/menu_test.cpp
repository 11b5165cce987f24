/*
 * Walks through the main menu and its windows as a first-time and as a returning player, on
 * devices that differ in language, screen size and connection. The scripts press buttons in the
 * order in which the windows allow it, so a step left out strands the ones after it. Choices and
 * training are checked both on screen and after a relaunch, which shows that the game saved them
 * itself. The last test measures the sprites of each page against the screen and the jump buttons.
 */
#include <gmock/gmock.h>

#include "engine/device/input.h"
#include "engine/gui/button.h"
#include "engine/gui/gui.h"
#include "engine/gui/sprite.h"
#include "frontend/front_test.h"
#include "player/character_model_manager.h"

namespace tide {
namespace {

const std::string kWindow = "/Menu/MainMenu/mainUI/CharaWindow00";
const std::string kTraining = "/Menu/MainMenu/mainUI/Training";

class MenuTest : public FrontTest {
protected:
    // From the main menu and back to it, on every page of each.
    void VisitEveryWindow() {
        // Going back from the first help page wraps round to the last, number 20. Of the 22
        // presses forward, the first leads to page 1, the twenty-first to page 1 again and the
        // last to page 2, so the wrap is crossed both ways.
        ASSERT_TRUE(Play("press OpenHelp\npress HelpBeforPage"));
        EXPECT_EQ(SpriteOf("/Menu/Help/Card/Page"), "help_page_20");
        for (int page = 0; page < 22; ++page) ASSERT_TRUE(Play("press HelpNextPage"));
        EXPECT_EQ(SpriteOf("/Menu/Help/Card/Page"), "help_page_2");
        ASSERT_TRUE(Play("press Open"));
        // Three presses turn the four pages and the fourth is the OK on the last one.
        for (int page = 0; page < 4; ++page) ASSERT_TRUE(Play("press NextMainTutorial"));
        ASSERT_TRUE(Play(R"(press CloseHelp
                            press PushLeaderboard
                            press CloseBoard
                            press PushAchievement
                            press CloseBoard
                            press OpenReward
                            press CloseRewardWindow)"));
    }
    // Unlike the cut-short case in the training test, nothing closes the video here, so the reward
    // is earned and the growth window appears.
    void Train() { ASSERT_TRUE(Play("press OpenReward\npress DecideReward\npress CloseGrowUpWindow")); }
    // The object name of the figure on show, such as pc03, which tells the character without
    // reading the save.
    static std::string Figure() { return CharacterModelManager::Need().GetCharaData(0).Owner().Name(); }
};

TEST_F(MenuTest, TheFirstRunLeadsFromTheCharactersToACourseAndBack) {
    // The character a new player begins with depends on the language. The second round launches
    // over whatever the first has saved and must still be led through the character select.
    for (const auto& [language, first] : {std::pair(Language::English, "pc02"), {Language::Japanese, "pc00"}}) {
        Launch({.language = language});
        // The flag is true once the first start-up is over, as LaunchWithSave sets it for a player
        // with a save. Until then a window on the title has to be closed first.
        if (!TheGame().IsFirstStartUp()) {
            ASSERT_TRUE(Play("press Close"));
        }
        ASSERT_TRUE(PressInto("TouchTutorial", "BeachMenu"));
        EXPECT_EQ(Figure(), first);
        EXPECT_FALSE(IsShown("/Menu/MainMenu"));
        EXPECT_FALSE(IsShown("/Menu/CharaSelect/BackButton"));

        ASSERT_TRUE(Play("press CloseTutorialWindow\npress CloseCharSelect\npress CloseTutorialWindow"));
        EXPECT_FALSE(IsShown("/CourseSelectSub/RotationGUIManager/EnterButton"));
        ASSERT_TRUE(Play("press CloseCupMessenger\npress CloseCupSelect"));
        VisitEveryWindow();
        Train();
        ASSERT_TRUE(Play("press PushStandard\npress CloseTutorialWindow\npress GameStart"));
        EXPECT_EQ(TheGame().NextSceneName, "Standard00");
        EXPECT_TRUE(TheGame().IsTutorial);
    }
}

TEST_F(MenuTest, AReturningPlayerChoosesAnyCharacterAndItIsSaved) {
    for (const Language language : {Language::English, Language::Japanese}) {
        EnterMenu(0, {.language = language});
        VisitEveryWindow();
        ASSERT_TRUE(Play("press OpenCharSelect"));
        for (int number = 0; number < kCharaCount; ++number) {
            // The buttons count from 1 and hold six characters to a page: number 15 is on page 3,
            // button 4.
            ASSERT_TRUE(Play(fmt::format("press ButtonPageSelect_{}", number / 6 + 1)));
            // Looked at before the new choice, so the character in use is still the previous one.
            // When number 6 opens the second page, character 5 is in use and the cursor stays
            // hidden.
            EXPECT_EQ(IsShown("/Menu/CharaSelect/CharaList/SelectCursol00"),
                      TheGame().IsUseCharaType() / 6 == number / 6);
            ASSERT_TRUE(Play(fmt::format("press ButtonCharSelect_{}", number % 6 + 1)));
            EXPECT_EQ(Figure(), fmt::format("pc{:02}", number));
        }
        EXPECT_EQ(TextOf("/Menu/CharaSelect/Canvas/Acceleration_Num"), "65/100");
        ASSERT_TRUE(Play("press CloseCharSelect"));
        ASSERT_TRUE(PressInto("TouchBackToTitle", "BeachTitle"));
    }
    // EnterMenu writes the stage and the items but no character, so pc15, the last one chosen, can
    // only come from the game's own save.
    EnterMenu();
    EXPECT_EQ(Figure(), "pc15");
}

TEST_F(MenuTest, ChoosingWithOneFingerWhileAnotherClosesTheSelectStillBringsTheFigure) {
    EnterMenu();
    ASSERT_TRUE(Play("press OpenCharSelect\nstep 2"));
    Input& input = GetWorld().GetSystem<Input>();
    const Vec2 portrait = At("/Menu/CharaSelect/CharaList/Page01/Button03").Need<Button>().ScreenRect().Centre();
    const Vec2 back = At("/Menu/CharaSelect/BackButton").Need<Button>().ScreenRect().Centre();
    // Both fingers land in one frame and lift together two frames later, so the choice and the
    // closing of the select meet in the same frame.
    input.FingerDown(0, portrait), input.FingerDown(1, back);
    Step(2);
    input.FingerUp(0, portrait), input.FingerUp(1, back);
    Step(2);
    ASSERT_TRUE(IsShown("/Menu/MainMenu"));
    EXPECT_EQ(Figure(), "pc03");
}

TEST_F(MenuTest, AMenuEnteredBeforeTheFirstStartUpShowsTheTourOnce) {
    Launch();
    // Loading the menu directly passes by the title, and no save is prepared, so the start-up flag
    // is still unset.
    ASSERT_TRUE(Play("load BeachMenu"));
    for (int page = 0; page < 4; ++page) {
        EXPECT_TRUE(IsShown(fmt::format("/Menu/MainTutorial/Page{}", page)));
        EXPECT_EQ(SpriteOf("/Menu/MainTutorial/Next"), page == 3 ? "button_ok" : "button_forward");
        ASSERT_TRUE(Play("press NextMainTutorial"));
    }
    ASSERT_TRUE(Play("press CloseTutorialWindow"));

    // The test saves nothing itself; that the tour was seen must have been stored by closing it.
    Launch();
    ASSERT_TRUE(Play("load BeachMenu"));
    EXPECT_FALSE(IsShown("/Menu/MainTutorial"));
}

TEST_F(MenuTest, TrainingGrowsTheChosenCharacterUpToAHundred) {
    EnterMenu();
    // The first index is the ability, the second the character. With 55 + 45 = 100 the top speed
    // is full and can gain 0, while 55 + 42 = 97 leaves acceleration a gain of 3.
    TheGame().IsPowerUpCharacter()[0][0] = 45;  // Its bases are all 55.
    TheGame().IsPowerUpCharacter()[1][0] = 42;
    ASSERT_TRUE(
        Play("press OpenReward\npress DecideReward\nstep 10\ntap /Managers/AdvertProvider/Interlude/Close\nstep 10"));
    EXPECT_EQ(TextOf(kWindow + "/Chara/Canvas/Reflection_Num"), "55/100") << "a video cut short trains nothing";

    Train();
    EXPECT_EQ(SpriteOf("/Menu/GrowUp/CharaWindow/MaxSpeed/UpNum_00"), "num_e_0");
    EXPECT_EQ(SpriteOf("/Menu/GrowUp/CharaWindow/Acceleration/UpNum_00"), "num_e_3");
    // Kept in a local because the relaunch below replaces the game's state. Reflection is far from
    // its limit, so its gain is not cut.
    const int growth = TheGame().growUpReflection;
    EXPECT_THAT(growth, testing::AnyOf(5, 6, 7));

    EnterMenu();
    EXPECT_EQ(TheGame().IsPowerUpCharacter()[2][1], 0);
    EXPECT_EQ(TextOf(kWindow + "/Chara/Canvas/Reflection_Num"), fmt::format("{}/100", 55 + growth));
    EXPECT_FLOAT_EQ(At(kWindow + "/Acceleration/Gage/Meter00").LocalScale().x, 0.55f);
    EXPECT_FLOAT_EQ(At(kWindow + "/Acceleration/Gage/Meter01").LocalScale().x, 1);
    // Reflection is now 55 + 44 = 99, so any gain fills it. With all three abilities at 100 there
    // is nothing left to train, and the button goes.
    TheGame().IsPowerUpCharacter()[2][0] = 44;
    Train();
    EXPECT_FALSE(IsShown(kTraining));
}

TEST_F(MenuTest, TheListOfOurGamesOpensFromTheMainMenuAndTheCoursePage) {
    std::vector<std::string> opened;
    EnterMenu(0, {.openUrl = [&](const std::string& url) { opened.push_back(url); }});
    ASSERT_TRUE(Play("press TouchMoreGames\npress PushStandard\npress StageOpen\npress OpenURL"));
    // ElementsAre also fixes the number and order: one address from the main menu, then one from
    // the course page.
    EXPECT_THAT(opened, testing::ElementsAre(testing::HasSubstr("/store/"), testing::HasSubstr("/more-games/")));
}

TEST_F(MenuTest, ThereIsNoTrainingWithoutAVideo) {
    EnterMenu(0, {.isOnline = false});
    EXPECT_FALSE(IsShown(kTraining));
}

TEST_F(MenuTest, EveryPageFitsTheScreenAndKeepsClearOfTheJumpButtons) {
    const auto expectClear = [this](SceneObject& page, Vec2 screen) {
        std::vector<Rect> jumps;
        for (const Button* button : GetWorld().GetSystem<Gui>().PressableButtons()) {
            if (button->Owner().Name().starts_with("ImmediateButton")) jumps.push_back(button->ScreenRect());
        }
        // Without this count, a missing or renamed button would let the overlap check pass with
        // nothing to compare.
        ASSERT_EQ(jumps.size(), 9u);
        page.ForEachInTree([&](SceneObject& object) {
            const Sprite* sprite = object.Get<Sprite>();
            if (!sprite || !object.IsActive()) return;
            // World positions have their origin in the middle of the screen, so half the screen is
            // added: on 960 x 540 the world's origin becomes (480, 270).
            const Vec2 centre = Vec2(object.ToWorld({sprite->Bounds().Centre(), 0})) + screen / 2.0f;
            const Vec2 half = Vec2(sprite->BoundsSize() * object.Scale()) / 2.0f;
            // True when the point lies closer to the sprite's centre than the limit on both axes.
            // The comparison is strict, so a sprite that just touches the screen's edge counts as
            // clipped, but one that just touches a jump button does not overlap it.
            const auto reaches = [&](Vec2 point, Vec2 within) {
                return glm::all(glm::lessThan(glm::abs(point - centre), within));
            };
            EXPECT_TRUE(reaches(screen / 2.0f, screen / 2.0f - half)) << object.Path() << " is clipped";
            for (const Rect& jump : jumps) {
                // Two rectangles overlap when their centres are closer than the sum of their half
                // sizes on both axes. A sprite 100 wide and a button 60 wide need less than 80
                // between them across, and the like in height.
                EXPECT_FALSE(reaches(jump.Centre(), half + Vec2(jump.width, jump.height) / 2.0f)) << object.Path();
            }
        });
    };
    // Each way starts from the page before it, so the order matters.
    const std::pair<const char*, const char*> pages[] = {
        {"step 1", "/Menu/MainMenu"},
        {"press OpenCharSelect", "/Menu/CharaSelect"},
        {"press CloseCharSelect\npress OpenHelp", "/Menu/Help"},
        {"press CloseHelp\npress PushStandard", "/CourseSelectSub"},
        {"press StageOpen", "/Menu/CupSelect"},
    };
    // A 16:9 screen, a 4:3 one and a long phone. The size belongs to the device, so each needs its
    // own launch.
    for (const auto& [width, height] : {std::pair(960, 540), {1024, 768}, {2340, 1080}}) {
        SCOPED_TRACE(width);
        EnterMenu(5, {.screenWidth = width, .screenHeight = height});
        for (const auto& [way, page] : pages) {
            ASSERT_TRUE(Play(way));
            Step(10);
            expectClear(At(page), Vec2(width, height));
        }
    }
}

}  // namespace
}  // namespace tide
