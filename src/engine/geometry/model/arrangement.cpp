/*
 * Turns a list of placed sculptures into pieces to draw, one solid to collide with, and
 * footprints. All three start from Placements, which runs Arrange at the first need and keeps the
 * result. Pieces and the solid are cached apart, so ForgetPieces can drop the meshes while the
 * placements and the solid stay. Where jobs are used, those of PlanPlacements must have run before
 * PlanPieces is called.
 */
#include "engine/geometry/model/arrangement.h"

#include "engine/base/jobs.h"
#include "engine/geometry/noise.h"
#include "engine/scene/type_info.h"

namespace tide {
namespace {

// A thing is drawn up to the first distance, and farther by the second for each metre of its size.
constexpr float kLeastDrawDistance = 14, kDrawDistancePerMetre = 26;

}  // namespace

void Arrangement::Describe(TypeInfo<Arrangement>& type) {
    type.Inherit<MeshSource>().Field("seed", &Arrangement::seed).Field("drawDistance", &Arrangement::drawDistance);
}

const std::vector<Arrangement::Placed>& Arrangement::Placements() {
    if (!mPlacements) mPlacements = Arrange();
    return *mPlacements;
}

float Arrangement::ScaleOf(const Placed& placed) const {
    // One axis stands for all three, so the result is exact only for an even scale.
    return glm::length(Vec3(Owner().WorldMatrix() * placed.transform[0]));
}

std::span<const MeshPiece> Arrangement::Pieces() {
    if (mPieces) return *mPieces;
    mPieces.emplace();
    for (const Placed& placed : Placements()) {
        const std::shared_ptr<const Mesh>& mesh = placed.sculpture->Near();
        if (mesh->indices.empty()) continue;
        const float size = glm::length(mesh->bounds.Size()) * ScaleOf(placed);
        // A static thing of size 2 is drawn up to 14 + 26 * 2 = 66 m; one that can move gets 0, no
        // limit. A drawDistance that is set replaces either.
        const float natural = Owner().IsStatic() ? kLeastDrawDistance + kDrawDistancePerMetre * size : 0;
        mPieces->push_back({mesh, placed.sculpture->Distant(), placed.transform, drawDistance.value_or(natural)});
    }
    return *mPieces;
}

void Arrangement::PlanPlacements(Jobs& jobs) {
    if (mPlacements) return;
    // The others first arrange themselves here and now: what is arranged ahead may read them.
    if (Arranging arranging = ArrangeAhead()) {
        // The job writes mPlacements, so this object must outlive it, and nobody may call
        // Placements until it has run.
        jobs.Add([this, arranging = std::move(arranging)] { mPlacements = arranging(); });
    } else {
        Placements();
    }
}

void Arrangement::PlanPieces(Jobs& jobs) {
    for (const Placed& placed : Placements()) placed.sculpture->PlanMeshes(jobs);
}

std::shared_ptr<const SolidMesh> Arrangement::Solid() {
    if (mSolid) return mSolid;
    const std::vector<Placed>& placements = Placements();
    // Hands on the sculpture's own pointer, so that equal shapes go on sharing one solid.
    if (placements.size() == 1 && placements[0].transform == Mat4(1)) return mSolid = placements[0].sculpture->Solid();

    SolidMesh all;
    for (const Placed& placed : placements) {
        const SolidMesh& solid = *placed.sculpture->Solid();
        // Indices go first, while the size of all.points still counts only the solids before this
        // one.
        for (std::uint32_t index : solid.indices) all.indices.push_back(std::uint32_t(all.points.size()) + index);
        for (Vec3 point : solid.points) all.points.push_back(TransformPoint(placed.transform, point));
    }
    return mSolid = std::make_shared<SolidMesh>(std::move(all));
}

void Arrangement::ForgetPieces() {
    mPieces.reset();
    for (const Placed& placed : Placements()) placed.sculpture->ForgetMeshes();
}

void Arrangement::AddFootprints(std::vector<Footprint>& footprints) {
    for (const Placed& placed : Placements()) {
        if (placed.footprint <= 0) continue;
        footprints.push_back({Flat(Owner().ToWorld(Vec3(placed.transform[3]))), placed.footprint * ScaleOf(placed)});
    }
}

}  // namespace tide
