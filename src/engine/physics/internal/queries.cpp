/*
 * Answers ray casts, sweeps and overlap tests in two stages: Bullet's broadphase picks the actors
 * whose bounds lie in the way, then their pieces are tested one by one. Each query calls Sync
 * first, so moves queued since the last step count. Ray casts gather hits on triggers too, while
 * the other two consider only solid pieces.
 */
#include "engine/physics/internal/simulation.h"
#include "engine/scene/scene_object.h"

namespace tide {
namespace {

// Calls `visit` with the actor of every box that Bullet's search comes to.
template <class Base, class Visitor>
struct ActorSearch : Base {
    explicit ActorSearch(Visitor visitor) : visit(visitor) {}

    bool process(const btBroadphaseProxy* proxy) override {
        visit(Actor::Of(*static_cast<btCollisionObject*>(proxy->m_clientObject)));
        return true;
    }

    Visitor visit;
};

template <class Visitor>
void ForEachActorAlong(btDbvtBroadphase& broadphase, const Ray& ray, float length, Visitor visit) {
    ActorSearch<btBroadphaseRayCallback, Visitor> search(visit);
    for (int axis = 0; axis < 3; ++axis) {
        // Bullet's tree search reads these fields directly. A zero component gets a huge inverse
        // instead of a division by zero.
        search.m_rayDirectionInverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
        search.m_signs[axis] = search.m_rayDirectionInverse[axis] < 0;
    }
    search.m_lambda_max = length;
    broadphase.rayTest(ToBullet(ray.origin), ToBullet(ray.At(length)), search);
}

template <class Visitor>
void ForEachActorNear(btDbvtBroadphase& broadphase, const btConvexShape& shape, Vec3 from, Vec3 to, Visitor visit) {
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    ActorSearch<btBroadphaseAabbCallback, Visitor> search(visit);
    // One box that covers the shape at both ends, and so all the way between them. The shape's own
    // bounds are taken unturned, as a sweep does not rotate it.
    broadphase.aabbTest(min + ToBullet(glm::min(from, to)), max + ToBullet(glm::max(from, to)), search);
}

struct Penetration : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Merely touching, at a distance of 0, is no overlap.
        found |= point.getDistance() < 0;
        return 0;
    }

    bool found = false;
};

}  // namespace

RayHits Simulation::CastRay(const Ray& ray, LayerMask layers, float length) {
    Sync();
    RayHits hits;
    ForEachActorAlong(mBroadphase, ray, length, [&](const Actor& actor) {
        for (const Piece* piece : actor.Pieces()) {
            if (!layers.Has(piece->GetCollider().Owner().GetLayer())) continue;
            if (const std::optional<RayHit> hit = piece->CastRay(ray, length)) hits.Add(*hit);
        }
    });
    return hits;
}

std::optional<RayHit> Simulation::Sweep(const btConvexShape& shape, Vec3 from, Vec3 motion, LayerMask layers,
                                        const Actor* ignored) {
    Sync();
    std::optional<RayHit> nearest;
    ForEachActorNear(mBroadphase, shape, from, from + motion, [&](const Actor& actor) {
        if (&actor == ignored) return;
        for (const Piece* piece : actor.Pieces()) {
            if (!piece->IsSolidOn(layers)) continue;
            const std::optional<RayHit> hit = piece->Sweep(shape, from, motion);
            // At equal distances the first hit found stays.
            if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
        }
    });
    return nearest;
}

Collider* Simulation::FindOverlap(btConvexShape& shape, Vec3 centre, LayerMask layers) {
    Sync();
    // Both objects live only for this call and are not added to the world. The obstacle takes on
    // each piece's shape and pose in turn, so a hit can be traced to one collider.
    btCollisionObject probe, obstacle;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToPose(centre));
    Collider* found = nullptr;
    ForEachActorNear(mBroadphase, shape, centre, centre, [&](const Actor& actor) {
        for (const Piece* piece : actor.Pieces()) {
            // The visitor has no way to end the search, as process returns true regardless, so
            // once something is found the rest is skipped here.
            if (found || !piece->IsSolidOn(layers)) continue;
            obstacle.setCollisionShape(piece->GetShape());
            obstacle.setWorldTransform(piece->Pose());
            Penetration penetration;
            mDynamics.contactPairTest(&probe, &obstacle, penetration);
            if (penetration.found) found = &piece->GetCollider();
        }
    });
    return found;
}

}  // namespace tide
