/*
 * Runs the restore scripts of those areas in the current map group that lie on the asked side of
 * the water, list the stage number and have their map in the scene.
 */
#include <algorithm>

#include "puzzles/areas.h"
#include "puzzles/script/context.h"
#include "stage/beach_game_gui_manager.h"

namespace tide {
namespace {

void RestoreAreas(puzzles::Context context, bool underWater) {
    if (context.game.MapGroup() == kNoMapGroup) return;
    for (const puzzles::Area& area : puzzles::MapGroups()[context.game.MapGroup()].areas) {
        if (area.underWater != underWater || std::ranges::count(area.stages, context.game.StageNo) == 0) continue;
        if (!context.Find(area.map)) continue;  // The open beach is played under any stage number.
        // Run in table order, so each script finds what the earlier ones have left.
        for (const puzzles::Script& restore : area.puzzles.restores) restore(context);
    }
}

}  // namespace

void BeachGameGUIManager::GimicRestore() { RestoreAreas(puzzles::Context(*this), false); }

void BeachGameGUIManager::GimicRestoreUnderWater() { RestoreAreas(puzzles::Context(*this), true); }

}  // namespace tide
