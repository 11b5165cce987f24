/*
 * Turns the surveyed surface into meshes to draw, in square chunks of ground and rock. It first
 * adds points where the colour, turf or shade would otherwise be blurred across large triangles,
 * then works out one list of vertices for the whole surface, and last builds the chunks side by
 * side. Points must all be added before the vertices are made. The covers run parallel to the
 * surface's points, so each insertion adds to both. Added points lie on the surface as it is,
 * which makes the paint finer and leaves the form alone.
 */
#include "engine/geometry/terrain/terrain_painter.h"

#include <map>

#include "engine/base/jobs.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/geometry/noise.h"
#include "engine/geometry/terrain/landscape.h"
#include "engine/geometry/terrain/rock_face.h"
#include "engine/geometry/terrain/survey.h"

namespace tide {
namespace {

constexpr float kChunkSize = 16;
constexpr float kTurfTolerance = 0.14f, kColorTolerance = 0.04f;
constexpr float kShortestSplit = 1.2f;
// One footprint darkens the ground to 0.6 at most; two together would give 0.36, which is held at
// 0.5.
constexpr float kContactShade = 0.4f, kDarkestContact = 0.5f;

// Measured from the footprint's border: a radius of 1 is shaded 0.8 beyond it.
float ShadeReach(const Footprint& footprint) { return 0.35f + footprint.radius * 0.45f; }

class TerrainPainter {
public:
    // Landscape and footprints are kept by reference and must outlive the painter; the surface is
    // its own.
    TerrainPainter(const Landscape& landscape, HeightMesh surface, const std::vector<Footprint>& footprints)
        : mLandscape(landscape), mSurface(std::move(surface)), mFootprints(footprints) {
        for (Vec3 point : mSurface.Points()) mCovers.push_back(landscape.CoverAt(Flat(point)));
    }

    void AddPaintPoints(const Bounds& area) {
        // Light is stored only at vertices, so two rings of points hold the shade in place: one
        // just inside the border, one just past the reach. A radius of 0.5 gets four points at 0.4
        // and four at about 1.16, taking turns.
        for (const Footprint& footprint : mFootprints) {
            const int sides = footprint.radius < 1 ? 4 : 7;
            for (int i = 0; i < sides * 2; ++i) {
                const float radius = footprint.radius + (i % 2 ? ShadeReach(footprint) * 1.15f : -0.1f);
                AddPoint(footprint.centre + Flat(Around(i * kPi / sides)) * radius, 0.2f);
            }
        }
        for (Vec2 point : mLandscape.PaintLandmarks()) AddPoint(point, 0.3f);
        ForEachGridPoint(area, 2, [&](Vec2 point) {
            if (IsPaintedWrongly(point)) AddPoint(point, 0.5f);
        });
        // The list grows on the way, so the halves are looked at in their turn.
        for (int triangle = 0; triangle < int(mSurface.Triangles().size()); ++triangle)
            SplitWronglyPaintedEdge(triangle);
    }

    std::vector<MeshPiece> BuildChunks() {
        // Made once for the whole surface, so that chunks agree on the normals and light along
        // their shared borders.
        const std::vector<Vertex> vertices = GroundVertices();
        std::map<std::pair<int, int>, std::vector<int>> chunks;
        for (int i = 0; i < int(mSurface.Triangles().size()); ++i) {
            const auto [a, b, c] = mSurface.Triangles()[i].corners;
            // The cell comes from the triangle's middle: x = 20 and z = -3 give {1, -1}. Rounding
            // down, not towards zero, keeps the cells on both sides of zero the same size.
            const Vec3 cell =
                glm::floor((vertices[a].position + vertices[b].position + vertices[c].position) / (3 * kChunkSize));
            chunks[{int(cell.x), int(cell.z)}].push_back(i);
        }
        // Each chunk is made alone; they are the larger part of the work.
        std::vector<MeshPiece> pieces(chunks.size());
        Jobs jobs;
        auto piece = pieces.begin();
        for (const auto& [cell, triangles] : chunks) {
            // The iterator moves on as the job is made, not as it runs, so no two jobs share a
            // slot.
            jobs.Add([&, &triangles = triangles, &piece = *piece++] {
                // Detail 0 leaves out the outcrops on rock, so a chunk without walls gets no
                // second mesh.
                const bool walled = std::ranges::any_of(triangles, [&](int triangle) { return IsWall(triangle); });
                piece = {BuildChunk(vertices, triangles, 1), walled ? BuildChunk(vertices, triangles, 0) : nullptr};
            });
        }
        // The jobs refer to locals of this method, so they must finish before it returns.
        jobs.Run();
        return pieces;
    }

private:
    std::shared_ptr<Mesh> BuildChunk(const std::vector<Vertex>& vertices, const std::vector<int>& triangles,
                                     float detail) const {
        MeshBuilder chunk;
        chunk.brush.detail = detail;
        // Seeding by the first triangle makes the rocks independent of the order in which jobs
        // run.
        chunk.random.Seed(triangles.front());
        for (int triangle : triangles) {
            const auto [a, b, c] = mSurface.Triangles()[triangle].corners;
            if (IsWall(triangle)) {
                AddRockFace(chunk, {vertices[a], vertices[b], vertices[c]}, mLandscape.Palette());
            } else {
                AddGround(chunk, {vertices[a], vertices[b], vertices[c]});
            }
        }
        return std::make_shared<Mesh>(chunk.Build());
    }

    // Comparing with the length saves normalizing, and a triangle without area counts as ground.
    // The limit is a slope of about 47 degrees.
    bool IsWall(int triangle) const {
        const Vec3 normal = mSurface.AreaNormal(triangle);
        return normal.y < kWallNormal * glm::length(normal);
    }

