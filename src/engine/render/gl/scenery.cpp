/*
 * Gathers the meshes of static things into one merged mesh and keeps track of which sources it
 * still stands for. Refresh has to run before Merged is read, since only Merge fills mMerged. It
 * either rebuilds everything or compares each member with the matrix and tint recorded by Add, and
 * drops those that differ. A member's index ties its entry in mMembers to its instances in the
 * merged mesh.
 */
#include "engine/render/gl/scenery.h"

#include "engine/base/jobs.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/ground.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

// Static things that appear later stay loose up to this many triangles: merging again would drop frames.
constexpr int kMostLateTriangles = 12000;

bool CanMerge(const MeshSource& source) { return source.Owner().IsStatic() && !DresserOf(source); }

}  // namespace

Renderer* DresserOf(const MeshSource& source) {
    Renderer* found = nullptr;
    source.Owner().ForEachComponent([&](Component& component) {
        // Compares the exact type, so a component with another description is passed over; of
        // several matches the last wins.
        if (&component.Type() == &DescriptionOf<Renderer>()) found = static_cast<Renderer*>(&component);
    });
    return found;
}

void Scenery::Refresh() {
    mVacated.clear();
    const int sceneNumber = mWorld.GetSystem<RenderSystem>().SceneNumber();
    const int staticRevision = mWorld.GetSystem<ShownMeshes>().StaticRevision();
    // Stored before either return, so a merge for a new scene also uses up this change and the
    // next call doesn't count triangles for it.
    const bool hasChanged = std::exchange(mStaticRevision, staticRevision) != staticRevision;
    if (std::exchange(mSceneNumber, sceneNumber) != sceneNumber) return Merge();
    // Exactly 12000 new triangles stay loose; 12001 cause a merge.
    if (hasChanged && CountNewTriangles() > kMostLateTriangles) return Merge();

    for (int index = 0; index < int(mMembers.size()); ++index) {
        Member& member = mMembers[index];
        // A dropped member is not looked at again, so one that moves back stays loose until the
        // next Merge.
        if (!member.isMerged) continue;
        const MeshSource* source = member.source.Get();
        member.isMerged = source && source->IsRunning() && source->tint == member.tint &&
                          source->Owner().WorldMatrix() == member.toWorld;
        // ShadowMap::Update redraws the patches under these bounds.
        if (!member.isMerged) mMerged->Drop(index, mVacated);
    }
}

void Scenery::ForgetSources() {
    for (const Member& member : mMembers) {
        // Dropped members keep their pieces, as they are drawn loose.
        if (MeshSource* source = member.source.Get(); source && member.isMerged) source->ForgetPieces();
    }
}

const Scenery::Member* Scenery::MemberOf(const MeshSource& source) const {
    const auto found = mIndices.find(&source);
    // The key is a bare address, which a later source may reuse, so an entry counts only while its
    // handle still holds.
    return found != mIndices.end() && mMembers[found->second].source ? &mMembers[found->second] : nullptr;
}

bool Scenery::Holds(const MeshSource& source) const {
    const Member* member = MemberOf(source);
    return member && member->isMerged;
}

int Scenery::CountNewTriangles() const {
    int count = 0;
    for (MeshSource* source : mWorld.GetSystem<ShownMeshes>().All()) {
        // Dropped members are still members, so a door that has opened doesn't count as new.
        if (MemberOf(*source) || !CanMerge(*source)) continue;
        for (const MeshPiece& piece : source->Pieces()) count += piece.mesh->TriangleCount();
    }
    return count;
}

void Scenery::Merge() {
    // The shadow map compares this number and fits itself anew when it changes.
    ++mRevision;
    mMembers.clear();
    mIndices.clear();
    mMerged.reset();

    // Those of hidden things too, or showing them would drop frames.
    const std::vector<MeshSource*> sources = mWorld.FindAllByType<MeshSource>();
    Jobs placing, building;
    for (MeshSource* source : sources) source->PlanPlacements(placing);
    placing.Run();
    for (MeshSource* source : sources) source->PlanPieces(building);
    building.Run();

    std::vector<MergedMesh::Instance> instances;
    for (MeshSource* source : mWorld.GetSystem<ShownMeshes>().All()) {
        if (CanMerge(*source)) Add(*source, instances);
    }
    mMerged.emplace(instances, mWorld.FindByType<Ground>());
}

void Scenery::Add(MeshSource& source, std::vector<MergedMesh::Instance>& instances) {
    // Taken before the push below, so that the index is the member's own position.
    const int index = mIndices[&source] = int(mMembers.size());
    mMembers.push_back({source, source.Owner().WorldMatrix(), source.tint});
    for (const MeshPiece& piece : source.Pieces()) {
        const Mat4 toWorld = source.Owner().WorldMatrix() * piece.transform;
        const auto add = [&](const std::shared_ptr<const Mesh>& mesh, const Exposure& exposure) {
            std::vector<Look> looks;
            for (const Mesh::Section& section : mesh->sections) {
                looks.push_back(Look::Of(section, mWorld.GetSystem<RenderSystem>()));
                looks.back().tint.a = source.tint.a;
            }
            // All pieces and details of a source share its index, which Refresh passes to Drop.
            // Alpha travels in the looks, the other channels here.
            instances.push_back({mesh.get(), std::move(looks), toWorld, source.tint.Rgb(), exposure, index});
        };
        ForEachDetail(piece, toWorld, {source.Owner().GetLayer(), source.castsShadow}, add);
    }
}

}  // namespace tide
