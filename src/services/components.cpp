#include "services/components.h"

#include "engine/scene/component_registry.h"

namespace tide {

void RegisterServiceComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace tide
