#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <tuple>

#include "engine/base/data.h"
#include "engine/base/string_map.h"
#include "engine/gui/sprite_art.h"
#include "engine/render/texture.h"

namespace tide {

// The sprite collections under assets/Sprites/. Art is read when it is first named, and stays where it is for good.
class SpriteLibrary {
public:
    SpriteLibrary(Assets& assets, Typesetter& typesetter) : mAssets(assets), mTypesetter(typesetter) {}

    // A name with a slash names its own collection: "Items/item_00000". Null if there is none, which Need logs.
    const SpriteArt* Find(std::string_view collection, std::string_view name);
    const SpriteArt* Need(std::string_view collection, std::string_view name);
    // The file `path` + ".svg" or ".png", anywhere under assets/.
    const SpriteArt* NeedFile(std::string_view path);

    // Shared by all that show the art at that size, and freed when none does. Null for plain art.
    TexturePtr TextureOf(const SpriteArt& art, Vec2 size, PixelCount pixels);
    void ForgetUnusedTextures();
    // The sprite at a path such as "Sprites/Emblems/digit3", for a surface in the world. Null if there is none.
    TexturePtr SurfaceTexture(std::string_view path, Sampling sampling);

private:
    struct Collection {
        StringMap<Data> recipes;
        StringMap<std::unique_ptr<SpriteArt>> art;  // Null for a name that has none, or is still being built.
    };
    using TextureKey = std::tuple<const SpriteArt*, float, float, int, int>;

    Collection& Open(std::string_view collection);
    std::unique_ptr<SpriteArt> Build(std::string_view collection, std::string_view name);
    TexturePtr MakeTexture(const SpriteArt& art, Vec2 size, PixelCount pixels, Sampling sampling);
    bool AttachFile(SpriteArt& art, std::string_view path) const;

    Assets& mAssets;
    Typesetter& mTypesetter;
    StringMap<Collection> mCollections;
    StringMap<SpriteArt> mFiles;
    std::map<TextureKey, std::weak_ptr<const Texture>> mTextures;
};

}  // namespace tide
