#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/geometry/mesh.h"

// The water's colour, opacity and foam follow the depth and the gap to the nearest rock, so drawing it needs no depth
// texture. Near shores these come from a map on the finest grid, which spares the surface the vertices to follow
// every shore; further out, and in pools, from each vertex's uv.
namespace tide {

// Metres of water over the ground at (x, z); negative on land.
using DepthAt = std::function<float(Vec2)>;

// The nodes of the finest grid that lie near enough to the water's centre for shores to be looked for.
struct ShoreSquare {
    static constexpr float kSpacing = 0.5f;  // Metres between nodes.
    static constexpr float kRange = 130;     // From the centre.

    explicit ShoreSquare(Vec3 centre);

    bool Contains(glm::ivec2 node) const {
        return glm::all(glm::greaterThanEqual(node - low, glm::ivec2(0))) &&
               glm::all(glm::lessThan(node - low, glm::ivec2(size)));
    }
    std::size_t IndexOf(glm::ivec2 node) const { return std::size_t(node.y - low.y) * size + (node.x - low.x); }

    glm::ivec2 low;  // The first node.
    int size;        // Nodes along each side.
};

// Where scenery breaks the water, as distances at the nodes of its square.
class Waterline {
public:
    static constexpr float kReach = 1.75f;  // No foam lies further from a rock.

    explicit Waterline(Vec3 centre);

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
    ShoreSquare mSquare;
    std::vector<Nearest> mNodes;
};

// The depth and the gap at every node of a square, row by row.
struct ShoreMap {
    ShoreSquare square;
    std::vector<Vec2> samples;
};

struct WaterSurface {
    Mesh mesh;
    std::optional<ShoreMap> shores;  // None for a pool.
};

// To the horizon, without cracks, and cut only where land or `rolling` waves need it.
WaterSurface BuildOpenWater(Vec3 centre, const DepthAt& depthAt, const Waterline& waterline, bool rolling);
// A rectangle in the x-z plane of `frame`.
WaterSurface BuildPoolWater(const Mat4& frame, Vec2 size, const DepthAt& depthAt);

}  // namespace tide
