/*
 * Merges placed meshes into one vertex buffer in world space, and for each draw lists the
 * triangles worth sending. The constructor lets one job per instance fill its own range of the
 * buffers and cut its sections into chunks, then gathers the chunks into batches by look. A draw
 * culls and sorts the chunks of a batch, puts their triangles into lists shared by all draws, and
 * empties those as it sends them. The Opaque stage sets aside the chunks behind the ground, so the
 * Hidden stage must follow it with the same sight.
 */
#include "engine/render/gl/merged_mesh.h"

#include <glm/mat3x3.hpp>

#include "engine/base/jobs.h"

namespace tide {
namespace {

constexpr float kChunkSize = 8;       // Metres.
constexpr int kFewestToCut = 200;     // Triangles; a smaller thing stays one chunk however large it is.
constexpr int kCellsFromOrigin = 16;  // All that lies further out shares the outermost cells.

// Checked after a whole chunk is added, so a list can run over it: 39000 and a chunk of 3000 are
// drawn together as 42000.
constexpr std::size_t kMostListed = 40000;  // Triangles.

// Gives each cell a number of its own, since every coordinate has 33 possible values. The point
// (20, -3, 0) lies in cell (2, -1, 0), which is (-1 * 33 + 0) * 33 + 2 = -1087. Numbers below zero
// do no harm, as they are only sorted and compared.
int CellOf(Vec3 point) {
    const glm::ivec3 cell = glm::clamp(glm::ivec3(glm::floor(point / kChunkSize)), -kCellsFromOrigin, kCellsFromOrigin);
    constexpr int kAcross = 2 * kCellsFromOrigin + 1;
    return (cell.y * kAcross + cell.z) * kAcross + cell.x;
}

// The section's triangles, each as its cell and the place of its first index, in the order of the cells.
std::vector<std::pair<int, std::uint32_t>> SortIntoCells(const Mesh& mesh, const Mesh::Section& section,
                                                         std::span<const Vec3> points, Vec3 size) {
    // In height too: a tall cliff crosses the slanting column of a shadow patch, and the view, over a short stretch.
    const bool cut = section.indexCount >= kFewestToCut * 3 && std::max({size.x, size.y, size.z}) > kChunkSize;
    std::vector<std::pair<int, std::uint32_t>> cells;
    cells.reserve(section.indexCount / 3);
    for (std::uint32_t i = section.firstIndex; i < section.firstIndex + section.indexCount; i += 3) {
        // The first corner alone decides, so a triangle may reach out of its cell. The chunk's
        // bounds are grown by all three corners to allow for that.
        cells.emplace_back(cut ? CellOf(points[mesh.indices[i]]) : 0, i);
    }
    // Brings the triangles of a cell together, which Fill relies on to make one chunk of them.
    // Within a cell they keep the mesh's order.
    if (cut) std::ranges::sort(cells);
    return cells;
}

// Whether most of a chunk lies behind a hill or sunk into the ground: the point a quarter of the way up its middle is
// hidden. Not its foot, which is often set into the ground.
bool IsBehindGround(const GroundHeights& ground, const Bounds& bounds, Vec3 eye) {
    const Vec3 middle = bounds.Centre();
    return ground.Hides(eye, {middle.x, glm::mix(bounds.min.y, bounds.max.y, 0.25f), middle.z});
}

// Gives their positions too, since the buffer is slow to read.
std::vector<Vec3> WriteVertices(const MergedMesh::Instance& instance, PackedVertex* to) {
    // The inverse transpose keeps normals at right angles to surfaces that are scaled unevenly.
    const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(instance.toWorld)));
    std::vector<Vec3> points;
    points.reserve(instance.mesh->vertices.size());
    for (Vertex vertex : instance.mesh->vertices) {
        vertex.position = points.emplace_back(TransformPoint(instance.toWorld, vertex.position));
        vertex.normal = Normalized(normalToWorld * vertex.normal);
        // Baked into the vertices, so things that differ only in this tint can still share a
        // batch.
        vertex.color *= Vec4(instance.tint, 1);
        *to++ = PackedVertex(vertex);
    }
    return points;
}

}  // namespace

MergedMesh::MergedMesh(std::span<const Instance> instances, Ground* ground) {
    std::vector<Share> shares;
    std::uint32_t vertexCount = 0, triangleCount = 0;
    for (const Instance& instance : instances) {
        // The running totals give each instance a range that no other touches, so the jobs need no
        // lock. With meshes of 100 and 50 vertices, the shares start at vertices 0 and 100.
        shares.push_back({vertexCount, triangleCount});
        vertexCount += instance.mesh->vertices.size();
        triangleCount += instance.mesh->TriangleCount();
    }
    mTriangles = std::make_unique_for_overwrite<Triangle[]>(triangleCount);
    mSpheres = std::make_unique_for_overwrite<Vec4[]>(triangleCount);
    mMesh.WriteVertices(vertexCount, [&](PackedVertex* vertices) {
        Jobs jobs;
        for (std::size_t i = 0; i < instances.size(); ++i)
            jobs.Add([&, i] { Fill(shares[i], instances[i], vertices); });
        jobs.Run();
    });
    // Done after the jobs and in the order of the instances, so the batches don't depend on which
    // job ended first. If the buffer could not be mapped, no job ran, the shares are empty and
    // nothing is ever drawn.
    for (const Share& share : shares) {
        for (const auto& [look, chunk] : share.chunks) BatchOf(*look).chunks.push_back(chunk);
    }
    if (!ground) return;
    Bounds land;
    ForEachChunk([&](const Bounds& bounds, bool isGround) {
        if (!isGround) return;
        land.Include(bounds.min);
        land.Include(bounds.max);
    });
    if (!land.IsEmpty()) mGround = GroundHeights(*ground, land);
}

