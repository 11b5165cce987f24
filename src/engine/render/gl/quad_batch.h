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
    // Lays a texture of the painter's own over `where`, its first row at the bottom as a drawing leaves it.
    void Cover(GLuint texture, Rect where, const Mat4& toClip);

private:
    struct Corner {
        Vec3 position;
        Bytes4 color;
        Vec2 uv;
    };

    void UploadCorners(std::span<const Quad> quads);
    void Begin(std::span<const Quad> quads, const Mat4& toClip);

    Gpu& mGpu;
    GlVertexArray mLayout;
    StreamBuffer mStream;
    std::vector<Corner> mCorners;
    std::vector<std::uint32_t> mIndices;
};

}  // namespace tide
