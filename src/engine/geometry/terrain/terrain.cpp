/*
 * Builds a height surface from the features once, on first need, and answers every question about
 * the ground from it. Survey fills the landscape, the area, the surface and a table of starting
 * triangles, and the other methods call it before they read any of these. Points are looked up in
 * local space, which is world space less the object's position. The drawn pieces and the solid
 * mesh are made from the same surface and then kept.
 */
#include "engine/geometry/terrain/terrain.h"

#include "engine/base/jobs.h"
#include "engine/geometry/noise.h"
#include "engine/geometry/terrain/survey.h"
#include "engine/geometry/terrain/terrain_painter.h"
#include "engine/scene/type_info.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

constexpr int kCells = 64;  // Along each side.
constexpr float kLeastHalfSize = 20;
// A slip of the pen in a coordinate must not have the survey run for minutes.
constexpr float kGreatestSize = 600;

}  // namespace

void Terrain::Describe(TypeInfo<Terrain>& type) {
    type.Inherit<MeshSource>().Field("features", &Terrain::features).Field("floor", &Terrain::floor);
    type.Field("bounds", &Terrain::bounds).Field("detail", &Terrain::detail).Field("palette", &Terrain::palette);
}

void Terrain::Survey() {
    Owner().WorldMatrix();  // Made fresh, so that threads that ask for heights only read it.
    if (mSurface) return;
    mLandscape.emplace(features, floor, palette);
    if (bounds) {
        mArea.Include({bounds->x, 0, bounds->y});
        mArea.Include({bounds->z, 0, bounds->w});
    } else {
        mArea = mLandscape->Extent();
    }
    const Vec3 centre = mArea.IsEmpty() ? Vec3{} : mArea.Centre();
    // An area that is too large is emptied here, so the two lines below leave a square of 40 m
    // about its old centre. They also widen any area narrower than that.
    if (!mArea.IsEmpty() && std::max(mArea.Size().x, mArea.Size().z) > kGreatestSize) {
        features.Error(fmt::format("the terrain is more than {} m across", kGreatestSize));
        mArea = {};
    }
    mArea.Include(centre - kLeastHalfSize);
    mArea.Include(centre + kLeastHalfSize);
    // The survey divides by the detail, so it is kept above 0.
    mSurface = tide::Survey(*mLandscape, mArea, std::max(detail, 0.1f));

    // Each search starts from the cell before it, or from the one a row back: cell 64 starts where
    // cell 0 ended. This asks mSurface directly, since Terrain::Locate needs the finished table.
    for (int i = 0; i < kCells * kCells; ++i) {
        const Vec2 middle =
            Flat(mArea.min) + Flat(mArea.Size()) * (Vec2(i % kCells, i / kCells) + 0.5f) / float(kCells);
        mCellTriangles.push_back(
            mSurface->Locate(middle, i == 0 ? 0 : mCellTriangles[i < kCells ? i - 1 : i - kCells]).triangle);
    }
}

// Points outside the area, as on the skirt, start from the nearest border cell. In an area 128 m
// wide, a point 10 m in falls in column 5.
HeightMesh::Spot Terrain::Locate(Vec2 localPoint) const {
    const Vec2 cell =
        glm::clamp((localPoint - Flat(mArea.min)) / Flat(mArea.Size()) * float(kCells), 0.0f, kCells - 1.0f);
    return mSurface->Locate(localPoint, mCellTriangles[int(cell.y) * kCells + int(cell.x)]);
}

float Terrain::HeightAt(float worldX, float worldZ) {
    Survey();
    const Vec3 origin = Owner().Position();
    return origin.y + mSurface->HeightAt(Locate(Vec2(worldX, worldZ) - Flat(origin)));
}

Terrain::Sample Terrain::SampleAt(float worldX, float worldZ) {
    // This comes first because it runs the survey that the lines below rely on.
    const float height = HeightAt(worldX, worldZ);
    const Vec2 point = Vec2(worldX, worldZ) - Flat(Owner().Position());
    return {height, Normalized(mSurface->AreaNormal(Locate(point).triangle)), mLandscape->CoverAt(point)};
}

std::span<const MeshPiece> Terrain::Pieces() {
    Jobs jobs;
    PlanPieces(jobs);
    jobs.Run();
    return mPieces;
}

void Terrain::PlanPieces(Jobs& jobs) {
    if (!mPieces.empty()) return;
    Survey();
    std::vector<Footprint> footprints = GetSystem<ShownMeshes>().Footprints();
    for (Footprint& footprint : footprints) footprint.centre -= Flat(Owner().Position());
    // The job has its own footprints, since the local list is gone by the time it runs.
    // PaintTerrain takes the surface by value, so the points it adds never reach the one used for
    // heights and collision.
    jobs.AddLong([this, footprints] { mPieces = PaintTerrain(*mLandscape, *mSurface, mArea, footprints); });
}

std::shared_ptr<const SolidMesh> Terrain::Solid() {
    if (mSolid) return mSolid;
    Survey();
    SolidMesh solid{mSurface->Points()};
    for (const HeightMesh::Triangle& triangle : mSurface->Triangles()) {
        solid.indices.insert(solid.indices.end(), triangle.corners.begin(), triangle.corners.end());
    }
    return mSolid = std::make_shared<SolidMesh>(std::move(solid));
}

}  // namespace tide