    // Leaves the triangle found in mLast, where AddPoint reads it and the next search begins.
    HeightMesh::Spot Locate(Vec2 point) {
        const HeightMesh::Spot spot = mSurface.Locate(point, mLast);
        mLast = spot.triangle;
        return spot;
    }

    // Compares the cover blended from the triangle's corners with the landscape's own at that
    // point. At a leniency of 2, turf may be off by 0.28 before it counts.
    bool IsPaintedWrongly(Vec2 point, float leniency = 1) {
        const HeightMesh::Spot spot = Locate(point);
        const GroundCover cover = mLandscape.CoverAt(point);
        const float turf = mSurface.Blend(spot, [&](int i) { return mCovers[i].turf; });
        const Vec3 color = mSurface.Blend(spot, [&](int i) { return mCovers[i].color; });
        return std::abs(turf - cover.turf) > kTurfTolerance * leniency ||
               glm::distance(color, cover.color) > kColorTolerance * leniency;
    }

    // An edge that holds the ground's form may run right across a path, and would draw a streak of turf over it.
    void SplitWronglyPaintedEdge(int triangle) {
        // Copied, since adding a point changes the triangle list. Once an edge is split the copy
        // is out of date, hence the return below.
        const auto [corners, neighbours] = mSurface.Triangles()[triangle];
        for (int i = 0; i < 3 && !IsWall(triangle); ++i) {
            const Vec2 from = Flat(mSurface.Points()[corners[(i + 1) % 3]]),
                       to = Flat(mSurface.Points()[corners[(i + 2) % 3]]);
            // Edge i lies opposite corner i, and a negative neighbour means the surface ends
            // there. The least length keeps the splitting from going on without end.
            if (neighbours[i] < 0 || IsWall(neighbours[i]) || glm::distance(from, to) < kShortestSplit) continue;
            mLast = triangle;
            if (IsPaintedWrongly((from + to) / 2.0f, 2) && AddPoint((from + to) / 2.0f, 0.02f)) return;
        }
    }

    bool AddPoint(Vec2 point, float clearance) {
        const HeightMesh::Spot spot = Locate(point);
        const std::vector<Vec3>& points = mSurface.Points();
        // Points 0 and 2 are the survey's least and greatest corners; nothing is added within 1 m
        // of the outer border.
        if (glm::clamp(point, Flat(points[0]) + 1.0f, Flat(points[2]) - 1.0f) != point) return false;
        if (IsWall(mLast) || mSurface.Clearance(point, mLast) < clearance) return false;
        mSurface.Insert(Raised(point, mSurface.HeightAt(spot)), mLast, true);
        // Must follow each insertion, or the covers no longer match the points by index.
        mCovers.push_back(mLandscape.CoverAt(point));
        return true;
    }

    float LightAt(Vec2 point) const {
        float light = 1;
        for (const Footprint& footprint : mFootprints) {
            const float reach = ShadeReach(footprint);
            if (std::abs(point.x - footprint.centre.x) > footprint.radius + reach) continue;
            light *=
                1 - kContactShade * SmoothStep(reach, -0.2f, glm::distance(point, footprint.centre) - footprint.radius);
        }
        return std::max(light, kDarkestContact);
    }

    std::vector<Vertex> GroundVertices() const {
        std::vector<Vertex> vertices;
        for (std::size_t i = 0; i < mCovers.size(); ++i) {
            const Vec3 point = mSurface.Points()[i];
            // The tiny upward normal gives vertices that touch only walls something to normalize;
            // zero would turn into NaN.
            vertices.push_back({point,
                                kUp * 1e-4f,
                                Vec4(mCovers[i].color, LightAt(Flat(point))),
                                {},
                                mCovers[i].turf,
                                mCovers[i].ripples});
        }
        // Walls are left out so that they do not tilt the light on the ground at their rim and
        // foot. Dividing by the root of the length tempers the weight of large triangles: an area
        // normal of length 4 counts 2, not 4.
        for (int i = 0; i < int(mSurface.Triangles().size()); ++i) {
            if (IsWall(i)) continue;
            const Vec3 normal = mSurface.AreaNormal(i);
            for (int corner : mSurface.Triangles()[i].corners)
                vertices[corner].normal += normal / std::sqrt(glm::length(normal) + 1e-6f);
        }
        for (Vertex& vertex : vertices) vertex.normal = glm::normalize(vertex.normal);
        return vertices;
    }

    void AddGround(MeshBuilder& chunk, const std::array<Vertex, 3>& corners) const {
        const GroundPalette& palette = mLandscape.Palette();
        // Set for each triangle, because AddRockFace clears the material on the same brush.
        chunk.brush.material = {
            .shading = Shading::Ground, .mossEdge = palette.turfEdge.Rgb(), .mossHeart = palette.turfHeart.Rgb()};
        // Taken before the corners go in, so that it is the index of the first of them.
        const auto first = std::uint32_t(chunk.Vertices().size());
        chunk.Vertices().insert(chunk.Vertices().end(), corners.begin(), corners.end());
        chunk.AddTriangle(first, first + 1, first + 2);
    }

    const Landscape& mLandscape;
    HeightMesh mSurface;
    const std::vector<Footprint>& mFootprints;
    std::vector<GroundCover> mCovers;  // One for each point.
    int mLast = 0;
};

}  // namespace

std::vector<MeshPiece> PaintTerrain(const Landscape& landscape, HeightMesh surface, const Bounds& area,
                                    const std::vector<Footprint>& footprints) {
    TerrainPainter painter(landscape, std::move(surface), footprints);
    painter.AddPaintPoints(area);
    return painter.BuildChunks();
}

}  // namespace tide
