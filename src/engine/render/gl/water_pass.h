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
    // After those jobs have run.
    void Draw(Gpu& gpu, Sea& sea, const Sight& sight, Features features);

private:
    struct Surface {
        Handle<Sea> sea;
        Mat4 worldToOwner;  // When it was built.
        Mesh built;         // Until it is first drawn.
        std::optional<MergedMesh> mesh;
    };

    std::list<Surface> mSurfaces;
};

}  // namespace tide
