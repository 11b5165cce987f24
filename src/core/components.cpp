#include "core/components.h"

#include "engine/scene/component_registry.h"

namespace tide {

void RegisterCoreComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace tide
