#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/solid_renderer.h"

namespace tide {

// The bones that move one vertex, as indices into its renderer's. The weights add up to 1.
struct SkinWeights {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

struct Bone {
    Handle<SceneObject> object;
    Mat4 meshToBone{1};  // In the pose in which the mesh was modelled.
};

// Draws meshes that bend with a skeleton of scene objects.
class SkinRenderer : public SolidRenderer {
public:
    static void Describe(TypeInfo<SkinRenderer>& type);

    // The vertices of one of its weighted parts as the bones now stand, in world space.
    void Pose(const MeshPart& part, std::vector<Vertex>& posed);

    std::vector<Bone> bones;

private:
    std::vector<Mat4> mMeshToWorld;  // For each bone.
};

}  // namespace tide
