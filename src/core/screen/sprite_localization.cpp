/*
 * Picks the sprite that matches the system language by exchanging the suffix at the end of its
 * name. A sprite that already has a name is corrected on waking, and a new name is corrected
 * before it is set.
 */
#include "core/screen/sprite_localization.h"

#include "engine/device/device.h"
#include "engine/gui/sprite.h"
#include "engine/scene/world.h"

namespace tide::SpriteLocalization {

bool IsJapanese() { return World::Current().GetSystem<Device>().IsJapanese(); }

std::string WithSuffix(std::string_view baseName) {
    return std::string(baseName).append(IsJapanese() ? JAPANESE_SUFFIX : ENGLISH_SUFFIX);
}

bool MakeLocalizedSpriteName(std::string_view spriteName, std::string& localizedSpriteName) {
    const std::string_view foreign = IsJapanese() ? ENGLISH_SUFFIX : JAPANESE_SUFFIX;
    const bool isForeign = spriteName.ends_with(foreign);
    // Written in both cases, so SetSpriteWrapper can ignore the result. On an English system
    // "title_jp" becomes "title_en", while "title" and "title_en" stay the same.
    localizedSpriteName =
        isForeign ? WithSuffix(spriteName.substr(0, spriteName.size() - foreign.size())) : std::string(spriteName);
    return isForeign;
}

void OnSpriteAwake(Sprite& sprite) {
    if (sprite.SpriteName().empty()) Log::Error("sprite = {}", sprite.Owner().Name());
    std::string localized;
    // The sprite is set again only if its name changed.
    if (MakeLocalizedSpriteName(sprite.SpriteName(), localized)) sprite.SetSprite(localized);
}

void SetSpriteWrapper(Sprite& sprite, std::string_view newSpriteName) {
    std::string localized;
    MakeLocalizedSpriteName(newSpriteName, localized);
    sprite.SetSprite(localized);
}

}  // namespace tide::SpriteLocalization
