/*
 * Makes shared textures from recipes; a finished image becomes a recipe that keeps it and gives a
 * copy whenever it is painted.
 */
#include "engine/render/texture.h"

namespace tide {

TexturePtr Texture::FromRecipe(std::string name, Recipe recipe, Sampling sampling) {
    return std::make_shared<Texture>(std::move(name), std::move(recipe), sampling);
}

TexturePtr Texture::FromImage(std::string name, Image image, Sampling sampling) {
    Recipe copy = [image = std::move(image)] { return image; };
    return FromRecipe(std::move(name), std::move(copy), sampling);
}

}  // namespace tide
