/*
 * Carries the front-end tests from a fresh program to the title and the menu. Launch rebuilds the
 * world and its Playtester, LaunchWithSave launches twice around a save, and Play and PressInto
 * send scripts to the current Playtester.
 */
#include "frontend/front_test.h"

#include "core/game/fade.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "playtest/playtester.h"

namespace tide {

FrontTest::FrontTest() = default;

// Defined here, where Playtester is complete, as the unique_ptr needs to delete it.
FrontTest::~FrontTest() = default;

void FrontTest::Launch(DeviceProfile device) {
    // The old tester was built on the old world, so it goes before the restart.
    mTester.reset();
    Restart(std::move(device));
    mTester = std::make_unique<Playtester>(GetWorld());
    GetWorld().LoadSceneNow("BeachTitle");
    Step(2);
}

void FrontTest::LaunchWithSave(int stage, DeviceProfile device) {
    Launch();
    Game& game = TheGame();
    game.SetIsFirstStartUp(true);
    game.SetIsTutorialPlayed(true);
    game.StageNo = stage;
    game.ItemAllReset();
    game.ItemNumberSet2(0, kSavedItem);
    game.Save();
    // The second launch reads the save back, now on the requested device.
    Launch(std::move(device));
}

void FrontTest::EnterMenu(int savedStage, DeviceProfile device) {
    LaunchWithSave(savedStage, std::move(device));
    ASSERT_TRUE(PressInto("TouchTutorial", "BeachMenu"));
}

testing::AssertionResult FrontTest::Play(std::string_view script) {
    const Reply reply = mTester->RunScript(script, "script");
    return reply ? testing::AssertionSuccess() : testing::AssertionFailure() << reply.Error();
}

testing::AssertionResult FrontTest::PressInto(std::string_view handler, std::string_view scene) {
    if (auto played = Play(fmt::format("press {}\nwait 3 state scene == {}", handler, scene)); !played) return played;
    // The scene can be current while the fade still covers it.
    if (StepUntil([] { return !Fade::Need().IsCovering(); })) return testing::AssertionSuccess();
    return testing::AssertionFailure() << scene << " stays dark";
}

std::string FrontTest::SpriteOf(std::string_view path) { return At(path).Need<Sprite>().SpriteName(); }

std::string FrontTest::TextOf(std::string_view path) { return At(path).Need<Label>().Text(); }

}  // namespace tide
