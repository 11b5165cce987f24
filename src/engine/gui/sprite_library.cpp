/*
 * Finds sprites by collection and name, and makes their textures. A collection's recipes are read
 * together when it is first opened, while each piece of art is built when it is first asked for,
 * which in turn finds the art of its layers. Results are kept, failures included, so pointers to
 * art can be held and used as keys. Textures are held weakly and last as long as their users.
 */
#include "engine/gui/sprite_library.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/gui/picture_file.h"
#include "engine/scene/scope.h"
#include "engine/scene/type_info.h"

namespace tide {
namespace {

constexpr std::string_view kFolder = "Sprites/";
constexpr std::string_view kPalette = "Data/Palette";
// Larger pictures are stretched by the graphics card.
constexpr int kMostPixels = 2560;

}  // namespace

SpriteLibrary::Collection& SpriteLibrary::Open(std::string_view name) {
    if (const auto known = mCollections.find(name); known != mCollections.end()) return known->second;
    Collection& collection = mCollections[std::string(name)];
    // Each file gets its own scope over the shared palette, so the `let` names of one file do not
    // reach the next.
    Scope palette;
    if (mAssets.Has(kPalette)) palette.DefineAll(mAssets.Load(kPalette));
    for (const std::string& path : mAssets.List(fmt::format("{}{}", kFolder, name))) {
        const Data& file = mAssets.Load(path);
        Scope scope(&palette);
        scope.DefineAll(file["let"]);
        const Data recipes = scope.Substitute(file["sprites"]);
        for (const Data& recipe : recipes.Items()) {
            // The first recipe of a name wins, and a later one is reported and dropped.
            const bool isNew = collection.recipes.emplace(recipe["name"].Text(), recipe).second;
            if (!isNew) recipe.Error(fmt::format("there is already a sprite '{}'", recipe["name"].Text()));
        }
    }
    return collection;
}

const SpriteArt* SpriteLibrary::Find(std::string_view collection, std::string_view name) {
    // Split at the last slash, which replaces the collection passed in: "Items/item_00000" is
    // item_00000 in Items. What follows has no slash, so this recurses once.
    if (const std::size_t slash = name.rfind('/'); slash != name.npos) {
        return Find(name.substr(0, slash), name.substr(slash + 1));
    }
    auto& art = Open(collection).art;
    if (const auto known = art.find(name); known != art.end()) return known->second.get();
    // The empty entry comes first, so that art which holds itself finds nothing.
    std::unique_ptr<SpriteArt>& entry = art[std::string(name)];
    // Build may add its layers' art to this same map while `entry` is held, so StringMap must not
    // move its values when it grows.
    entry = Build(collection, name);
    return entry.get();
}

const SpriteArt* SpriteLibrary::Need(std::string_view collection, std::string_view name) {
    const SpriteArt* art = Find(collection, name);
    if (!art) Log::ErrorOnce("There is no sprite '{}' in Sprites/{}", name, collection);
    return art;
}

const SpriteArt* SpriteLibrary::NeedFile(std::string_view path) {
    const auto [entry, isNew] = mFiles.try_emplace(std::string(path));
    if (isNew && !AttachFile(entry->second, path)) Log::Error("There is no picture {}", path);
    // A path that failed stays in mFiles without a file, so it is neither read nor logged again.
    return entry->second.file.empty() ? nullptr : &entry->second;
}

// A recipe may describe layers, add a size or borders to a picture file of the same name, or give
// just the size of a plain box. A file needs no recipe at all. Null if there is neither, or if no
// size can be found.
std::unique_ptr<SpriteArt> SpriteLibrary::Build(std::string_view collection, std::string_view name) {
    auto art = std::make_unique<SpriteArt>();
    const auto& recipes = Open(collection).recipes;
    const auto recipe = recipes.find(name);
    if (recipe != recipes.end()) Read(recipe->second, *art, nullptr);
    if (art->layers.empty()) {
        const bool hasFile = AttachFile(*art, fmt::format("{}{}/{}", kFolder, collection, name));
        if (!hasFile && recipe == recipes.end()) return nullptr;
    }
    for (SpriteLayer& layer : art->layers) {
        if (layer.art.empty()) continue;
        layer.source = Find(collection, layer.art);
        if (!layer.source) recipe->second.Error(fmt::format("there is no sprite '{}' to draw it with", layer.art));
        // The first layer with art lends its size to a sprite that gives none: 40x20 at scale {-2,
        // 1} makes 80x20. Words lend none.
        if (layer.source && art->size == Vec2(0))
            art->size = layer.size.value_or(layer.source->size) * glm::abs(layer.scale);
    }
    if (art->size.x > 0 && art->size.y > 0) return art;
    // There is a recipe here, since art without one has a file, and AttachFile gave it a size
    // above zero.
    recipe->second.Error(fmt::format("the sprite '{}' needs a size", name));
    return nullptr;
}

bool SpriteLibrary::AttachFile(SpriteArt& art, std::string_view path) const {
    // Tried in this order, so an SVG hides a PNG of the same name. A file that cannot be read as a
    // picture ends the search.
    for (const char* extension : {"svg", "png", "jpg"}) {
        const std::string file = fmt::format("{}.{}", path, extension);
        const std::optional<std::string> contents = mAssets.ReadFile(file);
        if (!contents) continue;
        const std::optional<Vec2> size = PictureSize(*contents);
        if (!size || size->x <= 0 || size->y <= 0) {
            Log::Error("{} is neither a PNG, a JPEG nor an SVG with a viewBox", file);
            return false;
        }
        art.file = file;
        // A size from the recipe outranks the file's own: 64x64 stays, even for a picture of
        // 128x128.
        if (art.size.x <= 0 || art.size.y <= 0) art.size = *size;
        return true;
    }
    return false;
}

TexturePtr SpriteLibrary::TextureOf(const SpriteArt& art, Vec2 size, PixelCount pixels) {
    if (art.IsPlain()) return nullptr;
    // Each axis is limited by itself, so 3000x1000 becomes 2560x1000.
    pixels = glm::min(pixels, kMostPixels);
    // The size is part of the key beside the pixels, because sliced art of the same pixels looks
    // different when its borders are scaled differently.
    std::weak_ptr<const Texture>& entry = mTextures[{&art, size.x, size.y, pixels.x, pixels.y}];
    TexturePtr texture = entry.lock();
    if (!texture) entry = texture = MakeTexture(art, size, pixels, {.mipMapped = false});
    return texture;
}

TexturePtr SpriteLibrary::SurfaceTexture(std::string_view path, Sampling sampling) {
    const SpriteArt* art = path.starts_with(kFolder) ? Find("", path.substr(kFolder.size())) : nullptr;
    // One pixel to the unit. The texture is not entered in mTextures, so the caller's pointer is
    // what holds it.
    return art ? MakeTexture(*art, art->size, glm::clamp(PixelCount(art->size), 1, kMostPixels), sampling) : nullptr;
}

TexturePtr SpriteLibrary::MakeTexture(const SpriteArt& art, Vec2 size, PixelCount pixels, Sampling sampling) {
    // Holds the art by reference and the library by pointer, so both must outlive the recipe's
    // last use.
    const auto paint = [this, &art, size, pixels] { return art.Rasterise(size, pixels, mAssets, mTypesetter); };
    return Texture::FromRecipe(art.file.empty() ? art.name : art.file, paint, sampling);
}

// An expired entry stays in the map until this runs, and every new size of a sprite adds one.
void SpriteLibrary::ForgetUnusedTextures() {
    std::erase_if(mTextures, [](const auto& entry) { return entry.second.expired(); });
}

}  // namespace tide