void MergedMesh::Fill(Share& share, const Instance& instance, PackedVertex* vertices) {
    const Mesh& mesh = *instance.mesh;
    const std::vector<Vec3> points = WriteVertices(instance, vertices + share.firstVertex);
    const Bounds whole = Transformed(mesh.bounds, instance.toWorld);
    const bool isMirrored = glm::determinant(glm::mat3(instance.toWorld)) < 0;
    std::uint32_t next = share.firstTriangle;
    for (std::size_t section = 0; section < instance.looks.size(); ++section) {
        std::optional<int> lastCell;
        for (const auto& [cell, i] : SortIntoCells(mesh, mesh.sections[section], points, whole.Size())) {
            // The empty optional differs from any cell, so the first triangle of a section opens a
            // chunk even in cell 0. As it starts afresh for each section, no chunk mixes two
            // looks.
            if (std::exchange(lastCell, cell) != cell) {
                share.chunks.push_back(
                    {&instance.looks[section], {{}, whole, instance.exposure, instance.owner, next}});
            }
            std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
            // Mirroring turns the winding round. Swapping two corners turns it back, both for the
            // plane below and for the driver, which is given an identity matrix and can't tell.
            if (isMirrored) std::swap(b, c);
            const Vec3 normal = glm::cross(points[b] - points[a], points[c] - points[a]);
            const Vec3 centre = (points[a] + points[b] + points[c]) / 3.0f;
            mSpheres[next] = {centre, std::max({glm::distance(centre, points[a]), glm::distance(centre, points[b]),
                                                glm::distance(centre, points[c])})};
            // The normal keeps its length, because only the sign of the distance to the plane is
            // used. The corners are counted from the start of the shared buffer.
            mTriangles[next++] = {{normal, -glm::dot(normal, points[a])},
                                  {share.firstVertex + a, share.firstVertex + b, share.firstVertex + c}};
            Chunk& chunk = share.chunks.back().second;
            for (const std::uint32_t corner : {a, b, c}) chunk.bounds.Include(points[corner]);
            ++chunk.count;
        }
    }
}

MergedMesh::Batch& MergedMesh::BatchOf(const Look& look) {
    // The reference returned holds only until another look is inserted, which may move the
    // batches.
    const auto found = std::ranges::find(mBatches, look, &Batch::look);
    if (found != mBatches.end()) return *found;
    // Leaves let much through, so solid things go first.
    const auto leaves = std::ranges::find_if(mBatches, [](const Batch& batch) { return batch.look.twoSided; });
    return *mBatches.insert(look.twoSided ? mBatches.end() : leaves, {look, {}});
}

// Only the chunks go; their vertices and triangles stay, so the ranges of the others remain right.
// Erasing moves chunks that mHidden points to, so this must not come between the Opaque and the
// Hidden stage.
void MergedMesh::Drop(int owner, std::vector<Bounds>& vacated) {
    for (Batch& batch : mBatches) {
        std::erase_if(batch.chunks, [&](const Chunk& chunk) {
            if (chunk.owner == owner) vacated.push_back(chunk.bounds);
            return chunk.owner == owner;
        });
    }
}

void MergedMesh::ListTriangles(const Chunk& chunk, Vec4 source, const Frustum* edge, Listed& into) {
    // Room for the worst case, since each triangle is written before it is known to count. A
    // rejected one is overwritten by the next, and `count`, not the size of the vector, tells how
    // many are listed.
    if (into.corners.size() < into.count + chunk.count) into.corners.resize(into.count + chunk.count);
    if (edge) {
        // A source with w = 1 is a point and with w = 0 a direction. A zero source makes every
        // product 0, which passes.
        for (std::uint32_t i = chunk.first; i < chunk.first + chunk.count; ++i) {
            const Vec4 sphere = mSpheres[i];
            into.corners[into.count] = mTriangles[i].corners;
            into.count += glm::dot(mTriangles[i].plane, source) >= 0 && edge->Touches(Vec3(sphere), sphere.w);
        }
        return;
    }
    // Without a branch, which would be guessed wrong half of the time.
    for (const Triangle& triangle : std::span(&mTriangles[chunk.first], chunk.count)) {
        into.corners[into.count] = triangle.corners;
        into.count += glm::dot(triangle.plane, source) >= 0;
    }
}

