#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace tide {

struct Mesh;
struct SkinWeights;

// A mesh with one of its renderer's materials. Objects that share the mesh share the graphics card's copy too.
struct MeshPart {
    std::shared_ptr<const Mesh> mesh;
    int material = 0;
    bool castsShadow = true;
    // The distances from the camera between which it is drawn, for a fine and a coarse version of one thing. A part
    // that begins at a distance casts no shadow. Things too small to see are left out in any case.
    float shownFrom = 0;
    float shownTo = std::numeric_limits<float>::infinity();
    // For a SkinRenderer: one for each vertex. Without, the part simply moves with the object.
    std::shared_ptr<const std::vector<SkinWeights>> weights;
};

// Draws meshes. On a static object the opaque ones are merged with the other scenery, and later changes to their
// materials do not show.
class SolidRenderer : public Renderer {
public:
    using Builder = std::function<std::vector<MeshPart>()>;

    static void Describe(TypeInfo<SolidRenderer>& type);

    // The builder runs when the parts are first needed, which in a world that is not drawn is never. It may add
    // materials.
    void SetBuilder(Builder builder);
    std::span<const MeshPart> Parts();

    void OnEnable() override { NoteChange(); }
    void OnDisable() override { NoteChange(); }

    bool castsShadow = true;

private:
    void NoteChange() const;

    Builder mBuilder;
    std::vector<MeshPart> mParts;
};

}  // namespace tide
