#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game/game.h"
#include "player/player2.h"
#include "puzzles/areas.h"
#include "stage/beach_game_gui_manager.h"
#include "support/world_test.h"

namespace tide {

// The real HUD over a stand-in for an area: empty objects at the origin, for all that its puzzles name.
// The character's own work is switched off, and the test reports what it finds in its place.
class PuzzleTest : public WorldTest {
protected:
    using checkState = Player2::checkState;
    using Items = std::vector<int>;

    PuzzleTest();
    ~PuzzleTest() override;

    // Starts the area afresh.
    void Start(std::string_view scene, const Items& items = {});
    // Loads a scene of the current stage, as a dive, a retry or a skip does.
    void Enter(std::string_view scene);
    void Reload() { Enter(mArea->scene); }

    static Game& GetGame() { return Game::Need(); }
    static BeachGameGUIManager& Hud() { return BeachGameGUIManager::Need(); }
    static Player2& Player();
    static int Get(int gimic, int no) { return GetGame().ItemGimicGet(gimic, no); }
    static void Set(int gimic, int no, int value) { GetGame().ItemGimicSet(gimic, no, value); }
    static Items Carried(const Progress& progress = GetGame());
    // What the stage file holds.
    static Progress Saved();
    // Below the area's map.
    SceneObject& Piece(std::string_view path) { return At(mArea->map.Text()).At(path); }

    void Select(int item);
    // Each takes one frame. A "checki" point is used in shallow water.
    void Examine(std::string_view point, int item = kNoItem);
    void StandAtZone(std::string_view zone);
    void StandAtPanel(std::string_view point);
    void StepOnStone(int number);
    // Presses buttons of the panel that is up, and lets each press play out unless it brings a talk or a scene.
    void Press(const std::vector<int>& buttons);
    // Until the panel has gone.
    void WalkAway();
    // The key of the talk that is open, or nothing. It closes the window.
    std::string TakeTalk();
    // Closes windows and waits until the character is free again.
    void PlayOut();

    bool mObjectsStartShown = true;

private:
    void Find(std::string_view point);

    const puzzles::Area* mArea = nullptr;
    const puzzles::PanelLayout* mLayout = nullptr;
};

}  // namespace tide
