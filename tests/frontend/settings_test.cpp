/*
 * Drives the pause window's volume sliders and vibration switch by simulated touches, then reads
 * the result at both ends: the widgets on screen and the values in Game and SoundManager. The
 * tests begin with OpenPauseWindow, which starts the scene on a chosen device and stops world
 * time, so the controls have to work while the game stands still.
 */
#include <gmock/gmock.h>

#include "core/game/game.h"
#include "core/sound/sound_manager.h"
#include "engine/gui/button.h"
#include "engine/gui/sprite.h"
#include "frontend/settings/volume_controller.h"
#include "support/managers_test.h"

namespace tide {
namespace {

class SettingsTest : public ManagersTest {
protected:
    void OpenPauseWindow(DeviceProfile device = {}) {
        Start("- {prefab: Hud/Pause, active: true}", std::move(device));
        GetWorld().SetTimeScale(0);
    }
};

TEST_F(SettingsTest, TheKnobStaysUnderTheFingerAndSetsOnlyItsOwnVolume) {
    for (const auto& [width, height] : {std::pair(960, 540), {1024, 768}, {2340, 1080}}) {
        SCOPED_TRACE(width);
        // Reach, knob and bar are looked up afresh in each pass, because the window is opened anew
        // for that screen size.
        OpenPauseWindow({.screenWidth = width, .screenHeight = height});
        const Vec2 middle = At("Pause/BGMVolume").Need<Button>().ScreenRect().Centre();
        const float reach = At("Pause/BGMVolume").Need<VolumeController>().MaxPosX();
        const SceneObject& knob = At("Pause/BGMVolume/Knob");
        const Sprite& bar = At("Pause/BGMVolume/Bar").Need<Sprite>();
        EXPECT_NEAR(knob.Position().x, reach, 0.01f);

        Fingers().FingerDown(0, {5, 5});  // A thumb that rests elsewhere.
        Fingers().FingerDown(1, middle);
        Step();
        // Offsets are in units of the reach, so the volume is (offset + 1) / 2, held between 0 and
        // 1: 0.5 gives 0.75, and 1.5, past the end of the track, gives 1.
        for (const auto& [offset, volume] : {std::pair(0.0f, 0.5f), {0.5f, 0.75f}, {-1.5f, 0.0f}, {1.5f, 1.0f}}) {
            Fingers().FingerMove(1, middle + Vec2(offset * reach, 0));
            Step();
            EXPECT_NEAR(Game::Need().BGMVolume(), volume, 0.011f);
            EXPECT_NEAR(SoundManager::Need().BGMVolume(), volume, 0.001f);
            EXPECT_NEAR(knob.Position().x, (2 * volume - 1) * reach, 0.01f);
            EXPECT_NEAR(bar.Owner().ToWorld({bar.Bounds().width, 0, 0}).x, knob.Position().x, 0.01f);
            EXPECT_EQ(Game::Need().SEVolume(), 1);
        }
    }
}

TEST_F(SettingsTest, ShowingASliderDoesNotWearTheStoredVolumeDown) {
    OpenPauseWindow();
    for (int percent = 0; percent <= 100; ++percent) {
        // Half percents fall between whole ones, and the last, 1.005, lies above 1; whatever Game
        // stores for them must survive being shown unchanged.
        Game::Need().SetSEVolume((percent + 0.5f) / 100);
        const float stored = Game::Need().SEVolume();
        At("Pause/SEVolume").Need<VolumeController>().SetVolume(stored);
        EXPECT_EQ(Game::Need().SEVolume(), stored) << percent;
    }
}

TEST_F(SettingsTest, TheSwitchNeedsAVibratorAndBuzzesOnlyWhenSwitchedOn) {
    OpenPauseWindow();
    EXPECT_FALSE(At("Pause/Vibration").IsActive());

    std::vector<int> buzzes;
    OpenPauseWindow({.platform = Platform::Android, .privateDataDirectory = ".", .vibrate = [&](int time) {
                         buzzes.push_back(time);
                     }});
    // The setting starts on, so the first tap turns it off in silence and the second gives the one
    // buzz of 500.
    for (const bool on : {false, true}) {
        Tap("Pause/Vibration");
        EXPECT_EQ(Game::Need().IsVibration(), on);
        EXPECT_EQ(At("Pause/Vibration").Need<Sprite>().SpriteName(),
                  on ? "button_vibration_on" : "button_vibration_off");
    }
    EXPECT_THAT(buzzes, testing::ElementsAre(500));
}

}  // namespace
}  // namespace tide
