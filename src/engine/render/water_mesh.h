#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/geometry/mesh.h"

// The water's surface carries in each vertex's uv the depth there and the gap to the nearest rock. These drive its
// colour, opacity and foam, so drawing it needs no depth texture.
namespace tide {

// Metres of water over the ground at (x, z); negative on land.
using DepthAt = std::function<float(Vec2)>;

// Where scenery breaks the water, as distances on the water's finest grid.
class Waterline {
public:
    static constexpr float kSpacing = 0.5f;
    static constexpr float kReach = 1.75f;  // No foam lies further from a rock.

    explicit Waterline(float level) : mLevel(level) {}

    // Ground, leaves and blended things are passed over.
    void Trace(const Mesh& mesh, const Mat4& toWorld);
    // Negative inside a rock, and at most kReach.
    float GapAt(glm::ivec2 node) const;

private:
    struct Nearest {
        float rank = kReach;
        float gap = kReach;
    };

    void TraceTriangle(Vec3 a, Vec3 b, Vec3 c);
    void Stamp(Vec2 from, Vec2 to, Vec2 outward);

    float mLevel;
    std::unordered_map<std::uint64_t, Nearest> mNodes;
};

// To the horizon, without cracks, and fine only along shores. `rolling` keeps it fine enough for waves near the centre.
Mesh BuildOpenWater(Vec3 centre, const DepthAt& depthAt, const Waterline& waterline, bool rolling);
// A rectangle in the x-z plane of `frame`.
Mesh BuildPoolWater(const Mat4& frame, Vec2 size, const DepthAt& depthAt);

}  // namespace tide
