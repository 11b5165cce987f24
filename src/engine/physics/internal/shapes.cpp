/*
 * Makes Bullet shapes from plain measures, points or meshes. Triangle meshes go through
 * MeshShapes, which keeps one unscaled search tree for each mesh and wraps it for other scales.
 * BuildAhead fills that store in parallel, and Of builds whatever it still lacks.
 */
#include "engine/physics/internal/shapes.h"

#include <btBulletCollisionCommon.h>

#include "engine/base/jobs.h"
#include "engine/geometry/mesh.h"
#include "engine/physics/internal/convert.h"

namespace tide {
namespace {

constexpr float kSmallest = 0.002f;  // A shape with no thickness has no usable normals.
constexpr float kEdgeRounding = 0.02f;
constexpr float kHullSkin = 0.004f;  // A hull's margin lies outside its points.

// The margin of these shapes lies inside their measures, and rounds their edges.
template <class T>
Shape Rounded(Vec3 halfSize) {
    const btVector3 half = ToBullet(glm::max(glm::abs(halfSize), kSmallest));
    auto shape = std::make_shared<T>(half);
    // Half of the smallest half size caps the rounding: half sizes of 0.5, 0.01 and 0.5 give a
    // margin of 0.005, not 0.02.
    shape->setMargin(std::min(kEdgeRounding, half[half.minAxis()] / 2));
    return {shape};
}

// Bullet reads the triangles where they are.
struct Triangles {
    explicit Triangles(std::shared_ptr<const SolidMesh> source) : mesh(std::move(source)) {
        btIndexedMesh part;
        part.m_numTriangles = int(mesh->indices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
        part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
        part.m_numVertices = int(mesh->points.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->points.data());
        part.m_vertexStride = sizeof(Vec3);
        array.addIndexedMesh(part);
    }

    // Keeps the points and indices alive for as long as Bullet may read them.
    std::shared_ptr<const SolidMesh> mesh;
    btTriangleIndexVertexArray array;
};

// Triangles must stay the first base, since bases are built in order and the tree's constructor
// already reads the array.
struct MeshTree : private Triangles, public btBvhTriangleMeshShape {
    explicit MeshTree(std::shared_ptr<const SolidMesh> source)
        : Triangles(std::move(source)), btBvhTriangleMeshShape(&array, true) {}
};

struct ScaledMeshTree : btScaledBvhTriangleMeshShape {
    ScaledMeshTree(std::shared_ptr<btBvhTriangleMeshShape> unscaled, Vec3 scale)
        : btScaledBvhTriangleMeshShape(unscaled.get(), ToBullet(scale)), tree(std::move(unscaled)) {}

    std::shared_ptr<btBvhTriangleMeshShape> tree;
};

}  // namespace

Shape Shape::Box(Vec3 size) { return Rounded<btBoxShape>(size / 2.0f); }

Shape Shape::Sphere(float radius) { return {std::make_shared<btSphereShape>(std::max(radius, kSmallest))}; }

Shape Shape::Capsule(float radius, float height) {
    // Bullet wants the length between the centres of the round ends: radius 0.5 and height 2 give
    // 1, and a height below the diameter gives a ball.
    return {std::make_shared<btCapsuleShape>(std::max(radius, kSmallest), std::max(height - 2 * radius, 0.0f))};
}

Shape Shape::Cylinder(float radius, float height) { return Rounded<btCylinderShape>({radius, height / 2, radius}); }

Shape Shape::Hull(std::span<const Vec3> points, Vec3 scale) {
    if (points.empty()) return {};
    auto hull = std::make_shared<btConvexHullShape>();
    for (Vec3 point : points) hull->addPoint(ToBullet(point * scale), false);
    hull->optimizeConvexHull();
    hull->setMargin(kHullSkin);
    // The bounds were put off while points were added, and they include the margin, so this comes
    // last.
    hull->recalcLocalAabb();
    return {hull};
}

void MeshShapes::BuildAhead(std::span<const std::shared_ptr<const SolidMesh>> meshes) {
    std::vector<std::shared_ptr<const SolidMesh>> fresh;
    for (const auto& mesh : meshes) {
        if (!mesh->indices.empty() && !mTrees.contains(mesh.get()) && std::ranges::find(fresh, mesh) == fresh.end()) {
            fresh.push_back(mesh);
        }
    }
    if (fresh.size() < 2) return;
    std::vector<std::shared_ptr<btBvhTriangleMeshShape>> trees(fresh.size());
    Jobs jobs;
    // Each job writes only its own slot; the map is not touched until all have finished.
    for (std::size_t i = 0; i < fresh.size(); ++i)
        jobs.Add([&, i] { trees[i] = std::make_shared<MeshTree>(fresh[i]); });
    jobs.Run();
    for (std::size_t i = 0; i < fresh.size(); ++i) mTrees[fresh[i].get()] = std::move(trees[i]);
}

Shape MeshShapes::Of(std::shared_ptr<const SolidMesh> mesh, Vec3 scale) {
    if (mesh->indices.empty() || scale.x * scale.y * scale.z == 0) return {};
    // The address can serve as the key because the stored tree keeps its mesh alive, so no other
    // mesh can take the same address.
    auto& tree = mTrees[mesh.get()];
    if (!tree) tree = std::make_shared<MeshTree>(std::move(mesh));
    if (scale == Vec3(1)) return {tree};
    return {std::make_shared<ScaledMeshTree>(tree, scale)};
}

}  // namespace tide
