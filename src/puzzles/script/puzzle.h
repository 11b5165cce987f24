#pragma once

#include <string_view>
#include <vector>

#include "player/player_states.h"
#include "puzzles/script/script.h"

// The rows that a puzzle is made of. shapes.h builds the common ones; docs/puzzles.md tells how they fit together.
namespace tide::puzzles {

using gimmickState = PlayerStates::gimmickState;
using PanelKind = PlayerStates::checkAnimState;

// Something the character examines with the action button.
struct CheckPoint {
    Path point;
    Script onExamine;
    Script onWait;   // Each frame after BeginWait.
    Script onClose;  // When the window of OpenItemWindow has been closed.
};

// A "checko" point: it acts in every frame in which the character stands at it.
struct Zone {
    Path point;
    Script whileAt;
};

// A "checkg" point, and what the buttons of its panel do.
struct Panel {
    // When a half-entered try is thrown away.
    enum class Forgets {
        AtAnotherKind,  // The last point found was not of this kind.
        WhenNotUp,      // This kind of panel is not up.
        WhenNoneIsUp,   // No panel is up, though one may linger on the screen.
        WhenAllHidden,
    };

    Path point;
    PanelKind kind;
    std::function<Script(int button)> press;
    Script whileUp;
    Script forget;
    Forgets forgets = Forgets::WhenNoneIsUp;
    bool takesStrayPresses = false;  // Also those that come when the character has found some other point.
};

// Runs in every frame between the StartMotion of a panel's press and EndMotion.
struct Motion {
    gimmickState state = gimmickState::On;
    Script step;
};

// Runs in every frame of the map group's stages, under water too, before anything else.
struct EveryFrame {
    Script step;
};

// Runs in every frame in which the character is on a stepping stone.
struct Ride {
    Script step;
};

// Using `item` while wading turns it into `becomes`. The point has no object.
struct WaterFill {
    std::string_view name;
    int item;
    int becomes;
    Condition onlyIf;
};

// A method of the HUD that is called by name.
struct Method {
    std::string_view name;
    Script body;
};

// Brings the freshly loaded scene up to date with the store. They run in order, so a later one may undo an earlier.
struct Restore {
    Condition when;
    Script then;
};

// One row, or a braced list of rows and other puzzles.
struct Puzzle {
    struct BuiltPanel : Panel {
        int number;
        std::vector<Script> buttons;
    };

    Puzzle() = default;
    Puzzle(std::initializer_list<Puzzle> parts);
    Puzzle(const CheckPoint& row);
    Puzzle(const Zone& row);
    Puzzle(const Panel& row);
    Puzzle(const Motion& row);
    Puzzle(const EveryFrame& row);
    Puzzle(const Ride& row);
    Puzzle(const WaterFill& row);
    Puzzle(const Method& row);
    Puzzle(const Restore& row);
    ~Puzzle();

    void Add(const Puzzle& part);
    const CheckPoint* FindPoint(std::string_view name) const;

    std::vector<CheckPoint> points;
    std::vector<Zone> zones;
    std::vector<BuiltPanel> panels;
    std::vector<Motion> motions;
    std::vector<Script> everyFrame, rides, restores;
    std::vector<WaterFill> fills;
    std::vector<Method> methods;
    Needs needs;
};

// part(0) to part(count - 1).
Puzzle RowOf(int count, const std::function<Puzzle(int)>& part);
// Points that work if a scene has them, but that none needs: they repeat or bypass another puzzle.
Puzzle Spare(Puzzle puzzle);

// One of the HUD's six panels.
struct PanelLayout {
    PanelKind kind;
    std::string_view name;
    std::string_view path;
    int buttonCount;
};
inline constexpr PanelLayout kPanelLayouts[] = {
    {PanelKind::check2, "Button_2", "/BeachGameGUI/Main/Button_2", 2},
    {PanelKind::check2s, "Button_2yoko", "/BeachGameGUI/Main/Button_2yoko", 2},
    {PanelKind::check3, "Button_3", "/BeachGameGUI/Main/Button_3", 3},
    {PanelKind::check4, "Button_4", "/BeachGameGUI/Main/Button_4", 4},
    {PanelKind::check4s, "Button_4yoko", "/BeachGameGUI/Main/Button_4yoko", 4},
    {PanelKind::check5, "Button_5yoko", "/BeachGameGUI/Main/Button_5yoko", 5},
};

}  // namespace tide::puzzles
