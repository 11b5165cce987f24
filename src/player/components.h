/*
 * Declares the single call that registers the player's components.
 */
#pragma once

namespace tide {

class ComponentRegistry;

void RegisterPlayerComponents(ComponentRegistry& registry);

}  // namespace tide
