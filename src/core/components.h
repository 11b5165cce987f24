/*
 * Declares the call that registers the core components with a registry.
 */
#pragma once

namespace tide {

class ComponentRegistry;

void RegisterCoreComponents(ComponentRegistry& registry);

}  // namespace tide
