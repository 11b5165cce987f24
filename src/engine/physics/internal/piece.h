#pragma once

#include <memory>
#include <optional>

#include "engine/physics/colliders.h"
#include "engine/physics/internal/convert.h"
#include "engine/physics/internal/shapes.h"
#include "engine/physics/physics.h"

class btConvexShape;

namespace tide {

class Actor;
class Body;

// A running collider as the simulation sees it: a shape at a pose, in its Body's actor or in one of its own.
class Piece {
public:
    Piece(Simulation& simulation, Collider& collider);
    ~Piece();

    // Each takes effect at the next Sync.
    void NoteMoved();
    void NoteChanged();
    void Sync();
    // The mesh whose search tree the next Sync will need, if any.
    std::shared_ptr<const SolidMesh> TreeToBuild() const;

    Collider& GetCollider() const { return mCollider; }
    // Rises in the order in which colliders appear.
    int Serial() const { return mSerial; }
    btCollisionShape* GetShape() const { return mShape.bullet.get(); }
    const btTransform& Pose() const { return mPose; }
    bool IsSolidOn(LayerMask layers) const;
    float Friction() const { return mCollider.friction; }
    bool Grips() const { return mCollider.grips; }

    std::optional<RayHit> CastRay(const Ray& ray, float length) const;
    std::optional<RayHit> Sweep(const btConvexShape& shape, Vec3 from, Vec3 motion) const;

private:
    void Join();
    void Leave();
    RayHit Hit(Vec3 point, Vec3 normal, float distance) const;

    Simulation& mSimulation;
    Collider& mCollider;
    int mSerial;
    Shape mShape;
    Vec3 mScale{};
    btTransform mPose = btTransform::getIdentity();
    Actor* mActor = nullptr;
    std::unique_ptr<Actor> mOwnActor;
    bool mQueued = false;
    bool mChanged = true;
};

}  // namespace tide
