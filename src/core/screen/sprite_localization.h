#pragma once

#include <string>
#include <string_view>

namespace tide {

class Sprite;

namespace SpriteLocalization {

inline constexpr std::string_view JAPANESE_SUFFIX = "_jp";
inline constexpr std::string_view ENGLISH_SUFFIX = "_en";

bool IsJapanese();
// `baseName` with the system language's suffix.
std::string WithSuffix(std::string_view baseName);
// Swaps the other language's suffix for the system language's. False, and the same name, if it had no such suffix.
bool MakeLocalizedSpriteName(std::string_view spriteName, std::string& localizedSpriteName);
void OnSpriteAwake(Sprite& sprite);
void SetSpriteWrapper(Sprite& sprite, std::string_view newSpriteName);

}  // namespace SpriteLocalization
}  // namespace tide
