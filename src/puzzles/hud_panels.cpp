/*
 * Chooses, on each PanelUpdate, which button panel of the current map group is shown, and hands
 * button presses to the scripts of the matching point. PanelUpdate works out from the player's
 * check state which layout is up, then shows it, lets the last one linger or hides them, and
 * finally lets panels forget half-entered tries. PressPanelButton comes in separately and restarts
 * ButtonOffTimer2, the linger time that PanelUpdate counts down. Both look the panel up afresh by
 * kind and check number, so nothing but the timers and the puzzle work carries over.
 */
#include <algorithm>

#include "puzzles/areas.h"
#include "puzzles/script/context.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/hud/hud_paths.h"

namespace tide {
namespace {

using checkState = Player2::checkState;
using puzzles::Context;
using puzzles::PanelKind;
using puzzles::PanelLayout;
using Forgets = puzzles::Panel::Forgets;
using Panel = puzzles::Puzzle::BuiltPanel;
using Panels = std::span<const Panel>;

Panels PanelsOf(int groupNo) {
    // The test must come before the indexing; the empty span makes a press or an update outside a
    // map group do nothing.
    return groupNo == kNoMapGroup ? Panels() : puzzles::MapGroups()[groupNo].puzzles.panels;
}

bool Uses(Panels panels, const PanelLayout& layout) {
    return std::ranges::find(panels, layout.kind, &Panel::kind) != panels.end();
}

// The character keeps the kind of the last panel that it stood at. Neither the exit nor the closing of an item window
// may bring that one back from afar, to be judged again.
const PanelLayout* LayoutThatIsUp(Panels panels, const Context& context, bool isOnScreen) {
    const checkState state = context.player.CheckState();
    if (state == checkState::No || state == checkState::End) return nullptr;
    if (state == checkState::DispEnd && !isOnScreen) return nullptr;
    for (const PanelLayout& layout : puzzles::kPanelLayouts) {
        if (layout.kind == context.player.CheckAnim() && Uses(panels, layout)) return &layout;
    }
    return nullptr;
}

const Panel* PanelAtPoint(Panels panels, PanelKind kind, const Context& context) {
    for (const Panel& panel : panels) {
        if (panel.kind == kind && panel.number == context.player.CheckID()) return &panel;
    }
    return nullptr;
}

// The point that the character is at wins. Failing that, the first panel of this kind in table
// order that takes stray presses and whose point is in the scene gets the press.
const Panel* PanelForPress(Panels panels, PanelKind kind, const Context& context) {
    if (const Panel* panel = PanelAtPoint(panels, kind, context)) return panel;
    for (const Panel& panel : panels) {
        if (panel.kind == kind && panel.takesStrayPresses && context.Find(panel.point)) return &panel;
    }
    return nullptr;
}

bool IsDueToForget(const Panel& panel, const PanelLayout* up, bool allHidden, const Context& context) {
    switch (panel.forgets) {
        case Forgets::AtAnotherKind: return context.player.CheckAnim() != panel.kind;
        case Forgets::WhenNotUp: return !up || up->kind != panel.kind;
        case Forgets::WhenNoneIsUp: return !up;
        case Forgets::WhenAllHidden: return allHidden;
    }
    return false;
}

}  // namespace

bool BeachGameGUIManager::PanelUpdate() {
    Context context(*this);
    const Panels panels = PanelsOf(context.game.MapGroup());
    if (panels.empty()) return false;

    // Read before the timer changes below: the frame that uses up the last of the time still
    // counts as on screen, so hiding and WhenAllHidden come one call later.
    const bool isOnScreen = ButtonOffTimer2 > 0;
    const PanelLayout* up = LayoutThatIsUp(panels, context, isOnScreen);
    const bool lingers = !up && isOnScreen;
    if (up) {
        // Only ever raises the timer, so a longer time left over from a press is not cut short.
        ButtonOffTimer2 = std::max(ButtonOffTimer2, ButtonOffTime);
        Button_Eneble(HudPath::kActionButton, false);
        Button_Eneble(up->path, true);
        // A panel can be up though no row has the character's check number; it is then shown
        // without a whileUp step.
        if (const Panel* panel = PanelAtPoint(panels, up->kind, context)) panel->whileUp(context);
    } else if (lingers) {
        ButtonOffTimer2 -= FrameTime();
        ButtonOffTimer = 0;
    } else {
        for (const PanelLayout& layout : puzzles::kPanelLayouts) {
            if (Uses(panels, layout)) Button_Eneble(layout.path, false);
        }
    }

    for (const Panel& panel : panels) {
        if (IsDueToForget(panel, up, !up && !isOnScreen, context)) panel.forget(context);
    }
    return up || (lingers && context.game.MapGroup() == 0);
}

void BeachGameGUIManager::PressPanelButton(PanelKind kind, int no) {
    ButtonOffTimer2 = ButtonOffTime2;
    Context context(*this);
    const Panel* panel = PanelForPress(PanelsOf(context.game.MapGroup()), kind, context);
    // A number outside the panel's own buttons is ignored: 4 does nothing on a panel with four,
    // whose last is 3.
    if (panel && no >= 0 && no < std::ssize(panel->buttons)) panel->buttons[no](context);
}

void BeachGameGUIManager::Button_4yoko_Set(int no, int /*ans*/) { PressPanelButton(PanelKind::check4s, no); }

void BeachGameGUIManager::Button_5yoko_Set(int no, int ans) {
    // Stored before the press, so that the button's script can already read it.
    mPuzzleWork.placeInCode = ans;
    PressPanelButton(PanelKind::check5, no);
}

}  // namespace tide
