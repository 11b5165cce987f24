#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace tide {

class Piece;
struct Shape;
struct SolidMesh;

// A volume that rays hit and bodies bump into, scaled with its object. It belongs to the nearest Body on or above its
// object. Without one it stands still, or pushes and carries when code or an animator moves it.
class Collider : public Component {
public:
    static void Describe(TypeInfo<Collider>& type);
    ~Collider() override;

    Vec3 Centre() const { return centre; }
    void SetCentre(Vec3 localCentre);
    bool IsTrigger() const { return trigger; }

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

protected:
    Collider();
    // After a change of its measures, or of the body that it belongs to.
    void Rebuild();

    Vec3 centre{};
    bool trigger = false;  // Stops nothing: bodies that pass through are reported, and rays hit it.
    float friction = 1;    // Two colliders' values are multiplied.
    bool grips = false;    // A walking character does not slide along it: for handles that are pushed round.

private:
    friend class Body;
    friend class Piece;

    // Around the centre, in the object's axes.
    virtual Shape MakeShape(Vec3 scale) const = 0;
    // The mesh whose search tree MakeShape needs, so that the trees of many can be built side by side.
    virtual std::shared_ptr<const SolidMesh> SearchedMesh() const { return nullptr; }

    std::unique_ptr<Piece> mPiece;  // Only while it is running.
};

class BoxCollider : public Collider {
public:
    static void Describe(TypeInfo<BoxCollider>& type);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 localSize);

private:
    Shape MakeShape(Vec3 scale) const override;

    Vec3 size{1};
};

class SphereCollider : public Collider {
public:
    static void Describe(TypeInfo<SphereCollider>& type);

private:
    Shape MakeShape(Vec3 scale) const override;

    float radius = 0.5f;
};

// Along the object's y axis.
class CapsuleCollider : public Collider {
public:
    static void Describe(TypeInfo<CapsuleCollider>& type);

    float Radius() const { return radius; }

private:
    Shape MakeShape(Vec3 scale) const override;

    float radius = 0.5f;
    float height = 2;  // From tip to tip.
};

// Along the object's y axis.
class CylinderCollider : public Collider {
public:
    static void Describe(TypeInfo<CylinderCollider>& type);

private:
    Shape MakeShape(Vec3 scale) const override;

    float radius = 0.5f;
    float height = 1;
};

// The convex hull of `points`, or without any, of the MeshSource on its object.
class HullCollider : public Collider {
public:
    static void Describe(TypeInfo<HullCollider>& type);

private:
    Shape MakeShape(Vec3 scale) const override;

    std::vector<Vec3> points;
};

// The triangles of the Model, Terrain or other MeshSource on its object. It may be moved, but is never part of a Body.
class MeshCollider : public Collider {
public:
    static void Describe(TypeInfo<MeshCollider>& type);

private:
    Shape MakeShape(Vec3 scale) const override;
    std::shared_ptr<const SolidMesh> SearchedMesh() const override;
};

}  // namespace tide
