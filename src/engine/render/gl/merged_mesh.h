#pragma once

#include <algorithm>
#include <vector>

#include "engine/render/gl/look.h"
#include "engine/render/gl/sight.h"
#include "engine/render/ground_heights.h"

namespace tide {

// Things that never move, in one vertex buffer with one batch for each look.
// Every draw lists afresh the triangles that can be seen, chunk by chunk from near to far, and one by one in a chunk
// that crosses the edge of the view. That costs a few nanoseconds a triangle, and a software renderer spends over a
// hundred on each that it is given.
class MergedMesh {
public:
    struct Instance {
        const Mesh* mesh;
        std::vector<Look> looks;  // One for each of the mesh's sections.
        Mat4 toWorld{1};
        Vec3 tint{1};
        Exposure exposure;
        int owner = 0;  // For Drop.
    };

    // Over ground, the things that a hill or a bank hides from a view are drawn after it, and not at all if it surely
    // hides them whole.
    MergedMesh(std::span<const Instance> instances, Ground* ground = nullptr);

    // Takes out all that was added for an owner, and appends where it was.
    void Drop(int owner, std::vector<Bounds>& vacated);

    void Draw(Gpu& gpu, Stage stage, const Sight& sight, Features features);
    // With whatever program is in use.
    void DrawBare(Gpu& gpu, const Sight& sight);
    void DrawCasters(Gpu& gpu, const Frustum& frustum, Vec3 toSun);

    template <class Visitor>
    void ForEachLook(Visitor&& visit) const {
        for (const Batch& batch : mBatches) visit(batch.look);
    }
    // Calls `visit(look)` for those looks that have something wholly above a height.
    template <class Visitor>
    void ForEachLookAbove(float height, Visitor&& visit) const {
        for (const Batch& batch : mBatches) {
            if (std::ranges::any_of(batch.chunks, [&](const Chunk& chunk) { return chunk.bounds.min.y >= height; }))
                visit(batch.look);
        }
    }
    // Calls `visit(bounds, isGround)` for every chunk.
    template <class Visitor>
    void ForEachChunk(Visitor&& visit) const {
        for (const Batch& batch : mBatches) {
            for (const Chunk& chunk : batch.chunks) visit(chunk.bounds, batch.look.shading == Shading::Ground);
        }
    }

private:
    struct Triangle {
        Vec4 plane;
        std::array<std::uint32_t, 3> corners;
    };
    struct Chunk {
        Bounds bounds;
        Bounds whole;  // Of the thing it was cut from, so that all of that changes its detail at once.
        Exposure exposure;
        int owner = 0;
        std::uint32_t first = 0, count = 0;
    };
    struct Batch {
        Look look;
        std::vector<Chunk> chunks;
    };

    // Triangles to be drawn by the next draw call.
    struct Listed {
        std::vector<std::array<std::uint32_t, 3>> corners;
        std::size_t count = 0;
    };

    // An instance's share of the buffers, which is filled by a job of its own.
    struct Share {
        std::uint32_t firstVertex, firstTriangle;
        std::vector<std::pair<const Look*, Chunk>> chunks;
    };

    void Fill(Share& share, const Instance& instance, PackedVertex* vertices);
    Batch& BatchOf(const Look& look);
    // With `hiding`, those chunks that the ground hides from the eye are kept back for the Hidden stage, or left out.
    void ListVisible(const Batch& batch, const Sight& sight, bool hiding = false);
    void ListHidden(const Batch& batch, const Sight& sight);
    void ListChunk(const Batch& batch, const Chunk& chunk, const Sight& sight);
    // Those that face `source`, or all of them if it is zero; with `edge`, only those that it touches.
    void ListTriangles(const Chunk& chunk, Vec4 source, const Frustum* edge, Listed& into);
    void DrawListed(Gpu& gpu, Listed& listed);

    GpuMesh mMesh;
    std::unique_ptr<Triangle[]> mTriangles;
    std::unique_ptr<Vec4[]> mSpheres;  // Round the triangles: a chunk that lies partly in sight is sent in part.
    std::vector<Batch> mBatches;
    GroundHeights mGround;

    std::vector<std::pair<float, const Chunk*>> mVisible;
    std::vector<std::pair<const Batch*, const Chunk*>> mHidden;  // From near to far.
    std::array<Listed, 2> mListed;  // Of chunks in the sea's reach, and of those wholly above it.
    bool mIsNearestDry = false;
};

}  // namespace tide
