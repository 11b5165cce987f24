#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace tide {

// The bones that move one vertex, as indices into its renderer's. The weights add up to 1.
struct SkinWeights {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

// A mesh that is drawn whole with one of its renderer's materials.
struct MeshPart {
    std::shared_ptr<const Mesh> mesh;
    int material = 0;
    bool castsShadow = true;
    bool isSeen = true;  // False for a coarser stand-in that only casts the shadow.
    // One for each vertex. Without, the part simply moves with the object.
    std::shared_ptr<const std::vector<SkinWeights>> weights;
};

struct Bone {
    Handle<SceneObject> object;
    Mat4 meshToBone{1};  // In the pose in which the mesh was modelled.
};

// Draws meshes that are built in code and bend with a skeleton of scene objects.
class SkinRenderer : public Renderer {
public:
    using Builder = std::function<std::vector<MeshPart>()>;

    static void Describe(TypeInfo<SkinRenderer>& type);

    // The builder runs when the parts are first needed, which in a world that is not drawn is never.
    void SetBuilder(Builder builder);
    std::span<const MeshPart> Parts();

    // The vertices of one of its weighted parts as the bones now stand, in world space.
    void Pose(const MeshPart& part, std::vector<Vertex>& posed);

    std::vector<Bone> bones;
    bool castsShadow = true;

private:
    Builder mBuilder;
    std::vector<MeshPart> mParts;
    std::vector<Mat4> mMeshToWorld;  // For each bone.
};

}  // namespace tide
