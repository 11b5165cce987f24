#pragma once

#include <gmock/gmock.h>

#include "core/game/game.h"
#include "core/links.h"
#include "engine/device/input.h"
#include "engine/gui/touch_area.h"
#include "support/world_test.h"

namespace tide {

// Stands where the stage HUD would, and notes what reaches it: `- {name: Hud, HudSpy: {}}`.
class HudSpy : public Component, public StageHudLink {
public:
    static void Describe(TypeInfo<HudSpy>& type) { type.Method("Hear", &HudSpy::Hear); }
    void Hear() { ++messages; }
    void RaiseAutoSaveFlg() override { ++autoSaves; }
    void ShowResume() override { ++resumes; }
    void ConfirmHintNo() override { ++cancels; }

    int messages = 0, autoSaves = 0, resumes = 0, cancels = 0;
};

// The persistent managers and a GUI camera, without a stage.
class ManagersTest : public WorldTest {
protected:
    // Starts the program afresh, with the saves it has, in a scene that also holds `objects`.
    void Start(std::string_view objects = "", DeviceProfile device = {}) {
        Restart(std::move(device));
        GetWorld().Components().Add<HudSpy>();
        LoadObjects("- prefab: Managers\n- prefab: Gui/GUICamera\n- {name: Hud, HudSpy: {}}\n" + std::string(objects));
        Step();
    }
    // A scene "Other" to switch to.
    void ProvideOtherScene() { GetWorld().GetAssets().Provide("Scenes/Other", "objects: [{prefab: Managers}]"); }
    void SwitchToOtherScene() {
        ProvideOtherScene();
        Game::Need().LoadNextScene("Other");
        StepSeconds(1.1f);
    }

    HudSpy& Hud() { return At("Hud").Need<HudSpy>(); }
    Input& Fingers() { return GetWorld().GetSystem<Input>(); }
    void Tap(Vec2 pixel) {
        Fingers().FingerDown(0, pixel);
        Step();
        Fingers().FingerUp(0, pixel);
        Step();
    }
    void Tap(std::string_view path) { Tap(At(path).Need<TouchArea>().ScreenRect().Centre()); }
};

}  // namespace tide
