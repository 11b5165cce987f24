#include "stage/components.h"

#include "engine/scene/component_registry.h"
#include "stage/beach_game_base.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/game_demo_camera.h"
#include "stage/game_production_manager.h"
#include "stage/race/flag_manager.h"
#include "stage/race/npc_ai_manager.h"

namespace tide {

void RegisterStageComponents(ComponentRegistry& registry) {
    registry.Add<BeachGameBase, BeachGameGUIManager, CameraBase, GameDemoCamera, GameProductionManager>();
    registry.Add<Flag, FlagManager, NPCAIManager>();
}

}  // namespace tide
