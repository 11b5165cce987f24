#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/string_map.h"
#include "engine/render/quad.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/scene/system.h"

namespace tide {

class Assets;
class Camera;
class Renderer;

// Linear fog on top of the scene's own haze. Under water its colour replaces that of the water straight ahead.
struct Fog {
    bool enabled = false;
    float start = 0;
    float end = 300;
    Color color;
};

// The world's side of drawing: it needs no graphics context. WorldPainter reads it.
class RenderSystem : public System {
public:
    explicit RenderSystem(Assets& assets) : mAssets(assets) {}

    // The picture `path` + ".svg" or ".png", cached. An SVG is drawn at its own size, a small one larger.
    // Null if there is none, which LoadTexture logs and FindTexture does not.
    TexturePtr FindTexture(std::string_view path, Sampling sampling = {});
    TexturePtr LoadTexture(std::string_view path, Sampling sampling = {});

    // The running cameras, in the order in which they are drawn.
    std::span<Camera* const> Cameras();
    // The running renderers, in the order in which they appeared.
    std::span<Renderer* const> Renderers() const { return mRenderers; }

    // Changes with every scene load.
    int SceneNumber() const { return mSceneNumber; }

    void OnSceneUnloaded() override;

    Fog fog;
    // Set by a scene that waits for the player, such as the title: in its frames the shaders that the areas draw
    // with are compiled, a little at a time, so that the first area's load does not wait for them. For this scene.
    bool compileAhead = false;
    // Appends quads in screen pixels, which are drawn over every camera's picture.
    std::function<void(std::vector<Quad>&)> overlay;
    // Asked for a texture whose path names no file; null if it has none either.
    std::function<TexturePtr(std::string_view path, Sampling)> composeTexture;

private:
    friend class Camera;
    friend class Renderer;

    Assets& mAssets;
    std::array<StringMap<TexturePtr>, 4> mTextures;  // For each way of sampling.
    std::vector<Camera*> mCameras;
    std::vector<Renderer*> mRenderers;
    int mSceneNumber = 0;
};

}  // namespace tide
