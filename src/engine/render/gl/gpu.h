#pragma once

#include <deque>
#include <memory>
#include <span>
#include <unordered_map>

#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/programs.h"
#include "engine/render/gl/rehearsal.h"
#include "engine/render/gl/stream_buffer.h"
#include "engine/render/texture.h"
#include "engine/render/world_painter.h"

namespace tide {

class Jobs;

// A picture ready for upload, with the smaller levels of its mipmap if it has one.
struct Painting {
    Image image;
    std::vector<Image> smaller;
};

// Works on any thread.
Painting Prepare(Image image, Sampling sampling);
// An empty image gives a clear texture. It is left bound.
GlTexture Upload(const Painting& painting, Sampling sampling);
GlTexture Upload(Image image, Sampling sampling);

// What all passes share: the shaders, the graphics card's copies of meshes and textures, and the draw calls.
class Gpu {
public:
    explicit Gpu(const Assets& assets);
    ~Gpu();

    // Each uploads on first use. A null texture is plain white.
    GLuint NameOf(const Texture* texture);
    // Adds the painting of a texture that is not yet uploaded.
    void Plan(const Texture* texture, Jobs& jobs);
    GpuMesh& MeshOf(const std::shared_ptr<const Mesh>& mesh);
    // Frees the copies of meshes and textures that are gone.
    void Sweep();

    // Triangles of the bound mesh: a run of its own indices, or the indices given.
    void Draw(std::uint32_t firstIndex, std::uint32_t indexCount);
    void Draw(std::span<const std::uint32_t> indices);

    Programs programs;
    PaintStats stats;
    Rehearsal* rehearsal = nullptr;  // While it is set, draws are only noted in it.
    CompileSpeed compiling;

private:
    template <class Source, class Copy>
    struct Entry {
        std::weak_ptr<const Source> source;
        Copy copy;
    };

    bool Has(const Texture* texture) const;
    void Flush();

    std::unordered_map<const Texture*, Painting> mPainted;  // By jobs, until they are uploaded.
    std::unordered_map<const Texture*, Entry<Texture, GlTexture>> mTextures;
    std::unordered_map<const Mesh*, Entry<Mesh, GpuMesh>> mMeshes;
    GlTexture mWhite;
    StreamBuffer mIndexStream;
    bool mIsSoftware = WorldPainter::IsSoftware();
    std::uint32_t mUnflushed = 0;  // Indices.
    std::deque<GLsync> mSlicesInWork;
};

}  // namespace tide
