#pragma once

#include <string>
#include <string_view>

namespace tide {

class SceneObject;

// Sets the sprite of that object, which must have one.
void SetSprite(SceneObject& object, std::string_view name);
// For the sprites whose plain name is the Japanese one: any other language adds `suffix`.
std::string UnlessJapanese(std::string_view name, std::string_view suffix);

}  // namespace tide
