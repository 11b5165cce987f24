#pragma once

#include <vector>

#include "engine/render/gl/scenery.h"
#include "engine/render/skin_renderer.h"

namespace tide {

// One draw call of something that is not merged. It is good until the world next changes.
struct LooseItem {
    const std::shared_ptr<const Mesh>* mesh;
    std::uint32_t firstIndex, indexCount;
    Mat4 toWorld;
    Bounds bounds;
    Look look;
    Exposure exposure;
    int sortingOrder = 0;
    std::uint64_t pose = 0;  // Changes when the thing moves or bends.
    SkinRenderer* skin = nullptr;
    const MeshPart* part = nullptr;
};

// The world's meshes, sorted into the scenery, which is merged once, and the loose things, which are listed for each
// picture.
class Drawables {
public:
    Drawables(World& world, Gpu& gpu) : mWorld(world), mGpu(gpu), mScenery(world) {}

    // Brings the scenery up to date, runs the loose things' render callbacks and lists them.
    void Refresh();

    Scenery& GetScenery() { return mScenery; }
    std::span<const LooseItem> Loose() const { return mLoose; }
    // Of all that the scene holds, hidden things too; each once.
    std::vector<Look> ListLooks();
    // With whatever program is in use. Only the triangles that face `facing`, a point or a direction in the world,
    // are handed over: a software renderer spends as much on one that it culls as on one that it draws.
    void Draw(const LooseItem& item, Vec4 facing);

private:
    void RunCallbacks();
    void ListSource(MeshSource& source);
    void ListSkin(SkinRenderer& skin);

    World& mWorld;
    Gpu& mGpu;
    Scenery mScenery;
    std::vector<Handle<Component>> mLooseComponents;
    std::vector<LooseItem> mLoose;
    std::vector<Vertex> mPosed;
    std::vector<PackedVertex> mPacked;
    std::vector<std::uint32_t> mFacing;
};

}  // namespace tide
