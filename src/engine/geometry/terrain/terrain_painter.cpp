#include "engine/geometry/terrain/terrain_painter.h"

#include <map>

#include "engine/geometry/mesh_builder.h"
#include "engine/geometry/noise.h"
#include "engine/geometry/terrain/landscape.h"
#include "engine/geometry/terrain/survey.h"

namespace tide {
namespace {

constexpr float kChunkSize = 16;
constexpr float kTurfTolerance = 0.14f, kColorTolerance = 0.04f;
constexpr int kFootprintSides = 6;
constexpr float kContactShade = 0.4f, kDarkestContact = 0.5f;
constexpr float kStratumHeight = 1.3f;
constexpr Vec3 kStrata[] = {{1, 1, 1}, {0.87f, 0.87f, 0.95f}, {1.07f, 1.11f, 1.12f}, {0.94f, 0.92f, 0.94f}};
// How far turf hangs over the rim of a wall.
constexpr float kTurfOverhang = 0.22f;

float ShadeReach(const Footprint& footprint) { return 0.35f + footprint.radius * 0.45f; }

// The part of a convex polygon where `level`, which is linear over it, is not negative.
template <class Level>
std::vector<Vec3> Where(const std::vector<Vec3>& polygon, Level level) {
    std::vector<Vec3> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec3 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float before = level(from), after = level(to);
        if (before >= 0) kept.push_back(from);
        if ((before >= 0) != (after >= 0)) kept.push_back(glm::mix(from, to, before / (before - after)));
    }
    return kept;
}

class TerrainPainter {
public:
    TerrainPainter(const Landscape& landscape, HeightMesh surface, const std::vector<Footprint>& footprints)
        : mLandscape(landscape), mSurface(std::move(surface)), mFootprints(footprints) {
        for (Vec3 point : mSurface.Points()) mCovers.push_back(landscape.CoverAt(Flat(point)));
    }

    void AddPaintPoints(const Bounds& area) {
        for (const Footprint& footprint : mFootprints) {
            for (int i = 0; i < kFootprintSides * 2; ++i) {
                const float radius = footprint.radius + (i % 2 ? ShadeReach(footprint) * 1.15f : -0.1f);
                AddPoint(footprint.centre + Flat(Around(i * kPi / kFootprintSides)) * radius, 0.2f);
            }
        }
        for (Vec2 point : mLandscape.PaintLandmarks()) AddPoint(point, 0.3f);
        for (float spacing : {3.0f, 1.5f}) {
            ForEachGridPoint(area, spacing, [&](Vec2 point) {
                if (IsPaintedWrongly(point)) AddPoint(point, 0.5f);
            });
        }
    }

    std::vector<MeshPiece> BuildChunks() {
        const std::vector<Vertex> vertices = GroundVertices();
        std::map<std::pair<int, int>, MeshBuilder> chunks;
        for (int i = 0; i < int(mSurface.Triangles().size()); ++i) {
            const auto [a, b, c] = mSurface.Triangles()[i].corners;
            const Vec3 cell =
                glm::floor((vertices[a].position + vertices[b].position + vertices[c].position) / (3 * kChunkSize));
            MeshBuilder& chunk = chunks[{int(cell.x), int(cell.z)}];
            if (IsWall(i)) {
                AddWall(chunk, {vertices[a], vertices[b], vertices[c]});
            } else {
                AddGround(chunk, {vertices[a], vertices[b], vertices[c]});
            }
        }
        std::vector<MeshPiece> pieces;
        for (auto& [cell, chunk] : chunks) pieces.push_back({std::make_shared<Mesh>(chunk.Build())});
        return pieces;
    }

private:
    bool IsWall(int triangle) const {
        const Vec3 normal = mSurface.AreaNormal(triangle);
        return normal.y < kWallNormal * glm::length(normal);
    }

    HeightMesh::Spot Locate(Vec2 point) {
        const HeightMesh::Spot spot = mSurface.Locate(point, mLast);
        mLast = spot.triangle;
        return spot;
    }

    bool IsPaintedWrongly(Vec2 point) {
        const HeightMesh::Spot spot = Locate(point);
        const GroundCover cover = mLandscape.CoverAt(point);
        const float turf = mSurface.Blend(spot, [&](int i) { return mCovers[i].turf; });
        const Vec3 color = mSurface.Blend(spot, [&](int i) { return mCovers[i].color; });
        return std::abs(turf - cover.turf) > kTurfTolerance || glm::distance(color, cover.color) > kColorTolerance;
    }

    void AddPoint(Vec2 point, float clearance) {
        const HeightMesh::Spot spot = Locate(point);
        const std::vector<Vec3>& points = mSurface.Points();
        if (glm::clamp(point, Flat(points[0]) + 1.0f, Flat(points[2]) - 1.0f) != point) return;
        if (IsWall(mLast) || mSurface.Clearance(point, mLast) < clearance) return;
        mSurface.Insert(Raised(point, mSurface.HeightAt(spot)), mLast, true);
        mCovers.push_back(mLandscape.CoverAt(point));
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
            vertices.push_back({point,
                                kUp * 1e-4f,
                                Vec4(mCovers[i].color, LightAt(Flat(point))),
                                {},
                                mCovers[i].turf,
                                mCovers[i].ripples});
        }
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
        chunk.brush.material = {
            .shading = Shading::Ground, .mossEdge = palette.turfEdge.Rgb(), .mossHeart = palette.turfHeart.Rgb()};
        const auto first = std::uint32_t(chunk.Vertices().size());
        chunk.Vertices().insert(chunk.Vertices().end(), corners.begin(), corners.end());
        chunk.AddTriangle(first, first + 1, first + 2);
    }

    // Sliced into strata, under a fringe of turf where the rim has any.
    void AddWall(MeshBuilder& chunk, const std::array<Vertex, 3>& corners) const {
        const GroundPalette& palette = mLandscape.Palette();
        chunk.brush.material = {};
        chunk.brush.grain = 0.8f;
        const auto [low, high] =
            std::ranges::minmax(corners, {}, [](const Vertex& corner) { return corner.position.y; });
        std::vector<Vec3> face{corners[0].position, corners[1].position, corners[2].position};
        if (high.moss > 0.5f && high.position.y - low.position.y > kTurfOverhang * 3) {
            const float hem = high.position.y - kTurfOverhang;
            chunk.Polygon(Where(face, [&](Vec3 p) { return p.y - hem; }), palette.turfHeart.Rgb());
            face = Where(face, [&](Vec3 p) { return hem - p.y; });
        }
        // The strata dip a little, and all that is under the sea is one.
        const auto stratum = [](Vec3 p) { return (p.y + 0.5f * ValueNoise(Flat(p) * 0.3f)) / kStratumHeight; };
        const int last = int(stratum(high.position)) + 1;
        for (int i = std::max(0, int(stratum(low.position)) - 1); i <= std::max(last, 0) && !face.empty(); ++i) {
            chunk.Polygon(Where(face, [&](Vec3 p) { return i + 1 - stratum(p); }),
                          palette.rock.Rgb() * kStrata[i % std::size(kStrata)]);
            face = Where(face, [&](Vec3 p) { return stratum(p) - (i + 1); });
        }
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
