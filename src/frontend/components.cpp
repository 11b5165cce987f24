#include "frontend/components.h"

#include "engine/scene/component_registry.h"
#include "frontend/settings/vibration_switch.h"
#include "frontend/settings/volume_controller.h"

namespace tide {

void RegisterFrontendComponents(ComponentRegistry& registry) { registry.Add<VibrationSwitch, VolumeController>(); }

}  // namespace tide
