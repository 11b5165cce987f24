#pragma once

#include <future>

#include "engine/render/gl/gpu.h"

namespace tide {

// The sky, or the murk under water, behind all that has been drawn.
class SkyDome {
public:
    SkyDome();

    static ShaderForm FormFor(Features features) { return {Shader::Sky, {.submerged = features.submerged}}; }
    // Without `whole` it stops just below the horizon, and leaves the rest to the sea.
    void Draw(Gpu& gpu, Features features, bool whole);

private:
    GpuMesh mMesh;
    std::future<Image> mCloudsInWork;
    GlTexture mClouds;
};

}  // namespace tide
