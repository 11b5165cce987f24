/*
 * Declares the one call that registers the frontend's component types.
 */
#pragma once

namespace tide {

class ComponentRegistry;

void RegisterFrontendComponents(ComponentRegistry& registry);

}  // namespace tide
