#pragma once

#include <optional>

#include "puzzles/script/pieces.h"
#include "puzzles/script/puzzle.h"
#include "puzzles/script/steps.h"

// The kinds of point that recur. Each turns into the rows of puzzle.h, its restore included: `lasting` is what stays
// changed and is done again on every load, and `live` is what the player sees and hears only the once.
namespace tide::puzzles {

// An item lies at the point. With five items in hand the player has to leave it there.
struct PickUp {
    Path point;  // Known only by its name, it comes back on every load.
    int item;
    std::string_view text;
    std::optional<Entry> taken;
    int takenValue = 1;
    std::optional<int> replaces;  // An item that is given up for it.
    Script atOnce;                // Lasting too, but done before the item window opens.
    Script lasting;
    Script live;

    operator Puzzle() const;
};

// The point wants one item selected.
struct ItemUse {
    Path point;
    int item;
    bool keepsItem = false;   // It is a tool, or a camera scene takes it later.
    bool pointStays = false;  // Otherwise the point is hidden.
    Condition onlyIf;         // Otherwise it does not even refuse.
    std::optional<Entry> done;
    Script lasting;
    Script live;
    Script refusal = Refuse();
    Script onWait;

    operator Puzzle() const;
};

// A place that takes any one of a few items, and hands it back when examined again.
struct ItemSlot {
    struct Fit {
        int item;
        Path look;          // Shown while the item is in the slot.
        Script onTakeBack;  // Besides hiding the looks.
    };

    Path point;
    Entry content;  // The item, or `empty`.
    int empty;
    std::vector<Fit> fits;
    Condition onlyIf;
    Script refusal = Refuse();
    Script afterTakeBack;
    Script afterOffer;  // Whether or not the item fitted.
    Script onRestore;   // If it is filled.
    Script onWait;

    operator Puzzle() const;
};

// Puts pushed pieces back on their markers: siblings whose names end in "null".
struct ResetButton {
    Path point;
    std::optional<Path> button;  // The point's child "button", if left out.
    Paths pieces;
    Paths rollingBlocks;  // These get their angles back too.

    operator Puzzle() const;
};

// Shows the player what a solved puzzle has opened. The character stands still from the call to the end of the scene.
struct CameraScene {
    std::string_view name;
    std::string_view camera;  // A state of the demo camera's animator.
    float seconds;
    std::string_view returnsBy = "PlayerCameraOn";
    Script then;

    Script After(float delay) const;
    operator Puzzle() const;
};

// A WaterFill, and what happens when its item window is closed.
struct FillWithWater {
    std::string_view name;
    int item;
    int becomes;
    Condition onlyIf;
    std::optional<Entry> done;
    Script lasting;

    operator Puzzle() const;
};

Script StartScene(std::string_view method, float delay);
// The end of a camera scene that has a method of its own for it.
Script ReturnCamera();

// The press of a panel that sets a Motion going; nothing happens while one is under way.
Script StartMotion(gimmickState state, const Script& start);
Script EndMotion();
// For the `start` of such a press: piece `k` is to move, to the GimmickVec that `targetOf` gives.
Script AimPiece(const Paths& pieces, int k, float (*targetOf)(const SceneObject&));
// The step of a Motion that moves the piece numbered GimmickWork, until `move` says that it has arrived.
Script MovePiece(const Paths& pieces, const std::function<bool(Context&, SceneObject&)>& move, const Script& onArrival);

// The press of a button in the world, for one on the screen.
Script PushButton(const Path& button, std::string_view state = "Map01_PushButtonGimic06");

}  // namespace tide::puzzles
