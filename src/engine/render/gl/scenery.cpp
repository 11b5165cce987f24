#include "engine/render/gl/scenery.h"

#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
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
        if (&component.Type() == &DescriptionOf<Renderer>()) found = static_cast<Renderer*>(&component);
    });
    return found;
}

void Scenery::Refresh() {
    mVacated.clear();
    const int sceneNumber = mWorld.GetSystem<RenderSystem>().SceneNumber();
    const int staticRevision = mWorld.GetSystem<ShownMeshes>().StaticRevision();
    const bool hasChanged = std::exchange(mStaticRevision, staticRevision) != staticRevision;
    if (std::exchange(mSceneNumber, sceneNumber) != sceneNumber) return Merge();
    if (hasChanged && CountNewTriangles() > kMostLateTriangles) return Merge();

    for (int index = 0; index < int(mMembers.size()); ++index) {
        Member& member = mMembers[index];
        if (!member.isMerged) continue;
        const MeshSource* source = member.source.Get();
        member.isMerged = source && source->IsRunning() && source->tint == member.tint &&
                          source->Owner().WorldMatrix() == member.toWorld;
        if (!member.isMerged) mMerged->Drop(index, mVacated);
    }
}

const Scenery::Member* Scenery::MemberOf(const MeshSource& source) const {
    const auto found = mIndices.find(&source);
    return found != mIndices.end() && mMembers[found->second].source ? &mMembers[found->second] : nullptr;
}

bool Scenery::Holds(const MeshSource& source) const {
    const Member* member = MemberOf(source);
    return member && member->isMerged;
}

int Scenery::CountNewTriangles() const {
    int count = 0;
    for (MeshSource* source : mWorld.GetSystem<ShownMeshes>().All()) {
        if (MemberOf(*source) || !CanMerge(*source)) continue;
        for (const MeshPiece& piece : source->Pieces()) count += piece.mesh->TriangleCount();
    }
    return count;
}

void Scenery::Merge() {
    ++mRevision;
    mMembers.clear();
    mIndices.clear();
    std::vector<MeshSource*> sources;
    std::size_t vertices = 0, triangles = 0;
    for (MeshSource* source : mWorld.GetSystem<ShownMeshes>().All()) {
        if (!CanMerge(*source)) continue;
        sources.push_back(source);
        for (const MeshPiece& piece : source->Pieces()) {
            for (const Mesh* mesh : {piece.mesh.get(), piece.distant.get()}) {
                vertices += mesh ? mesh->vertices.size() : 0;
                triangles += mesh ? mesh->TriangleCount() : 0;
            }
        }
    }
    mMerged.emplace(vertices, triangles);
    for (MeshSource* source : sources) Add(*source);
}

void Scenery::Add(MeshSource& source) {
    const int index = mIndices[&source] = int(mMembers.size());
    mMembers.push_back({source, source.Owner().WorldMatrix(), source.tint});
    std::vector<Look> looks;
    for (const MeshPiece& piece : source.Pieces()) {
        const Mat4 toWorld = source.Owner().WorldMatrix() * piece.transform;
        const auto add = [&](const std::shared_ptr<const Mesh>& mesh, const Exposure& exposure) {
            looks.clear();
            for (const Mesh::Section& section : mesh->sections) {
                looks.push_back(Look::Of(section.material, mWorld.GetSystem<RenderSystem>()));
                looks.back().tint.a = source.tint.a;
            }
            mMerged->Add(*mesh, looks, {toWorld, source.tint.Rgb(), exposure, index});
        };
        ForEachDetail(piece, toWorld, {source.Owner().GetLayer(), source.castsShadow}, add);
    }
}

}  // namespace tide
