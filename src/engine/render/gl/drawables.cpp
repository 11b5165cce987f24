/*
 * Lists what must be drawn apart from the merged scenery, and draws it one item at a time. Refresh
 * updates the scenery first, gathers the components it does not hold, runs their callbacks, and
 * only then records matrices, boxes and looks, so that changes made in a callback still reach the
 * picture. Draw poses skinned meshes on the processor when their pose hash has changed, then hands
 * over just the triangles that face the given point or direction. The working vectors are members
 * so that their memory is used again.
 */
#include "engine/render/gl/drawables.h"

#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

// A triangle's plane, its normal towards the side from which it is seen.
Vec4 PlaneOf(Vec3 a, Vec3 b, Vec3 c) {
    // Left at its raw length, since only the sign of the result is used. The triangle (0,0,2),
    // (1,0,2), (0,1,2) gives (0,0,1,-2), so a point at z = 5 yields 3 and sees it.
    const Vec3 normal = glm::cross(b - a, c - a);
    return {normal, -glm::dot(normal, a)};
}

// One plane for every three indices, in index order, so that a triangle's number also finds its
// plane.
template <class PointOf>
std::vector<Vec4> PlanesOf(const std::vector<std::uint32_t>& indices, PointOf pointOf) {
    std::vector<Vec4> planes(indices.size() / 3);
    for (std::size_t i = 0; i < planes.size(); ++i) {
        planes[i] = PlaneOf(pointOf(indices[3 * i]), pointOf(indices[3 * i + 1]), pointOf(indices[3 * i + 2]));
    }
    return planes;
}

constexpr float kFleshMargin = 0.4f;  // Metres by which a skin may reach beyond its bones.

// Hashes the raw bytes, so the smallest change in a number counts as movement.
std::uint64_t HashOf(const Mat4& matrix) {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(&matrix), sizeof matrix});
}

struct Posture {
    Bounds bounds;
    std::uint64_t hash = 1;
};

// Sums up where the bones are: a world box for culling, and a hash that tells whether the skin
// must be posed again.
Posture PostureOf(const SkinRenderer& skin) {
    Posture posture;
    for (const Bone& bone : skin.bones) {
        // A bone without an object counts as standing at the skin's own object.
        const SceneObject& object = bone.object ? *bone.object : skin.Owner();
        // Each bone adds a cube: one at height 1 reaches from 0.6 to 1.4.
        posture.bounds.Include(object.Position() - kFleshMargin);
        posture.bounds.Include(object.Position() + kFleshMargin);
        // Multiplying first makes the order count: hashes A and B give (31 + A) * 31 + B, so two
        // bones that trade places still change the result.
        posture.hash = posture.hash * 31 + HashOf(object.WorldMatrix());
    }
    return posture;
}

}  // namespace

void Drawables::Refresh() {
    // Must come before RunCallbacks, which asks the scenery what it holds.
    mScenery.Refresh();
    RunCallbacks();
    mLoose.clear();
    for (const Handle<Component>& handle : mLooseComponents) {
        Component* component = handle.Get();
        // A callback may have destroyed or stopped the component since it was gathered.
        if (!component || !component->IsRunning()) continue;
        if (auto* source = dynamic_cast<MeshSource*>(component)) {
            ListSource(*source);
        } else {
            ListSkin(static_cast<SkinRenderer&>(*component));
        }
    }
}

std::vector<Look> Drawables::ListLooks() {
    // The hidden things are listed for a moment as if they were shown.
    const std::size_t shown = mLoose.size();
    // Running sources are in the list already from the last Refresh, so only the others are added.
    // The list may move in memory here, so a span taken from Loose() before this call must not be
    // used after it.
    for (MeshSource* source : mWorld.FindAllByType<MeshSource>()) {
        if (!source->IsRunning()) ListSource(*source);
    }
    std::vector<Look> looks;
    const auto add = [&](const Look& look) {
        if (std::ranges::find(looks, look) == looks.end()) looks.push_back(look);
    };
    mScenery.Merged().ForEachLook(add);
    for (const LooseItem& item : mLoose) add(item.look);
    mLoose.resize(shown);
    return looks;
}

// Gathers all the loose components before the first callback runs, so that callbacks cannot
// disturb the lists being walked.
void Drawables::RunCallbacks() {
    mLooseComponents.clear();
    for (MeshSource* source : mWorld.GetSystem<ShownMeshes>().All()) {
        if (!mScenery.Holds(*source)) mLooseComponents.emplace_back(source);
    }
    for (Renderer* renderer : mWorld.GetSystem<RenderSystem>().Renderers()) {
        if (dynamic_cast<SkinRenderer*>(renderer)) mLooseComponents.emplace_back(renderer);
    }
    for (const Handle<Component>& drawn : mLooseComponents) {
        drawn->Owner().ForEachComponent([](Component& component) {
            if (component.IsRunning()) component.OnBeforeObjectRender();
        });
    }
}

