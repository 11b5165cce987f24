#pragma once

#include <list>

#include "engine/render/gl/merged_mesh.h"
#include "engine/render/sea.h"

namespace tide {

// Draws the sea and the pools, and keeps their surfaces.
class WaterPass {
public:
    void Draw(Gpu& gpu, Sea& sea, int sceneryRevision, const Sight& sight, Features features);
    // Frees the surfaces of waters that are gone or whose shores have changed.
    void Sweep(int sceneryRevision);

private:
    struct Surface {
        Handle<Sea> sea;
        int sceneryRevision;
        Mat4 worldToOwner;  // When it was built.
        MergedMesh mesh;
    };

    Surface& SurfaceOf(Sea& sea, int sceneryRevision);

    std::list<Surface> mSurfaces;
};

}  // namespace tide
