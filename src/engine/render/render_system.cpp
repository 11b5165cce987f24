/*
 * Turns picture paths into cached textures, keeps the cameras in drawing order and clears what
 * belonged to a scene. FindTexture locates the file and gives the texture a recipe that calls
 * Decode, which passes an SVG through Rasterise. The recipe refers to the assets, so they must
 * outlive it.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"

namespace tide {
namespace {

constexpr int kSmallestDrawing = 256;  // Pixels; anything less blurs when the camera comes close.

Image Rasterise(std::string_view svg, Sampling sampling) {
    // This first drawing is needed to learn the picture's own size.
    Image image = Image::FromSvg(svg);
    const bool small = sampling.mipMapped && std::max(image.width, image.height) < kSmallestDrawing;
    return small ? Image::FromSvg(svg, kSmallestDrawing, kSmallestDrawing) : image;
}

Image Decode(const Assets& assets, const std::string& file, Sampling sampling) {
    const std::string content = assets.ReadFile(file).value_or("");
    Image image = file.ends_with(".svg") ? Rasterise(content, sampling) : Image::FromBitmap(content);
    if (image.IsEmpty()) Log::ErrorOnce("{}: the picture cannot be read", file);
    return image;
}

}  // namespace

TexturePtr RenderSystem::FindTexture(std::string_view path, Sampling sampling) {
    StringMap<TexturePtr>& known = mTextures[sampling.mipMapped + 2 * sampling.repeats];
    if (const auto found = known.find(path); found != known.end()) return found->second;

    // The entry is made before the search, so a path without a picture is remembered as null and
    // not searched for again until a scene is unloaded.
    TexturePtr& texture = known[std::string(path)];
    for (const std::string_view extension : {".svg", ".png"}) {
        // "a.png" is tried as "a.png.svg", then as itself.
        const std::string file = fmt::format("{}{}", path, path.ends_with(extension) ? "" : extension);
        if (texture || !mAssets.Locate(file)) continue;
        Texture::Recipe decode = [&assets = mAssets, file, sampling] { return Decode(assets, file, sampling); };
        texture = Texture::FromRecipe(std::string(path), std::move(decode), sampling);
    }
    if (!texture && composeTexture) texture = composeTexture(path, sampling);
    return texture;
}

TexturePtr RenderSystem::LoadTexture(std::string_view path, Sampling sampling) {
    TexturePtr texture = FindTexture(path, sampling);
    if (!texture) Log::ErrorOnce("There is no picture \"{}\"", path);
    return texture;
}

std::span<Camera* const> RenderSystem::Cameras() {
    const auto depthOf = [](const Camera* camera) { return camera->depth; };
    // Depths may change between calls, so the order is checked each time. Cameras of equal depth
    // keep the order they had.
    if (!std::ranges::is_sorted(mCameras, {}, depthOf)) std::ranges::stable_sort(mCameras, {}, depthOf);
    return mCameras;
}

void RenderSystem::OnSceneUnloaded() {
    ++mSceneNumber;
    fog = {};
    compileAhead = false;
    for (StringMap<TexturePtr>& known : mTextures) {
        // A count of 1 means that only this cache holds the texture. Remembered nulls count 0 and
        // go too.
        std::erase_if(known, [](const auto& entry) { return entry.second.use_count() <= 1; });
    }
}

}  // namespace tide
