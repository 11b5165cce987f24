/*
 * Keeps a skinned mesh's parts behind a builder until they are asked for, and bends weighted parts
 * on the CPU. Pose first works out one matrix for each bone, then blends these by the weights of
 * each vertex.
 */
#include "engine/render/skin_renderer.h"

#include "engine/scene/type_info.h"

namespace tide {

void SkinRenderer::Describe(TypeInfo<SkinRenderer>& type) {
    type.Inherit<Renderer>().Field("castsShadow", &SkinRenderer::castsShadow);
}

void SkinRenderer::SetBuilder(Builder builder) {
    mBuilder = std::move(builder);
    mParts.clear();
}

std::span<const MeshPart> SkinRenderer::Parts() {
    // The builder is swapped for an empty one before it runs, so it runs once and what it captured
    // is then let go.
    if (mBuilder) mParts = std::exchange(mBuilder, {})();
    return mParts;
}

void SkinRenderer::Pose(const MeshPart& part, std::vector<Vertex>& posed) {
    mMeshToWorld.clear();
    for (const Bone& bone : bones) {
        const SceneObject* object = bone.object.Get();
        // A bone without an object still needs its entry, as the weights name bones by index; its
        // vertices then move with the renderer's own object.
        mMeshToWorld.push_back(object ? object->WorldMatrix() * bone.meshToBone : Owner().WorldMatrix());
    }

    posed = part.mesh->vertices;
    for (std::size_t i = 0; i < posed.size(); ++i) {
        const SkinWeights& skin = (*part.weights)[i];
        Vec4 position(0), normal(0);
        for (std::size_t k = 0; k < skin.bones.size(); ++k) {
            if (skin.weights[k] == 0) continue;
            const Mat4& matrix = mMeshToWorld[skin.bones[k]];
            position += matrix * Vec4(posed[i].position, 1) * skin.weights[k];
            normal += matrix * Vec4(posed[i].normal, 0) * skin.weights[k];
        }
        posed[i].position = position;
        posed[i].normal = Normalized(normal);
    }
}

}  // namespace tide
