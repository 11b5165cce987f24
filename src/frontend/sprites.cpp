/*
 * Sets sprites by name, and builds names that depend on the system language.
 */
#include "frontend/sprites.h"

#include "engine/device/device.h"
#include "engine/gui/sprite.h"
#include "engine/scene/world.h"

namespace tide {

void SetSprite(SceneObject& object, std::string_view name) { object.Need<Sprite>().SetSprite(name); }

std::string UnlessJapanese(std::string_view name, std::string_view suffix) {
    // "title" with "_en" stays "title" in Japanese and becomes "title_en" otherwise.
    return fmt::format("{}{}", name, World::Current().GetSystem<Device>().IsJapanese() ? "" : suffix);
}

}  // namespace tide
