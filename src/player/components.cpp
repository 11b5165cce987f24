/*
 * Hands the component classes of the player code to the registry that it is given. The classes go
 * in as template arguments, so each name must be declared by one of the headers above.
 */
#include "player/components.h"

#include "engine/scene/component_registry.h"
#include "player/character_model_manager.h"
#include "player/field/appearance.h"
#include "player/field/fish_anim_controller.h"
#include "player/field/jellyfish.h"
#include "player/field/movers.h"
#include "player/field/props.h"
#include "player/field/short_lived.h"
#include "player/field/under_water.h"
#include "player/figure/figure_motion.h"
#include "player/figure/figure_skin.h"
#include "player/figure/hair_sway.h"
#include "player/plunge_splash.h"
#include "player/side_framing.h"
#include "player/trailing_turn.h"

namespace tide {

void RegisterPlayerComponents(ComponentRegistry& registry) {
    registry.Add<Player2, CharacterModelManager, PlungeSplash, SideFraming, TrailingTurn>();
    registry.Add<FigureMotion, FigureSkin, HairSway>();

    registry.Add<SimpleEffect, destroyEffectParent, DestroyEffectTimer, DestroyObject, RollBall>();
    // AxisMover and Slider are not in these lists. Their constructors are protected, so they serve
    // only as bases, and the classes that give them an axis are the ones to register.
    registry.Add<Driftwood, PushDownGimic, TransformX, TransformZ, MoveObj>();
    registry.Add<PushGimic, RollGimic, Castle, StageObjectCollision>();
    registry.Add<Jellyfish, JellyfishMove, FishAnimController>();
    registry.Add<UVScroller, RenderSort, Billboard, CameraBillboard, FogOnCamera>();
    registry.Add<UnderWater, UnderWaterFish, UnderWaterMaterialManager, UnderWaterEffectsManager, UnderWaterTable>();
}

}  // namespace tide
