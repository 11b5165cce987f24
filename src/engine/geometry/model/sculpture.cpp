/*
 * Makes meshes from a recipe on demand and keeps them. Each getter of Sculpture runs Build for its
 * purpose the first time and returns the stored result afterwards, while SculptureCache hands out
 * one Sculpture for each content and seed.
 */
#include "engine/geometry/model/sculpture.h"

#include <utility>

#include "engine/base/jobs.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/geometry/model/parts.h"
#include "engine/geometry/weld.h"

namespace tide {
namespace {

constexpr float kDistantDetail = 0.5f;
constexpr int kFewTriangles = 60;
// Of the near mesh's triangles: a distant one with more is not worth its memory.
constexpr float kWorthwhileShare = 0.8f;

}  // namespace

Mesh Sculpture::Build(Purpose purpose) const {
    MeshBuilder builder;
    builder.random.Seed(mSeed);
    if (purpose == Purpose::Distant) builder.brush.detail = kDistantDetail;
    mRecipe(builder, purpose);
    return builder.Build();
}

const std::shared_ptr<const Mesh>& Sculpture::Near() {
    if (!mNear) mNear = std::make_shared<Mesh>(Build(Purpose::Near));
    return mNear;
}

const std::shared_ptr<const Mesh>& Sculpture::Distant() {
    // Near() must run before the comparison below, which reads mNear. The flag remembers a
    // rejected mesh too, so a null result is not built again on every call.
    if (mTriedDistant || Near()->TriangleCount() <= kFewTriangles) return mDistant;
    mTriedDistant = true;
    Mesh mesh = Build(Purpose::Distant);
    // For a near mesh of 1000 triangles, a distant one of 700 is kept and one of 900 dropped.
    if (mesh.TriangleCount() < mNear->TriangleCount() * kWorthwhileShare)
        mDistant = std::make_shared<Mesh>(std::move(mesh));
    return mDistant;
}

const std::shared_ptr<const SolidMesh>& Sculpture::Solid() {
    if (mSolid) return mSolid;
    Mesh mesh = Build(Purpose::Solid);
    SolidMesh solid{.indices = std::move(mesh.indices)};
    for (const Vertex& vertex : mesh.vertices) solid.points.push_back(vertex.position);
    solid.points = Weld(solid.points, solid.indices);
    return mSolid = std::make_shared<SolidMesh>(std::move(solid));
}

void Sculpture::PlanMeshes(Jobs& jobs) {
    // Distant() builds the near mesh on its way. The job holds a bare `this`, so the sculpture has
    // to outlive it.
    if (!std::exchange(mIsPlanned, true)) jobs.Add([this] { Distant(); });
}

void Sculpture::ForgetMeshes() {
    mNear.reset();
    mDistant.reset();
    mTriedDistant = mIsPlanned = false;
}

std::shared_ptr<Sculpture> SculptureCache::Get(const Data& parts, int seed) {
    const std::lock_guard lock(mLock);
    std::shared_ptr<Sculpture>& sculpture = mByContent[parts.Hash() + std::size_t(seed) * 0x9E3779B97F4A7C15];
    if (!sculpture) {
        // The recipe keeps its own `parts`, since it runs long after this call.
        const auto recipe = [parts](MeshBuilder& mesh, Purpose purpose) { BuildParts(parts, mesh, purpose); };
        sculpture = std::make_shared<Sculpture>(recipe, seed);
    }
    return sculpture;
}

}  // namespace tide
