#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/merged_mesh.h"

namespace tide {

class Renderer;
class World;

// The plain Renderer beside a mesh source, if there is one.
Renderer* DresserOf(const MeshSource& source);

// The static mesh sources, merged when a scene is first drawn. One that moves, hides or changes its tint after all is
// dropped from the merged mesh and drawn loose from then on, so a door made of static stones still opens.
class Scenery {
public:
    explicit Scenery(World& world) : mWorld(world) {}

    void Refresh();
    bool Holds(const MeshSource& source) const;
    // The merged things let go of their own meshes, whose vertices the merged buffer holds.
    void ForgetSources();

    MergedMesh& Merged() { return *mMerged; }
    // Changes whenever everything is merged anew.
    int Revision() const { return mRevision; }
    // Where the sources stood that the last Refresh dropped.
    std::span<const Bounds> Vacated() const { return mVacated; }

private:
    struct Member {
        Handle<MeshSource> source;
        Mat4 toWorld;
        Color tint;
        bool isMerged = true;
    };

    const Member* MemberOf(const MeshSource& source) const;
    int CountNewTriangles() const;
    void Merge();
    void Add(MeshSource& source, std::vector<MergedMesh::Instance>& instances);

    World& mWorld;
    std::optional<MergedMesh> mMerged;
    std::vector<Member> mMembers;
    std::unordered_map<const MeshSource*, int> mIndices;
    std::vector<Bounds> mVacated;
    int mRevision = 0;
    int mSceneNumber = -1;
    int mStaticRevision = -1;
};

}  // namespace tide
