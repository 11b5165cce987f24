#pragma once

#include <string_view>

#include "core/game/game.h"
#include "player/player2.h"
#include "puzzles/puzzle_work.h"
#include "puzzles/script/script.h"

namespace tide {

class BeachGameGUIManager;

namespace puzzles {

// All that a script may touch: the store, the character, the scene, and a few of the HUD's services.
// It lives for one call.
class Context {
public:
    explicit Context(BeachGameGUIManager& hud);

    int Get(Entry entry) const { return game.ItemGimicGet(entry.gimic, entry.no); }
    void Set(Entry entry, int value) { game.ItemGimicSet(entry.gimic, entry.no, value); }

    SceneObject& At(const Path& path) const { return world.At(path.Text()); }
    // For work that runs in every frame of a stage, whichever of its scenes is loaded.
    SceneObject* Find(const Path& path) const { return world.Find(path.Text()); }

    int SelectedItem() const { return game.ItemNumberGet(game.touchItemNumber); }
    void Give(int item);
    // Takes the item wherever it is by now: the player may have selected another since using it.
    void Spend(int item);
    // Takes the item if it is carried, and clears the selection.
    void Discard(int item);
    // True, and says so in a talk window, when no slot is free.
    bool RefuseIfInventoryFull();

    void Talk(std::string_view text);
    void TalkAtEnd(std::string_view text);
    // `text` may be empty.
    void OpenItemWindow(int item, std::string_view text);

    // Stops the character now. The name must outlive the scene.
    void StartScene(std::string_view method, float delay);
    void CallAfter(std::string_view method, float delay);
    void CutToCamera(std::string_view state);
    void SetFollowCameraActive(bool active);
    SceneObject& FallCamera() const;
    // Lets the character move again after a scene.
    void ReleaseCharacter();
    void ReturnCamera();
    void DropActionButton();

    World& world;
    Game& game;
    Player2& player;
    PuzzleWork& work;

private:
    BeachGameGUIManager& mHud;
};

}  // namespace puzzles
}  // namespace tide
