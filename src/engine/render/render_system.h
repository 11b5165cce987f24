#pragma once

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

    // The picture `path` + ".svg" or ".png", cached. An SVG is drawn at its own width and height.
    // Null if there is none, which LoadTexture logs and FindTexture does not.
    TexturePtr FindTexture(std::string_view path, Sampling sampling = {});
    TexturePtr LoadTexture(std::string_view path, Sampling sampling = {});
    // For quads: a picture of the running scene as it is when the texture is first drawn.
    TexturePtr TextureOfView(const View& view, int width, int height);

    // The running cameras, in the order in which they are drawn.
    std::span<Camera* const> Cameras();
    // The last of them that shows the world in perspective, or null.
    Camera* MainCamera();

    void OnSceneUnloaded() override;

    Fog fog;
    // Appends quads in screen pixels, which are drawn over every camera's picture.
    std::function<void(std::vector<Quad>&)> overlay;

private:
    friend class Camera;
    friend class SolidRenderer;
    friend class WorldPainter;

    Assets& mAssets;
    StringMap<std::vector<TexturePtr>> mTextures;  // One for each way of sampling it.
    std::vector<Camera*> mCameras;
    int mSceneryRevision = 0;  // Changes whenever the set of static things does.
    std::function<Image(const View&, int width, int height)> mPaintView;
};

}  // namespace tide
