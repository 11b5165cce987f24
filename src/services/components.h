/*
 * Declares the single call that registers the components of the services.
 */
#pragma once

namespace tide {

class ComponentRegistry;

void RegisterServiceComponents(ComponentRegistry& registry);

}  // namespace tide
