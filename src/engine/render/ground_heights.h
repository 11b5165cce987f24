#pragma once

#include <vector>

#include "engine/geometry/mesh.h"

namespace tide {

class Ground;

// The ground's heights on a metre grid, to tell quickly whether a hill or a bank lies between the eye and a thing.
class GroundHeights {
public:
    GroundHeights() = default;
    // Over the area's x and z.
    GroundHeights(Ground& ground, const Bounds& area);

    // Whether the ground rises above the line of sight from `eye` to `point` somewhere on the way.
    bool Hides(Vec3 eye, Vec3 point) const;

private:
    Vec2 mLow{};
    glm::ivec2 mSize{0};
    std::vector<float> mHeights;
    float mHighest = -1e30f;
};

}  // namespace tide
