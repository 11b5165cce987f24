#include "frontend/components.h"

#include "engine/scene/component_registry.h"

namespace tide {

void RegisterFrontendComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace tide
