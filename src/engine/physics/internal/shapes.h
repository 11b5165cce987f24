#pragma once

#include <memory>
#include <span>
#include <unordered_map>

#include "engine/base/math.h"

class btBvhTriangleMeshShape;
class btCollisionShape;

namespace tide {

struct SolidMesh;

struct Shape {
    static Shape Box(Vec3 size);
    static Shape Sphere(float radius);
    static Shape Capsule(float radius, float height);
    static Shape Cylinder(float radius, float height);
    static Shape Hull(std::span<const Vec3> points, Vec3 scale);

    std::shared_ptr<btCollisionShape> bullet;  // Null where there is nothing to collide with.
};

// Builds the search tree of each mesh once, however many colliders use it.
class MeshShapes {
public:
    Shape Of(std::shared_ptr<const SolidMesh> mesh, Vec3 scale);
    // Builds those trees not yet built side by side: a scene's first step needs dozens.
    void BuildAhead(std::span<const std::shared_ptr<const SolidMesh>> meshes);
    void Clear() { mTrees.clear(); }

private:
    std::unordered_map<const SolidMesh*, std::shared_ptr<btBvhTriangleMeshShape>> mTrees;
};

}  // namespace tide
