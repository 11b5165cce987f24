#include "frontend/components.h"

#include "engine/scene/component_registry.h"
#include "frontend/settings/vibration_switch.h"
#include "frontend/settings/volume_controller.h"
#include "frontend/title/privacy_policy_gui.h"
#include "frontend/title/title_gui_manager.h"
#include "frontend/title/title_manager.h"

namespace tide {

void RegisterFrontendComponents(ComponentRegistry& registry) {
    registry.Add<VibrationSwitch, VolumeController>();
    registry.Add<PrivacyPolicyGUI, TitleGUIManager, TitleManager>();
}

}  // namespace tide
