#pragma once

#include <vector>

#include "engine/render/gl/look.h"
#include "engine/render/gl/sight.h"

namespace tide {

// Things that never move, in one vertex buffer with one batch for each look.
// Every draw lists afresh the triangles that can be seen, chunk by chunk from near to far. That costs a few
// nanoseconds a triangle, and a software renderer spends over a hundred on each that it is given.
class MergedMesh {
public:
    struct Instance {
        Mat4 toWorld{1};
        Vec3 tint{1};
        Exposure exposure;
        int owner = 0;  // For Drop.
    };

    // With room for just so many.
    MergedMesh(std::size_t vertices, std::size_t triangles);

    // One look for each of the mesh's sections.
    void Add(const Mesh& mesh, std::span<const Look> looks, const Instance& instance);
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

    Batch& BatchOf(const Look& look);
    void AddChunks(Batch& batch, Chunk blank, std::span<const std::uint32_t> indices, std::uint32_t firstVertex);
    void ListVisible(const Batch& batch, const Sight& sight);
    // Those that face `source`; all of them if it is zero.
    void ListTriangles(const Chunk& chunk, Vec4 source);
    void DrawListed(Gpu& gpu);

    GpuMesh mMesh;
    std::uint32_t mVertexCount = 0;
    std::vector<Triangle> mTriangles;
    std::vector<Batch> mBatches;

    std::vector<PackedVertex> mAdded;  // The vertices of the mesh that is being added.
    std::vector<std::pair<int, std::uint32_t>> mCells;
    std::vector<std::pair<float, const Chunk*>> mVisible;
    std::vector<std::array<std::uint32_t, 3>> mListed;
    std::size_t mListedCount = 0;
};

}  // namespace tide
