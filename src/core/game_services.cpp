/*
 * Searches the current world on each call and keeps no pointer between scenes.
 */
#include "core/game_services.h"

#include "engine/scene/world.h"

namespace tide {

GameServices* GameServices::Find() { return World::Current().FindByType<GameServices>(); }

}  // namespace tide
