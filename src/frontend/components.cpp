/*
 * Adds the frontend's component types to the registry the caller passes in, one call to a group:
 * settings, title, menus, ring, courses and story. The types travel as template arguments, so
 * their headers are needed here, while components.h manages with a forward declaration of the
 * registry.
 */
#include "frontend/components.h"

#include "engine/scene/component_registry.h"
#include "frontend/course/course_select_sub.h"
#include "frontend/course/cup_select.h"
#include "frontend/course/open_beach.h"
#include "frontend/menu/beach_menu_manager.h"
#include "frontend/menu/chara_select.h"
#include "frontend/menu/help_menu.h"
#include "frontend/menu/main_tutorial_gui.h"
#include "frontend/ring/ring_perspective.h"
#include "frontend/ring/rotation_press_icon.h"
#include "frontend/ring/rotation_selector.h"
#include "frontend/settings/vibration_switch.h"
#include "frontend/settings/volume_controller.h"
#include "frontend/story/castaway.h"
#include "frontend/story/demo_managers.h"
#include "frontend/story/ending_manager.h"
#include "frontend/story/swell_rider.h"
#include "frontend/title/privacy_policy_gui.h"
#include "frontend/title/title_gui_manager.h"
#include "frontend/title/title_manager.h"

namespace tide {

// A new frontend component needs its header above and its type in one of these lists. The registry
// is borrowed for the call; no reference to it is kept here.
void RegisterFrontendComponents(ComponentRegistry& registry) {
    registry.Add<VibrationSwitch, VolumeController>();
    registry.Add<PrivacyPolicyGUI, TitleGUIManager, TitleManager>();
    registry.Add<BeachMenuManager, CharaSelect, HelpMenu, MainTutorialGUI>();
    registry.Add<RingPerspective, RotationGUI, RotationPressIcon, RotationSelector>();
    registry.Add<CourseSelectSub, CupSelect, OpenBeach>();
    registry.Add<TitleDemoManager, StartDemoManager, EndingDemoManager, EndingManager, Castaway, SwellRider>();
}

}  // namespace tide
