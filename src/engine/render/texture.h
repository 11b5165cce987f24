#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/image.h"

namespace tide {

struct Sampling {
    bool mipMapped = true;  // Off for art that is drawn at its own size.
    bool repeats = false;
};

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

// A recipe for a picture. It is followed when the picture is first drawn, so a world that is never drawn decodes
// nothing; the graphics card's copy lives as long as the Texture. Files come through RenderSystem::LoadTexture.
// The recipe of a surface's texture runs as one of several Jobs.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    using Recipe = std::function<Image()>;

    Texture(std::string name, Recipe recipe, Sampling sampling)
        : mName(std::move(name)), mRecipe(std::move(recipe)), mSampling(sampling) {}

    static TexturePtr FromRecipe(std::string name, Recipe recipe, Sampling sampling = {});
    static TexturePtr FromImage(std::string name, Image image, Sampling sampling = {});

    // For a file, its resource path.
    const std::string& Name() const { return mName; }
    Sampling GetSampling() const { return mSampling; }
    Image Paint() const { return mRecipe(); }

private:
    std::string mName;
    Recipe mRecipe;
    Sampling mSampling;
};

}  // namespace tide
