#pragma once

#include <list>

#include "engine/render/gl/merged_mesh.h"
#include "engine/render/sea.h"

namespace tide {

class Jobs;

// Draws the sea and the pools, and keeps their surfaces.
class WaterPass {
public:
    // Frees the surfaces of waters that are gone, or all of them if the shores have changed.
    void Sweep(bool newShores);
    // Adds the building of its surface, unless it has one.
    void Plan(Sea& sea, Jobs& jobs);
    static ShaderForm FormFor(Features features) {
        return {Shader::Sea, {.submerged = features.submerged, .lamps = features.lamps}};
    }
    // After those jobs have run.
    void Draw(Gpu& gpu, Sea& sea, const Sight& sight, Features features);

private:
    struct Surface {
        Handle<Sea> sea;
        Mat4 worldToOwner;   // When it was built.
        WaterSurface built;  // Until it is first drawn.
        std::optional<MergedMesh> mesh;
        std::optional<GlTexture> shoreMap;
        Vec4 shoreFrame{0};  // The map's first corner, and 1 over its width in metres.
    };

    static void Upload(Surface& surface, const ShoreMap& shores);

    std::list<Surface> mSurfaces;
};

}  // namespace tide
