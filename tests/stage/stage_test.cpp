/*
 * Carries out the shared steps of the stage tests: launching to the title, entering a scene and
 * running playtest scripts. The tester works on the current world, so both are replaced together
 * in Launch.
 */
#include "stage/stage_test.h"

#include "core/screen/auto_text_setter.h"
#include "engine/gui/sprite.h"
#include "playtest/playtester.h"

namespace tide {

StageTest::StageTest() { Launch(); }

StageTest::~StageTest() = default;

void StageTest::Launch(DeviceProfile device) {
    // The tester was built on the world that Restart destroys, so it has to go first.
    mTester.reset();
    Restart(std::move(device), "stage");
    mTester = std::make_unique<Playtester>(GetWorld());
    GetWorld().LoadSceneNow("BeachTitle");
    Step();
    TheGame().SetIsTutorialPlayed(true);
}

void StageTest::Enter(std::string_view scene, int stage) {
    TheGame().StageNo = stage;
    GetWorld().LoadSceneNow(scene);
    Step(2);
}

void StageTest::Dive(std::string_view scene, int stage, int item) {
    // The mode, the item in slot 0 and its selection are set before the scene loads, as on a real
    // arrival.
    TheGame().DiveMode = DiveMode::ToUnderWater;
    TheGame().ItemNumberSet2(0, item);
    TheGame().touchItemNumber = 0;
    Enter(scene, stage);
}

testing::AssertionResult StageTest::Play(std::string_view script) {
    const Reply reply = mTester->RunScript(script, "script");
    return reply ? testing::AssertionSuccess() : testing::AssertionFailure() << reply.Error();
}

bool StageTest::AwaitSceneSwitch() {
    // The handle turns false once the old HUD is destroyed, which tells the switch apart from a
    // HUD that is merely hidden.
    const Handle<BeachGameGUIManager> old = Hud();
    const bool switched = StepUntil([&] { return !old; });
    Step(2);
    return switched;
}

std::string StageTest::SpriteOf(std::string_view path) { return Hud().At(path).Need<Sprite>().SpriteName(); }

std::string StageTest::TextOf(std::string_view path) { return Hud().At(path).Need<AutoTextSetter>().textFileName; }

}  // namespace tide