void MergedMesh::ListVisible(const Batch& batch, const Sight& sight, bool hiding) {
    const Stage stage = batch.look.GetStage();
    mVisible.clear();
    for (const Chunk& chunk : batch.chunks) {
        if (!sight.frustum.Touches(chunk.bounds) || (stage == Stage::Ground && chunk.bounds.max.y < sight.floor))
            continue;
        if (!sight.Accepts(chunk.exposure, DistanceTo(chunk.whole, sight.position))) continue;
        const float distance = glm::distance(chunk.bounds.Centre(), sight.position);
        // Blended chunks are sorted from far to near by the negated distance: 5 and 30 become -5
        // and -30, and -30 goes first.
        mVisible.emplace_back(stage == Stage::Blended ? -distance : distance, &chunk);
    }
    if (stage != Stage::Decal) std::ranges::sort(mVisible);
    for (const auto& [order, chunk] : mVisible) {
        if (hiding && IsBehindGround(mGround, chunk->bounds, sight.position)) {
            if (!mGround.HidesWhole(sight.position, chunk->bounds)) mHidden.emplace_back(&batch, chunk);
        } else {
            ListChunk(batch, *chunk, sight);
        }
    }
}

void MergedMesh::ListHidden(const Batch& batch, const Sight& sight) {
    for (const auto& [from, chunk] : mHidden) {
        // Chunks of all opaque batches wait in one list, so each batch picks out its own to be
        // drawn with its look.
        if (from == &batch) ListChunk(batch, *chunk, sight);
    }
}

void MergedMesh::ListChunk(const Batch& batch, const Chunk& chunk, const Sight& sight) {
    const Frustum* edge = sight.frustum.Holds(chunk.bounds) ? nullptr : &sight.frustum;
    const bool isDry = chunk.bounds.min.y >= sight.dryAbove;
    // Both lists are empty until a chunk adds a triangle, so this settles on the first chunk that
    // does. In the Blended stage that is the farthest one, which keeps the far list first.
    if (mListed[0].count + mListed[1].count == 0) mIsNearestDry = isDry;
    ListTriangles(chunk, batch.look.twoSided ? Vec4(0) : sight.source, edge, mListed[isDry]);
}

void MergedMesh::DrawListed(Gpu& gpu, Listed& listed) {
    if (listed.count == 0) return;
    mMesh.Bind();
    // Emptied as it is sent, but its memory is kept for the next list. Five triangles go out as 15
    // indices.
    gpu.Draw({listed.corners.front().data(), std::exchange(listed.count, 0) * 3});
}

void MergedMesh::Draw(Gpu& gpu, Stage stage, const Sight& sight, Features features) {
    const bool isHidden = stage == Stage::Hidden, isOpaque = stage == Stage::Opaque;
    if (isOpaque) mHidden.clear();
    for (const Batch& batch : mBatches) {
        // Hidden chunks belong to opaque batches, as no look has the Hidden stage itself.
        if (batch.look.GetStage() != (isHidden ? Stage::Opaque : stage)) continue;
        if (isHidden) {
            ListHidden(batch, sight);
        } else {
            ListVisible(batch, sight, isOpaque && sight.source.w == 1);  // Not in a view along a direction.
        }
        // The list with the nearest chunk first, which hides more of the other.
        for (const bool dry : {mIsNearestDry, !mIsNearestDry}) {
            if (mListed[dry].count == 0) continue;
            features.dry = dry;
            batch.look.Apply(gpu, features, Mat4(1));
            DrawListed(gpu, mListed[dry]);
        }
    }
}

void MergedMesh::DrawBare(Gpu& gpu, const Sight& sight) {
    // No look is applied, so the batches can pile up in the two lists and go out in at most two
    // draw calls.
    for (const Batch& batch : mBatches) ListVisible(batch, sight);
    for (Listed& listed : mListed) DrawListed(gpu, listed);
}

void MergedMesh::DrawCasters(Gpu& gpu, const Frustum& frustum, Vec3 toSun) {
    // One list serves all looks, as the sea's reach makes no difference here.
    Listed& listed = mListed.front();
    for (const auto& [look, chunks] : mBatches) {
        if (!look.CanCastShadow()) continue;
        // Only ground that faces away from the sun casts, so level ground costs nothing and cannot shade itself.
        const Vec4 source(look.twoSided ? Vec3(0) : look.shading == Shading::Ground ? -toSun : toSun, 0);
        for (const Chunk& chunk : chunks) {
            if (!chunk.exposure.castsShadow || !frustum.Touches(chunk.bounds)) continue;
            ListTriangles(chunk, source, frustum.Holds(chunk.bounds) ? nullptr : &frustum, listed);
            // The whole map's casters would make a list of many megabytes.
            if (listed.count > kMostListed) DrawListed(gpu, listed);
        }
    }
    DrawListed(gpu, listed);
}

}  // namespace tide
