#include "player/components.h"

#include "engine/scene/component_registry.h"
#include "player/camera_framing.h"
#include "player/character_model_manager.h"
#include "player/figure/figure_motion.h"
#include "player/figure/figure_skin.h"
#include "player/figure/hair_sway.h"
#include "player/plunge_splash.h"

namespace tide {

void RegisterPlayerComponents(ComponentRegistry& registry) {
    registry.Add<Player2, CharacterModelManager, CameraFraming, PlungeSplash>();
    registry.Add<FigureMotion, FigureSkin, HairSway>();
}

}  // namespace tide
