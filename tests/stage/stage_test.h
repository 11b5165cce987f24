#pragma once

#include "core/game/game.h"
#include "player/character_model_manager.h"
#include "stage/beach_game_gui_manager.h"
#include "support/world_test.h"

namespace tide {

class Playtester;

// Plays the small scenes of tests/assets/stage, which stand in for the areas of the same names.
class StageTest : public WorldTest {
protected:
    using DiveMode = Game::diveModeState;

    StageTest();
    ~StageTest() override;

    // A fresh start of the program, at the title, by someone who has seen the tutorial.
    void Launch(DeviceProfile device = {});
    // Loads the scene and waits out the start sequence.
    void Enter(std::string_view scene, int stage = 0);
    // Arrives as a dive would, with that item selected.
    void Dive(std::string_view scene, int stage, int item);
    // Runs playtest commands, one to a line.
    [[nodiscard]] testing::AssertionResult Play(std::string_view script);
    [[nodiscard]] bool AwaitSceneSwitch();

    static Game& TheGame() { return Game::Need(); }
    static BeachGameGUIManager& Hud() { return BeachGameGUIManager::Need(); }
    static Player2& Character(int index = 0) { return CharacterModelManager::Need().GetCharaData(index); }
    // These take paths below the HUD.
    static bool IsShown(std::string_view path) { return Hud().At(path).IsActive(); }
    static std::string SpriteOf(std::string_view path);
    static std::string TextOf(std::string_view path);

private:
    std::unique_ptr<Playtester> mTester;
};

}  // namespace tide
