#pragma once

#include <optional>

#include "engine/geometry/mesh_source.h"
#include "engine/geometry/terrain/height_mesh.h"
#include "engine/geometry/terrain/landscape.h"
#include "engine/scene/ground.h"

namespace tide {

// Land and sea bed, described by their features: see docs/modelling.md. What is drawn, collided with and asked for
// heights is one surface. Its object may be moved, but not turned or scaled.
class Terrain : public MeshSource, public Ground {
public:
    struct Sample {
        float height;
        Vec3 normal;
        GroundCover cover;
    };

    static void Describe(TypeInfo<Terrain>& type);

    // Works the surface out, if it has not been; after that it may be read from several threads at once.
    void Survey();
    float HeightAt(float worldX, float worldZ) override;
    Sample SampleAt(float worldX, float worldZ);

    std::span<const MeshPiece> Pieces() override;
    std::shared_ptr<const SolidMesh> Solid() override;
    void PlanPieces(Jobs& jobs) override;

    Data features;
    float floor = -7;            // The height wherever no feature is.
    std::optional<Vec4> bounds;  // Least x and z, greatest x and z; otherwise all that the features reach.
    float detail = 1;
    GroundPalette palette;

private:
    HeightMesh::Spot Locate(Vec2 localPoint) const;

    std::optional<Landscape> mLandscape;
    std::optional<HeightMesh> mSurface;
    Bounds mArea;
    std::vector<int> mCellTriangles;  // Where to start the search for a point in each cell of a grid over the area.
    std::vector<MeshPiece> mPieces;
    std::shared_ptr<const SolidMesh> mSolid;
};

}  // namespace tide
