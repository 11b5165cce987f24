#include "frontend/components.h"

#include "engine/scene/component_registry.h"
#include "frontend/settings/volume_controller.h"

namespace tide {

void RegisterFrontendComponents(ComponentRegistry& registry) { registry.Add<VolumeController>(); }

}  // namespace tide
