/*
 * Hands the stage's component types to the registry it is given, in three groups: the controllers
 * and cameras, the puzzle panel types, and the types of the race. It keeps no state.
 */
#include "stage/components.h"

#include "engine/scene/component_registry.h"
#include "stage/beach_game_base.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/game_demo_camera.h"
#include "stage/game_production_manager.h"
#include "stage/hud/puzzle_panel.h"
#include "stage/race/flag_manager.h"
#include "stage/race/npc_ai_manager.h"
#include "stage/race/signs.h"

namespace tide {

void RegisterStageComponents(ComponentRegistry& registry) {
    registry.Add<BeachGameBase, BeachGameGUIManager, CameraBase, GameDemoCamera, GameProductionManager>();
    registry.Add<PanelFaces, PuzzlePanel>();
    registry.Add<Flag, FlagManager, LocalizedSign, NPCAIManager>();
}

}  // namespace tide
