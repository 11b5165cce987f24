#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "engine/geometry/mesh.h"
#include "engine/render/gl/gl_object.h"

namespace tide {

using Bytes4 = std::array<std::uint8_t, 4>;

// Four numbers from 0 to 1.
inline Bytes4 ToBytes(Vec4 value) {
    const Vec4 scaled = glm::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {std::uint8_t(scaled.x), std::uint8_t(scaled.y), std::uint8_t(scaled.z), std::uint8_t(scaled.w)};
}

// A Vertex as the shaders read it (see Shaders/surface.glsl).
struct PackedVertex {
    explicit PackedVertex(const Vertex& vertex);

    Vec3 position;
    Bytes4 normal;
    Bytes4 color;
    Bytes4 finish;  // Moss, grain, glow and sway.
    Vec2 uv;
};

// Vertices, and perhaps indices, on the graphics card.
class GpuMesh {
public:
    GpuMesh();
    explicit GpuMesh(const Mesh& mesh);

    void SetVertices(std::span<const PackedVertex> vertices, GLenum usage);
    // Makes room for so many, and lets `write` fill it.
    void WriteVertices(std::size_t count, const std::function<void(PackedVertex*)>& write);
    void Bind() const { glBindVertexArray(mLayout); }

    // Of a skinned mesh: identifies the pose that the vertices are in.
    std::uint64_t pose = 0;
    // Of a skinned mesh: its triangles' planes as posed, for culling them before the driver does.
    std::vector<Vec4> planes;

private:
    GlVertexArray mLayout;
    GlBuffer mVertices;
    GlBuffer mIndices;
};

}  // namespace tide
