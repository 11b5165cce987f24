/*
 * Registers the HUD's puzzle methods under the names by which they are called: two fixed ones, the
 * Method rows of each map group, and one for each button of each panel layout. The row methods run
 * their script in a Context made for that call, while the buttons go through PressPanelButton.
 */
#include <fmt/core.h>

#include "engine/scene/type_info.h"
#include "puzzles/areas.h"
#include "puzzles/group1/group1.h"
#include "puzzles/script/context.h"
#include "stage/beach_game_gui_manager.h"

namespace tide {

void BeachGameGUIManager::DescribePuzzles(TypeInfo<BeachGameGUIManager>& type) {
    using Hud = BeachGameGUIManager;
    type.Method("PlayerCameraOn", &Hud::PlayerCameraOn).Method("Ending", &Hud::Ending);

    for (const puzzles::MapGroup& group : puzzles::MapGroups()) {
        for (const puzzles::Method& method : group.puzzles.methods) {
            // Holds a reference to the row, not a copy, so the map group tables must outlive the
            // type's methods.
            type.Method(method.name, [&method](Hud& hud) {
                puzzles::Context context(hud);
                method.body(context);
            });
        }
    }

    // "Button_2_00" to "Button_5yoko_04".
    for (const puzzles::PanelLayout& layout : puzzles::kPanelLayouts) {
        for (int no = 0; no < layout.buttonCount; ++no) {
            // Kind and number are copied, since `no` is gone once the loop moves on.
            type.Method(fmt::format("{}_{:02}", layout.name, no), [kind = layout.kind, no](Hud& hud) {
                switch (kind) {
                    case puzzles::PanelKind::check4s: return hud.Button_4yoko_Set(no, no);
                    case puzzles::PanelKind::check5: return hud.Button_5yoko_Set(no, puzzles::group1::kTotemPlace[no]);
                    default: return hud.PressPanelButton(kind, no);
                }
            });
        }
    }
}

void BeachGameGUIManager::PlayerCameraOn() { puzzles::Context(*this).ReturnCamera(); }

void BeachGameGUIManager::Ending() { Game::Need().LoadNextScene(nextSceneName); }

}  // namespace tide
