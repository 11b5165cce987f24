/*
 * Declares the call that adds the stage's components to a registry.
 */
#pragma once

namespace tide {

class ComponentRegistry;

void RegisterStageComponents(ComponentRegistry& registry);

}  // namespace tide
