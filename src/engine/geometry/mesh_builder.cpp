/*
 * Collects vertices in one list and triangle indices in one batch per material, then joins the
 * batches into a single mesh. Every shape ends in AddVertex and AddTriangle, which read the brush
 * at the moment of the call: its frame places the vertex, its other values are copied, and its
 * material picks the batch. So the brush must be set before a shape is added. Build empties the
 * lists but leaves the brush as it is.
 */
#include "engine/geometry/mesh_builder.h"

#include <algorithm>
#include <utility>

#include "engine/geometry/noise.h"
#include "engine/geometry/weld.h"

namespace tide {
namespace {

// The squared length of the cross product below which a triangle is not worth keeping.
constexpr float kSliver = 1e-16f;
constexpr float kLeafUpwardBend = 0.6f;

float Handedness(const Mat4& m) { return glm::dot(glm::cross(Vec3(m[0]), Vec3(m[1])), Vec3(m[2])) < 0 ? -1 : 1; }

// By the cofactors, which stay true under uneven scales.
Vec3 TransformNormal(const Mat4& m, Vec3 normal) {
    const Vec3 x = m[0], y = m[1], z = m[2];
    // The scale (2, 1, 1) takes the normal (1, 1, 0) to (1, 2, 0), tilted away from the stretch.
    // Under a mirror the cofactors turn the result about, which the sign of Handedness undoes. A
    // normal of no length gives kUp.
    const Vec3 turned = glm::cross(y, z) * normal.x + glm::cross(z, x) * normal.y + glm::cross(x, y) * normal.z;
    const float length = glm::length(turned);
    return length > 0 ? turned * (Handedness(m) / length) : kUp;
}

}  // namespace

Mat4 Moved(Vec3 offset) { return Compose(offset, kNoRotation, Vec3(1)); }
Mat4 Turned(float angle, Vec3 axis) { return Compose({}, AroundAxis(angle, axis), Vec3(1)); }
Mat4 Scaled(Vec3 scale) { return Compose({}, kNoRotation, scale); }

Paint Plain(Vec3 color) {
    return [color](float, float) { return color; };
}

MeshBuilder::Scope::Scope(MeshBuilder& builder, const Mat4& place) : mBuilder(builder), mSaved(builder.brush) {
    // Multiplied on the right, so `place` applies first and the enclosing frame after it; nested
    // scopes thus add up.
    builder.brush.frame *= place;
}

std::uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec3 color, Vec2 uv) {
    mVertices.push_back({TransformPoint(brush.frame, position), TransformNormal(brush.frame, normal),
                         Vec4(color, brush.alpha), uv, brush.moss, brush.grain, brush.glow, brush.sway});
    return std::uint32_t(mVertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // A mirroring frame reverses the way a triangle runs, so two corners trade places to keep its
    // front outside.
    if (Handedness(brush.frame) < 0) std::swap(b, c);
    std::vector<std::uint32_t>& indices = IndicesFor(brush.material);
    indices.insert(indices.end(), {a, b, c});
}

std::vector<std::uint32_t>& MeshBuilder::IndicesFor(const Finish& material) {
    for (Batch& batch : mBatches) {
        if (batch.material == material) return batch.indices;
    }
    return mBatches.emplace_back(material).indices;
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 color) { Polygon({a, b, c}, color); }

// The fan's cross products add up to a normal weighted by area. Fewer than three corners sum to
// zero and add nothing, which Hull relies on for faces that were cut away entirely.
void MeshBuilder::Polygon(const std::vector<Vec3>& corners, Vec3 color) {
    const auto slice = [&](std::size_t i) { return glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]); };
    Vec3 normal{};
    for (std::size_t i = 2; i < corners.size(); ++i) normal += slice(i);
    if (glm::dot(normal, normal) < kSliver) return;

    const auto first = std::uint32_t(mVertices.size());
    for (Vec3 corner : corners) AddVertex(corner, normal, color);
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        if (glm::dot(slice(i), slice(i)) >= kSliver) AddTriangle(first, first + i - 1, first + i);
    }
}

void MeshBuilder::Leaf(Vec3 a, Vec3 b, Vec3 c, Vec3 colorA, Vec3 colorB, Vec3 colorC) {
    Vec3 normal = glm::cross(b - a, c - a);
    if (glm::dot(normal, normal) < kSliver) return;
    normal = glm::normalize(normal.y < 0 ? -normal : normal) + kUp * kLeafUpwardBend;

    // The flag is part of what IndicesFor compares, so it must be set before AddTriangle picks the
    // batch.
    const bool wasTwoSided = std::exchange(brush.material.twoSided, true);
    const std::uint32_t first = AddVertex(a, normal, colorA);
    AddVertex(b, normal, colorB);
    AddVertex(c, normal, colorC);
    AddTriangle(first, first + 1, first + 2);
    brush.material.twoSided = wasTwoSided;
}

void MeshBuilder::Blade(Vec3 root, Vec3 reach, float width, float droop, int steps, Vec3 rootColor, Vec3 tipColor) {
    // A reach straight up has no cross product with kUp; the nudge leaves something to normalise.
    const Vec3 side = glm::normalize(glm::cross(reach, kUp) + kRight * 1e-4f) * width;
    const Vec3 fold = kUp * width * 0.35f;
    const auto spine = [&](float t) { return root + reach * t - kUp * (droop * t * t); };
    // One step would give no triangles, because the first and the last step each lack one of their
    // two. Four steps give 1 + 2 + 2 + 1 = 6 on each half.
    steps = std::max(2, int(steps * brush.detail));
    for (float half : {-1.0f, 1.0f}) {
        const auto edge = [&](float t) { return spine(t) + (side * half + fold) * std::sin(kPi * std::pow(t, 1.1f)); };
        const auto color = [&](float t) { return glm::mix(rootColor, tipColor, t) * (1 + half * 0.05f); };
        for (int i = 0; i < steps; ++i) {
            const float from = float(i) / steps, to = float(i + 1) / steps;
            if (i + 1 < steps) Leaf(spine(from), spine(to), edge(to), color(from), color(to), color(to));
            if (i > 0) Leaf(spine(from), edge(to), edge(from), color(from), color(to), color(from));
        }
    }
}

Mesh MeshBuilder::Build() {
    Mesh mesh;
    for (const Batch& batch : mBatches) {
        const bool mossy = std::ranges::any_of(batch.indices, [&](std::uint32_t i) { return mVertices[i].moss > 0; });
        mesh.sections.push_back(
            {batch.material, std::uint32_t(mesh.indices.size()), std::uint32_t(batch.indices.size()), mossy});
        mesh.indices.insert(mesh.indices.end(), batch.indices.begin(), batch.indices.end());
    }
    // Comes after the mossy test, which looks up indices in mVertices, and once the indices of all
    // batches are gathered.
    mesh.vertices = Weld(mVertices, mesh.indices);
    for (const Vertex& vertex : mesh.vertices) mesh.bounds.Include(vertex.position);
    mVertices.clear();
    mBatches.clear();
    return mesh;
}

}  // namespace tide