void Drawables::ListSource(MeshSource& source) {
    Renderer* dresser = DresserOf(source);
    // A source without a renderer to dress it is still drawn, with the looks of its sections; a
    // disabled renderer hides it.
    if (dresser && !dresser->IsEnabled()) return;
    for (const MeshPiece& piece : source.Pieces()) {
        const Mat4 toWorld = source.Owner().WorldMatrix() * piece.transform;
        const auto list = [&](const std::shared_ptr<const Mesh>& mesh, const Exposure& exposure) {
            for (const Mesh::Section& section : mesh->sections) {
                Look look = Look::Of(section, mWorld.GetSystem<RenderSystem>());
                look.tint = source.tint.Rgba();
                if (dresser) look.Dress(dresser->GetMaterial());
                // The item keeps the address of the shared pointer, not a copy, so the mesh passed
                // in must be a reference that outlives this call. The box is that of the piece's
                // own mesh, whichever mesh is passed.
                mLoose.push_back({&mesh, section.firstIndex, section.indexCount, toWorld,
                                  Transformed(piece.mesh->bounds, toWorld), std::move(look), exposure,
                                  dresser ? dresser->sortingOrder : 0, HashOf(toWorld)});
            }
        };
        ForEachDetail(piece, toWorld, {source.Owner().GetLayer(), source.castsShadow}, list);
    }
}

void Drawables::ListSkin(SkinRenderer& skin) {
    const std::span<const MeshPart> parts = skin.Parts();
    const Posture posture = PostureOf(skin);
    const Mat4& toWorld = skin.Owner().WorldMatrix();
    for (const MeshPart& part : parts) {
        if (!part.mesh || part.mesh->indices.empty()) continue;
        Exposure exposure{skin.Owner().GetLayer(), skin.castsShadow && part.castsShadow};
        // An unseen part stays in the list with its shadow flag; only its range of sight shrinks
        // to nothing.
        if (!part.isSeen) exposure.to = 0;
        LooseItem item{&part.mesh,
                       0,
                       std::uint32_t(part.mesh->indices.size()),
                       toWorld,
                       Transformed(part.mesh->bounds, toWorld),
                       Look::Of(skin.GetMaterial(part.material)),
                       exposure,
                       skin.sortingOrder,
                       HashOf(toWorld)};
        // Posed vertices come out in world space, hence the identity matrix and the box round the
        // bones. A part without weights, or a skin without bones, moves rigidly with its object
        // and is drawn as a plain mesh.
        if (part.weights && !skin.bones.empty()) {
            item.toWorld = Mat4(1);
            item.bounds = posture.bounds;
            item.pose = posture.hash;
            item.skin = &skin;
            item.part = &part;
        }
        mLoose.push_back(std::move(item));
    }
}

void Drawables::Draw(const LooseItem& item, Vec4 facing) {
    GpuMesh& mesh = mGpu.MeshOf(*item.mesh);
    const Mesh& source = **item.mesh;
    // Posed here and not in a shader: the shadow and the picture then share the work.
    if (item.skin && std::exchange(mesh.pose, item.pose) != item.pose) {
        // Reached only if the mesh was last posed differently, so a second pass over the same pose
        // reuses the vertices and planes. Two skins that share a mesh but stand differently pose
        // it anew at each change between them.
        item.skin->Pose(*item.part, mPosed);
        mPacked.clear();
        for (const Vertex& vertex : mPosed) mPacked.emplace_back(vertex);
        mesh.SetVertices(mPacked, GL_STREAM_DRAW);
        mesh.planes = PlanesOf(source.indices, [&](std::uint32_t i) { return mPosed[i].position; });
    }
    // A posed thing's planes are kept; those of the others, worked out as they are drawn, would take megabytes.
    const Vec4 seen = glm::inverse(item.toWorld) * facing;  // In the mesh's own space.
    // A point has w = 1 and is tested against the plane's position; a direction has w = 0, which
    // leaves only the normal to count.
    const auto faces = [&](std::uint32_t triangle) {
        if (item.skin) return glm::dot(mesh.planes[triangle], seen) >= 0;
        const std::uint32_t* corners = &source.indices[3 * triangle];
        const Vec3 a = source.vertices[corners[0]].position, b = source.vertices[corners[1]].position,
                   c = source.vertices[corners[2]].position;
        return glm::dot(PlaneOf(a, b, c), seen) >= 0;
    };
    // Room for the case that every triangle faces the viewer.
    mFacing.resize(item.indexCount);
    std::size_t count = 0;
    for (std::uint32_t i = item.firstIndex / 3; i < (item.firstIndex + item.indexCount) / 3; ++i) {
        // Copies first and decides after: a triangle that faces away does not advance `count`, so
        // the next one overwrites it. Facing, away, facing gives counts of 3, 3 and 6.
        std::copy_n(&source.indices[3 * i], 3, &mFacing[count]);
        count += faces(i) ? 3 : 0;
    }
    // OpenGL keeps the index buffer's binding in the vertex array, so the mesh is bound before the
    // indices are streamed.
    mesh.Bind();
    mGpu.Draw(std::span(mFacing).first(count));
}

}  // namespace tide
