#include "player/components.h"

#include "engine/scene/component_registry.h"

namespace tide {

void RegisterPlayerComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace tide
