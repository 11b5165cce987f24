#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/gpu.h"
#include "engine/render/quad.h"

namespace tide {

// Blends quads over the picture in the order given, with one draw call for each run that shares a texture.
class QuadBatch {
public:
    explicit QuadBatch(Gpu& gpu) : mGpu(gpu) {}

    void Draw(std::span<const Quad> quads, const Mat4& toClip);

private:
    struct Corner {
        Vec3 position;
        Bytes4 color;
        Vec2 uv;
    };

    void UploadCorners(std::span<const Quad> quads);

    Gpu& mGpu;
    GlVertexArray mLayout;
    StreamBuffer mStream;
    std::vector<Corner> mCorners;
    std::vector<std::uint32_t> mIndices;
};

}  // namespace tide
