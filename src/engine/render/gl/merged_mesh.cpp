#include "engine/render/gl/merged_mesh.h"

#include <glm/mat3x3.hpp>

namespace tide {
namespace {

constexpr float kChunkSize = 8;       // Metres.
constexpr int kFewestToCut = 200;     // Triangles; a smaller thing stays one chunk however large it is.
constexpr int kCellsFromOrigin = 16;  // All that lies further out shares the outermost cells.

constexpr std::size_t kMostListed = 40000;  // Triangles.

int CellOf(Vec3 point) {
    const glm::ivec3 cell = glm::clamp(glm::ivec3(glm::floor(point / kChunkSize)), -kCellsFromOrigin, kCellsFromOrigin);
    return cell.z * (2 * kCellsFromOrigin + 1) + cell.x;
}

}  // namespace

MergedMesh::MergedMesh(std::size_t vertices, std::size_t triangles) {
    mMesh.Reserve(vertices);
    mTriangles.reserve(triangles);
}

void MergedMesh::Add(const Mesh& mesh, std::span<const Look> looks, const Instance& instance) {
    const auto& [toWorld, tint, exposure, owner] = instance;
    const std::uint32_t firstVertex = std::exchange(mVertexCount, mVertexCount + mesh.vertices.size());
    mAdded.clear();
    const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(toWorld)));
    for (Vertex vertex : mesh.vertices) {
        vertex.position = TransformPoint(toWorld, vertex.position);
        vertex.normal = Normalized(normalToWorld * vertex.normal);
        vertex.color *= Vec4(tint, 1);
        mAdded.emplace_back(vertex);
    }
    mMesh.WriteVertices(firstVertex, mAdded);

    const std::size_t firstTriangle = mTriangles.size();
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const auto indices = std::span(mesh.indices).subspan(mesh.sections[i].firstIndex, mesh.sections[i].indexCount);
        AddChunks(BatchOf(looks[i]), {.whole = Transformed(mesh.bounds, toWorld), .exposure = exposure, .owner = owner},
                  indices, firstVertex);
    }
    if (glm::determinant(normalToWorld) > 0) return;
    for (Triangle& mirrored : std::span(mTriangles).subspan(firstTriangle)) {
        mirrored.plane = -mirrored.plane;
        std::swap(mirrored.corners[1], mirrored.corners[2]);
    }
}

MergedMesh::Batch& MergedMesh::BatchOf(const Look& look) {
    const auto found = std::ranges::find(mBatches, look, &Batch::look);
    if (found != mBatches.end()) return *found;
    // Leaves let much through, so solid things go first.
    const auto leaves = std::ranges::find_if(mBatches, [](const Batch& batch) { return batch.look.twoSided; });
    return *mBatches.insert(look.twoSided ? mBatches.end() : leaves, {look, {}});
}

void MergedMesh::AddChunks(Batch& batch, Chunk blank, std::span<const std::uint32_t> indices,
                           std::uint32_t firstVertex) {
    const auto point = [&](std::uint32_t i) { return mAdded[indices[i]].position; };
    const Vec3 size = blank.whole.Size();
    const bool cut = indices.size() >= kFewestToCut * 3 && std::max(size.x, size.z) > kChunkSize;
    mCells.clear();
    for (std::uint32_t i = 0; i < indices.size(); i += 3) mCells.emplace_back(cut ? CellOf(point(i)) : 0, i);
    if (cut) std::ranges::sort(mCells);

    for (std::optional<int> lastCell; const auto& [cell, i] : mCells) {
        if (std::exchange(lastCell, cell) != cell) batch.chunks.emplace_back(blank).first = mTriangles.size();
        Chunk& chunk = batch.chunks.back();
        const Vec3 normal = glm::cross(point(i + 1) - point(i), point(i + 2) - point(i));
        mTriangles.push_back({{normal, -glm::dot(normal, point(i))},
                              {firstVertex + indices[i], firstVertex + indices[i + 1], firstVertex + indices[i + 2]}});
        for (int corner = 0; corner < 3; ++corner) chunk.bounds.Include(point(i + corner));
        ++chunk.count;
    }
}

void MergedMesh::Drop(int owner, std::vector<Bounds>& vacated) {
    for (Batch& batch : mBatches) {
        std::erase_if(batch.chunks, [&](const Chunk& chunk) {
            if (chunk.owner == owner) vacated.push_back(chunk.bounds);
            return chunk.owner == owner;
        });
    }
}

void MergedMesh::ListTriangles(const Chunk& chunk, Vec4 source) {
    if (mListed.size() < mListedCount + chunk.count) mListed.resize(mListedCount + chunk.count);
    // Without a branch, which would be guessed wrong half of the time.
    for (const Triangle& triangle : std::span(mTriangles).subspan(chunk.first, chunk.count)) {
        mListed[mListedCount] = triangle.corners;
        mListedCount += glm::dot(triangle.plane, source) >= 0;
    }
}

void MergedMesh::ListVisible(const Batch& batch, const Sight& sight) {
    const Stage stage = batch.look.GetStage();
    mVisible.clear();
    for (const Chunk& chunk : batch.chunks) {
        if (!sight.frustum.Touches(chunk.bounds) || (stage == Stage::Ground && chunk.bounds.max.y < sight.floor))
            continue;
        if (!sight.Accepts(chunk.exposure, DistanceTo(chunk.whole, sight.position))) continue;
        const float distance = glm::distance(chunk.bounds.Centre(), sight.position);
        mVisible.emplace_back(stage == Stage::Blended ? -distance : distance, &chunk);
    }
    if (stage != Stage::Decal) std::ranges::sort(mVisible);
    for (const auto& [order, chunk] : mVisible) ListTriangles(*chunk, batch.look.twoSided ? Vec4(0) : sight.source);
}

void MergedMesh::DrawListed(Gpu& gpu) {
    if (mListedCount == 0) return;
    mMesh.Bind();
    gpu.Draw({mListed.front().data(), std::exchange(mListedCount, 0) * 3});
}

void MergedMesh::Draw(Gpu& gpu, Stage stage, const Sight& sight, Features features) {
    for (const Batch& batch : mBatches) {
        if (batch.look.GetStage() != stage) continue;
        ListVisible(batch, sight);
        if (mListedCount > 0) batch.look.Apply(gpu, features, Mat4(1));
        DrawListed(gpu);
    }
}

void MergedMesh::DrawBare(Gpu& gpu, const Sight& sight) {
    for (const Batch& batch : mBatches) ListVisible(batch, sight);
    DrawListed(gpu);
}

void MergedMesh::DrawCasters(Gpu& gpu, const Frustum& frustum, Vec3 toSun) {
    for (const auto& [look, chunks] : mBatches) {
        if (!look.CanCastShadow()) continue;
        // Only ground that faces away from the sun casts, so level ground costs nothing and cannot shade itself.
        const Vec4 source(look.twoSided ? Vec3(0) : look.shading == Shading::Ground ? -toSun : toSun, 0);
        for (const Chunk& chunk : chunks) {
            if (chunk.exposure.castsShadow && frustum.Touches(chunk.bounds)) ListTriangles(chunk, source);
            // The whole map's casters would make a list of many megabytes.
            if (mListedCount > kMostListed) DrawListed(gpu);
        }
    }
    DrawListed(gpu);
}

}  // namespace tide
