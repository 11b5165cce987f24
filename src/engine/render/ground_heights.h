#pragma once

#include <optional>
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
    // Whether it surely hides all of a box: it rises well above the lines of sight to points all over the box's top,
    // and between the grid's nodes it is taken to be as low as the lowest of them.
    bool HidesWhole(Vec3 eye, const Bounds& box) const;

private:
    // The height of the node nearest a place, or the lowest of the four round it; none beyond the grid.
    std::optional<float> HeightAt(Vec2 place, bool lowest) const;
    bool Rises(Vec3 eye, Vec3 point, float clearance, bool lowest) const;

    Vec2 mLow{};
    glm::ivec2 mSize{0};
    std::vector<float> mHeights;
    float mHighest = -1e30f;
};

}  // namespace tide
