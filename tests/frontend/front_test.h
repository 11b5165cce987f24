#pragma once

#include "core/game/game.h"
#include "support/world_test.h"

namespace tide {

class Playtester;

// Plays the game's own title and menu by touches.
class FrontTest : public WorldTest {
protected:
    FrontTest();
    ~FrontTest() override;

    // A fresh start of the program, at the title. The saves stay.
    void Launch(DeviceProfile device = {});
    // The same, by a player who has saved in that stage with kSavedItem in the first slot.
    void LaunchWithSave(int stage, DeviceProfile device = {});
    // From there into the main menu.
    void EnterMenu(int savedStage = 0, DeviceProfile device = {});
    // Runs playtest commands, one to a line.
    [[nodiscard]] testing::AssertionResult Play(std::string_view script);
    // Presses the button with that handler, and waits until that scene has faded in.
    [[nodiscard]] testing::AssertionResult PressInto(std::string_view handler, std::string_view scene);

    static Game& TheGame() { return Game::Need(); }
    bool IsShown(std::string_view path) { return At(path).IsActive(); }
    std::string SpriteOf(std::string_view path);
    std::string TextOf(std::string_view path);

    static constexpr int kSavedItem = 2;

private:
    std::unique_ptr<Playtester> mTester;
};

}  // namespace tide
