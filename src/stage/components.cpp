#include "stage/components.h"

#include "engine/scene/component_registry.h"

namespace tide {

void RegisterStageComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace tide
