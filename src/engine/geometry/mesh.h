#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace tide {

struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

struct Vertex {
    Vec3 position{};
    Vec3 normal = kUp;
    Vec4 color{1};    // Display space, straight alpha. On Ground, alpha is the light that nearby props leave.
    Vec2 uv{};        // (0, 0) is a picture's top left corner.
    float moss = 0;   // 0 to 1: how much of the noise turns green. On Ground it is turf, with its edge at 0.5.
    float grain = 0;  // 0 to 1: the mottling of stone. On Ground, the ripples of sand.
    float glow = 0;   // 0 to 1: how far the shaded side is lifted to full light.
    float sway = 0;   // Metres that wind or current may move it.
};

enum class Shading {
    Lit,       // Opaque, in sun and shadow.
    Ground,    // The same for terrain: wet by the sea, with turf and ripples.
    Figure,    // Soft two-tone light with a rim. A texture lies over the colour, by its own alpha.
    Decal,     // Lit, and blended by alpha over the surface just behind it. Casts no shadow.
    Unlit,     // Opaque, in its own colour.
    Glass,     // Unlit, and blended by alpha. Casts no shadow.
    Additive,  // Light: colour times alpha is added. Casts no shadow.
};

struct Finish {
    Shading shading = Shading::Lit;
    bool twoSided = false;  // Both sides are lit by the one normal.
    std::string texture;    // An SVG or PNG under assets/, with its extension. It multiplies the colour.
    // Moss and turf go from the first colour at their edge to the second at their thickest.
    Vec3 mossEdge{0.416f, 0.647f, 0.267f};
    Vec3 mossHeart{0.608f, 0.796f, 0.322f};

    bool operator==(const Finish&) const = default;
};

// Indexed triangles. The front of (a, b, c) is where cross(b - a, c - a) points: clockwise, in our left-handed world.
struct Mesh {
    struct Section {
        Finish material;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        bool mossy = true;  // False if none of its vertices has moss.
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Section> sections;  // One for each material.
    Bounds bounds;

    int TriangleCount() const { return int(indices.size() / 3); }
};

// Bare triangles to collide with, wound as a Mesh's are. Triangles that meet share their points.
struct SolidMesh {
    std::vector<Vec3> points;
    std::vector<std::uint32_t> indices;
};

}  // namespace tide
