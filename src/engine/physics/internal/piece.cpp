/*
 * Keeps one collider's shape and pose in step with its scene object, and tests rays and moving
 * shapes against it. A move or a change queues the piece; Sync then reads the object's transform,
 * rebuilds the shape where needed and joins an actor. The casts use the shape and pose as the last
 * Sync left them and need mActor to be set, so they are for pieces reached through an actor.
 */
#include "engine/physics/internal/piece.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/body.h"
#include "engine/physics/internal/simulation.h"
#include "engine/scene/scene_object.h"

namespace tide {
namespace {

constexpr float kRunUp = 0.05f;  // A ray that is cut short must still start outside the shape.

// The stretch of a ray that lies inside a box.
struct Passage {
    float entry, exit;
    Vec3 entryNormal;
};

// Cuts the ray with the box one axis at a time, keeping the latest entry and the earliest exit.
// With y from -1 to 1, a ray from y = 5 going down at 1 enters at (1 - 5) / -1 = 4 and leaves at
// 6, with the normal pointing up. An origin inside the box gives a negative entry.
std::optional<Passage> PassThrough(const Ray& ray, Vec3 min, Vec3 max) {
    Passage passage{-Physics::kEndless, Physics::kEndless, {}};
    for (int axis = 0; axis < 3; ++axis) {
        const float start = ray.origin[axis], pace = ray.direction[axis];
        // A ray parallel to these faces is between them all the way or misses, and there is
        // nothing to divide by.
        if (pace == 0) {
            if (start < min[axis] || start > max[axis]) return std::nullopt;
            continue;
        }
        const float entry = ((pace > 0 ? min : max)[axis] - start) / pace;
        passage.exit = std::min(passage.exit, ((pace > 0 ? max : min)[axis] - start) / pace);
        if (entry <= passage.entry) continue;
        passage.entry = entry;
        passage.entryNormal = {};
        passage.entryNormal[axis] = pace > 0 ? -1 : 1;
    }
    if (passage.entry > passage.exit || passage.exit < 0) return std::nullopt;
    return passage;
}

}  // namespace

Piece::Piece(Simulation& simulation, Collider& collider)
    : mSimulation(simulation), mCollider(collider), mSerial(simulation.NextSerial()) {
    NoteMoved();
}

Piece::~Piece() {
    Leave();
    // The queue holds plain pointers, so a queued piece must take itself out before it dies.
    if (mQueued) mSimulation.Unqueue(*this);
}

void Piece::NoteMoved() {
    if (!std::exchange(mQueued, true)) mSimulation.Queue(*this);
}

void Piece::NoteChanged() {
    Leave();
    mChanged = true;
    NoteMoved();
}

void Piece::Sync() {
    mQueued = false;
    const SceneObject& object = mCollider.Owner();
    mPose = ToPose(object.ToWorld(mCollider.centre), object.Rotation());
    const Vec3 scale = object.Scale();
    if (std::exchange(mChanged, false) || scale != mScale) {
        Leave();
        mScale = scale;
        mShape = mCollider.MakeShape(scale);
        if (mShape.bullet) Join();
    }
    if (mActor) mActor->NoteMoved();
}

std::shared_ptr<const SolidMesh> Piece::TreeToBuild() const {
    // Must match the test in Sync, or trees would be built for nothing or left for Sync to build
    // one by one.
    return mChanged || mCollider.Owner().Scale() != mScale ? mCollider.SearchedMesh() : nullptr;
}

void Piece::Join() {
    Body* body = mCollider.Owner().GetInAncestors<Body>();
    // Only a solid, convex collider can be part of a running Body's actor; a trigger or a triangle
    // mesh gets an actor of its own, which is still told of the body.
    if (body && body->IsRunning() && !mCollider.trigger && GetShape()->isConvex()) {
        mActor = &Actor::Of(*body);
    } else {
        mOwnActor = std::make_unique<Actor>(body);
        mActor = mOwnActor.get();
        mActor->Enter(mSimulation);
    }
    mActor->Add(*this);
}

void Piece::Leave() {
    // Removal comes first, as mActor may point at the very actor that the reset destroys.
    if (mActor) mActor->Remove(*this);
    mActor = nullptr;
    mOwnActor.reset();
}

bool Piece::IsSolidOn(LayerMask layers) const { return !mCollider.trigger && layers.Has(mCollider.Owner().GetLayer()); }

RayHit Piece::Hit(Vec3 point, Vec3 normal, float distance) const {
    return {&mCollider.Owner(), &mCollider, point, normal, distance};
}

std::optional<RayHit> Piece::CastRay(const Ray& ray, float length) const {
    // A vector times the basis is turned by its transpose, which undoes the piece's rotation.
    // Lengths stay the same, so local distances hold in the world.
    const Ray local{FromBullet(mPose.invXform(ToBullet(ray.origin))),
                    FromBullet(ToBullet(ray.direction) * mPose.getBasis())};
    const auto hitAt = [&](float distance, const btVector3& localNormal) {
        return Hit(ray.At(distance), FromBullet(mPose.getBasis() * localNormal), distance);
    };
    btVector3 min, max;
    GetShape()->getAabb(btTransform::getIdentity(), min, max);
    const bool isBox = GetShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
    const float slack = isBox ? 0 : kRunUp;
    const std::optional<Passage> passage = PassThrough(local, FromBullet(min) - slack, FromBullet(max) + slack);
    if (!passage || passage->entry > length) return std::nullopt;

    // Exact, where Bullet's search is up to a centimetre off: the heights of blocks are compared in tight windows.
    if (isBox) {
        if (passage->entry < 0) return std::nullopt;
        return hitAt(passage->entry, ToBullet(passage->entryNormal));
    }

    // The shorter the ray, the more precise the answer.
    const float from = std::max(passage->entry, 0.0f), to = std::min(passage->exit, length);
    if (from >= to) return std::nullopt;
    const btTransform start = ToPose(local.At(from)), end = ToPose(local.At(to));
    btCollisionWorld::ClosestRayResultCallback result(start.getOrigin(), end.getOrigin());
    result.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    btCollisionWorld::rayTestSingle(start, end, &mActor->Rigid(), GetShape(), btTransform::getIdentity(), result);
    if (!result.hasHit()) return std::nullopt;

    // The search ran in the piece's space, so its world normal is in fact local. The fraction
    // counts along the shortened ray: from 2 to 6, a fraction of 0.25 means a distance of 3.
    return hitAt(Lerp(from, to, result.m_closestHitFraction), result.m_hitNormalWorld.normalized());
}

std::optional<RayHit> Piece::Sweep(const btConvexShape& shape, Vec3 from, Vec3 motion) const {
    const btTransform start = ToPose(from), end = ToPose(from + motion);
    btCollisionWorld::ClosestConvexResultCallback result(start.getOrigin(), end.getOrigin());
    btCollisionWorld::objectQuerySingle(&shape, start, end, &mActor->Rigid(), GetShape(), mPose, result, 0);
    if (!result.hasHit()) return std::nullopt;
    return Hit(FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld.normalized()),
               result.m_closestHitFraction * glm::length(motion));
}

}  // namespace tide
