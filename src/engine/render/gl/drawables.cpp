#include "engine/render/gl/drawables.h"

#include "engine/render/render_system.h"
#include "engine/render/skin_renderer.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

constexpr float kFleshMargin = 0.4f;  // Metres by which a skin may reach beyond its bones.

// The plain Renderer beside a mesh source, if there is one.
Renderer* DresserOf(const MeshSource& source) {
    Renderer* found = nullptr;
    source.Owner().ForEachComponent([&](Component& component) {
        if (&component.Type() == &DescriptionOf<Renderer>()) found = static_cast<Renderer*>(&component);
    });
    return found;
}

bool IsMerged(const MeshSource& source) { return source.Owner().IsStatic() && !DresserOf(source); }

std::uint64_t HashOf(const Mat4& matrix) {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(&matrix), sizeof matrix});
}

struct Posture {
    Bounds bounds;
    std::uint64_t hash = 1;
};

Posture PostureOf(const SkinRenderer& skin) {
    Posture posture;
    for (const Bone& bone : skin.bones) {
        const SceneObject& object = bone.object ? *bone.object : skin.Owner();
        posture.bounds.Include(object.Position() - kFleshMargin);
        posture.bounds.Include(object.Position() + kFleshMargin);
        posture.hash = posture.hash * 31 + HashOf(object.WorldMatrix());
    }
    return posture;
}

}  // namespace

void Drawables::Refresh() {
    RunCallbacks();
    if (mSceneryRevision != mWorld.GetSystem<ShownMeshes>().StaticRevision()) MergeScenery();

    mLoose.clear();
    for (const Handle<Component>& handle : mLooseComponents) {
        Component* component = handle.Get();
        if (!component || !component->IsRunning()) continue;
        if (auto* source = dynamic_cast<MeshSource*>(component)) {
            ListSource(*source);
        } else {
            ListSolid(static_cast<SolidRenderer&>(*component));
        }
    }
}

void Drawables::RunCallbacks() {
    mLooseComponents.clear();
    for (MeshSource* source : mWorld.GetSystem<ShownMeshes>().All()) {
        if (!IsMerged(*source)) mLooseComponents.emplace_back(source);
    }
    for (Renderer* renderer : mWorld.GetSystem<RenderSystem>().Renderers()) {
        if (dynamic_cast<SolidRenderer*>(renderer)) mLooseComponents.emplace_back(renderer);
    }
    for (const Handle<Component>& drawn : mLooseComponents) {
        drawn->Owner().ForEachComponent([](Component& component) {
            if (component.IsRunning()) component.OnBeforeObjectRender();
        });
    }
}

void Drawables::MergeScenery() {
    const ShownMeshes& shown = mWorld.GetSystem<ShownMeshes>();
    mSceneryRevision = shown.StaticRevision();
    mScenery.emplace();
    std::vector<Look> looks;
    for (MeshSource* source : shown.All()) {
        if (!IsMerged(*source)) continue;
        for (const MeshPiece& piece : source->Pieces()) {
            const Mat4 toWorld = source->Owner().WorldMatrix() * piece.transform;
            const auto add = [&](const std::shared_ptr<const Mesh>& mesh, const Exposure& exposure) {
                looks.clear();
                for (const Mesh::Section& section : mesh->sections) {
                    looks.push_back(Look::Of(section.material, mWorld.GetSystem<RenderSystem>()));
                    looks.back().tint.a = source->tint.a;
                }
                mScenery->Add(*mesh, looks, toWorld, Vec4(source->tint.Rgb(), 1), exposure);
            };
            ForEachDetail(piece, toWorld, {source->Owner().GetLayer(), source->castsShadow}, add);
        }
    }
    mScenery->Upload();
}

void Drawables::ListSource(MeshSource& source) {
    Renderer* dresser = DresserOf(source);
    if (dresser && !dresser->IsEnabled()) return;
    for (const MeshPiece& piece : source.Pieces()) {
        const Mat4 toWorld = source.Owner().WorldMatrix() * piece.transform;
        const auto list = [&](const std::shared_ptr<const Mesh>& mesh, const Exposure& exposure) {
            for (const Mesh::Section& section : mesh->sections) {
                Look look = Look::Of(section.material, mWorld.GetSystem<RenderSystem>());
                look.tint = source.tint.Rgba();
                if (dresser) look.Dress(dresser->GetMaterial());
                mLoose.push_back({&mesh, section.firstIndex, section.indexCount, toWorld,
                                  Transformed(piece.mesh->bounds, toWorld), std::move(look), exposure,
                                  dresser ? dresser->sortingOrder : 0, HashOf(toWorld)});
            }
        };
        ForEachDetail(piece, toWorld, {source.Owner().GetLayer(), source.castsShadow}, list);
    }
}

void Drawables::ListSolid(SolidRenderer& renderer) {
    const std::span<const MeshPart> parts = renderer.Parts();
    auto* skin = dynamic_cast<SkinRenderer*>(&renderer);
    const Posture posture = skin ? PostureOf(*skin) : Posture();
    const Mat4& toWorld = renderer.Owner().WorldMatrix();
    for (const MeshPart& part : parts) {
        if (!part.mesh || part.mesh->indices.empty()) continue;
        LooseItem item{&part.mesh,
                       0,
                       std::uint32_t(part.mesh->indices.size()),
                       toWorld,
                       Transformed(part.mesh->bounds, toWorld),
                       Look::Of(renderer.GetMaterial(part.material)),
                       {renderer.Owner().GetLayer(), renderer.castsShadow && part.castsShadow},
                       renderer.sortingOrder,
                       HashOf(toWorld)};
        if (skin && part.weights && !skin->bones.empty()) {
            item.toWorld = Mat4(1);
            item.bounds = posture.bounds;
            item.pose = posture.hash;
            item.skin = skin;
            item.part = &part;
        }
        mLoose.push_back(std::move(item));
    }
}

void Drawables::Draw(const LooseItem& item) {
    GpuMesh& mesh = mGpu.MeshOf(*item.mesh);
    // Posed here and not in a shader: the shadow and the picture then share the work.
    if (item.skin && std::exchange(mesh.pose, item.pose) != item.pose) {
        item.skin->Pose(*item.part, mPosed);
        mPacked.clear();
        for (const Vertex& vertex : mPosed) mPacked.emplace_back(vertex);
        mesh.SetVertices(mPacked, GL_STREAM_DRAW);
    }
    mesh.Bind();
    mGpu.Draw(item.firstIndex, item.indexCount);
}

}  // namespace tide
