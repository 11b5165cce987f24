/*
 * Packs vertices into the compact form that the shaders read, and keeps them, with indices where
 * there are any, in buffers on the graphics card. The default constructor records the attribute
 * layout in the vertex array once. Later uploads replace only what the same buffers hold, so the
 * layout stays good.
 */
#include "engine/render/gl/gpu_mesh.h"

namespace tide {
namespace {

constexpr float kMostSway = 2;  // Metres.

}  // namespace

// A normal's -1 to 1 is moved to 0 to 1 to fit a byte: a component of 0 becomes 0.5 and is stored
// as 128. Sway is stored as a share of kMostSway, so 1 is also 128, and anything above 2 is cut to
// 255.
PackedVertex::PackedVertex(const Vertex& vertex)
    : position(vertex.position),
      normal(ToBytes({vertex.normal * 0.5f + 0.5f, 0})),
      color(ToBytes(vertex.color)),
      finish(ToBytes({vertex.moss, vertex.grain, vertex.glow, vertex.sway / kMostSway})),
      uv(vertex.uv) {}

GpuMesh::GpuMesh() {
    struct Attribute {
        GLint size;
        GLenum type;
        std::size_t offset;
    };
    constexpr Attribute kAttributes[] = {{3, GL_FLOAT, offsetof(PackedVertex, position)},
                                         {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, normal)},
                                         {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color)},
                                         {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, finish)},
                                         {2, GL_FLOAT, offsetof(PackedVertex, uv)}};
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    // Slots are numbered by the order of the table. Bytes are normalized, so that a shader gets 0
    // to 1 from them.
    for (GLuint slot = 0; const auto& [size, type, offset] : kAttributes) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot++, size, type, type != GL_FLOAT, sizeof(PackedVertex), BufferOffset(offset));
    }
}

GpuMesh::GpuMesh(const Mesh& mesh) : GpuMesh() {
    SetVertices(std::vector<PackedVertex>(mesh.vertices.begin(), mesh.vertices.end()), GL_STATIC_DRAW);
    // The vertex array, still bound by the delegated constructor, remembers this binding, so Bind
    // alone brings back the indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices).size_bytes(), mesh.indices.data(), GL_STATIC_DRAW);
}

void GpuMesh::SetVertices(std::span<const PackedVertex> vertices, GLenum usage) {
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
}

void GpuMesh::WriteVertices(std::size_t count, const std::function<void(PackedVertex*)>& write) {
    if (count == 0) return;
    const std::size_t size = count * sizeof(PackedVertex);
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    glBufferData(GL_ARRAY_BUFFER, size, nullptr, GL_STATIC_DRAW);
    void* memory = glMapBufferRange(GL_ARRAY_BUFFER, 0, size, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT);
    // Without memory `write` is never called.
    if (!memory) return;
    write(static_cast<PackedVertex*>(memory));
    glUnmapBuffer(GL_ARRAY_BUFFER);
}

}  // namespace tide
