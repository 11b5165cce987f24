/*
 * Makes the core component types known to a world's registry, and is called by CreateGameWorld
 * before any scene is loaded. The lists name types, so a misspelt one fails to build, while one
 * left out builds without complaint. A new core component therefore needs its header above and its
 * name in a list below.
 */
#include "core/components.h"

#include "core/data/define_table.h"
#include "core/game/fade.h"
#include "core/game/game.h"
#include "core/game/vibration.h"
#include "core/input/control_manager.h"
#include "core/input/touch_manager.h"
#include "core/screen/app_info.h"
#include "core/screen/auto_scale_object.h"
#include "core/screen/auto_scale_sprite.h"
#include "core/screen/auto_text_setter.h"
#include "core/sound/button_sound_event.h"
#include "core/sound/shown_sound.h"
#include "core/sound/sound_manager.h"
#include "core/widgets/attention_object.h"
#include "core/widgets/bouncing_animations.h"
#include "core/widgets/full_screen_touch.h"
#include "core/widgets/number_counter.h"
#include "core/widgets/small_widgets.h"
#include "engine/scene/component_registry.h"

namespace tide {

void RegisterCoreComponents(ComponentRegistry& registry) {
    registry.Add<PersistentRoot, Game, Fade, SoundManager, AppInfo, Vibrate_iOS, DefineTable, Mission>();
    registry.Add<AnalogKey, ControlManager, TouchManager>();
    // The components of this batch fit objects, sprites and text to the screen.
    registry.Add<AutoScale3DGUI, AutoScale3DGUIXY, AutoScalePosition, AutoScaleSprite, AutoScaleSpriteButton,
                 AutoScaleSpriteXY, AutoScaleRectGui, AutoScaleRectScrollGui, ScrollVerticalAutoScaleWidth,
                 AutoTextSetter>();
    // Sound helpers and widgets share the last batch.
    registry.Add<AttentionObject, ButtonSoundEvent, ShownSound, FallBouncingAnimation, FindCamera, FullScreenTouch,
                 InputCheck, MeshCombiner, NumberCounter, PauseMenu, ScaleBouncingAnimation, SpriteAlphaSet>();
}

}  // namespace tide
