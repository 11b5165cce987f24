#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace tide {

struct SkinWeights;

// A mesh with one of its renderer's materials. Objects that share the mesh share the graphics card's copy too.
struct MeshPart {
    std::shared_ptr<const Mesh> mesh;
    int material = 0;
    bool castsShadow = true;
    // For a SkinRenderer: one for each vertex. Without, the part simply moves with the object.
    std::shared_ptr<const std::vector<SkinWeights>> weights;
};

// Draws meshes that are built in code, each whole with one material. Shapes from data are mesh sources instead.
class SolidRenderer : public Renderer {
public:
    using Builder = std::function<std::vector<MeshPart>()>;

    static void Describe(TypeInfo<SolidRenderer>& type);

    // The builder runs when the parts are first needed, which in a world that is not drawn is never. It may add
    // materials.
    void SetBuilder(Builder builder);
    std::span<const MeshPart> Parts();

    bool castsShadow = true;

private:
    Builder mBuilder;
    std::vector<MeshPart> mParts;
};

}  // namespace tide
