/*
 * Owns the Bullet world with everything it is built from, and the lists of actors and pieces that
 * take part in it. Both are held by plain pointer, so they must be taken out before they are
 * destroyed. Step advances the world, while queries run between steps and first apply what is
 * queued.
 */
#pragma once

#include <btBulletDynamicsCommon.h>

#include <optional>
#include <vector>

#include "engine/physics/internal/actor.h"
#include "engine/physics/internal/character_filter.h"
#include "engine/physics/internal/contact_reporter.h"
#include "engine/physics/internal/piece.h"

namespace tide {

// Bullet's world, kept in step with the scene. Moves and changes are queued, and applied before a step or a query.
class Simulation {
public:
    Simulation();

    void Sync();
    void Step();

    // Queries (queries.cpp).
    RayHits CastRay(const Ray& ray, LayerMask layers, float length);
    std::optional<RayHit> Sweep(const btConvexShape& shape, Vec3 from, Vec3 motion, LayerMask layers,
                                const Actor* ignored = nullptr);
    Collider* FindOverlap(btConvexShape& shape, Vec3 centre, LayerMask layers);

    // For pieces and actors.
    int NextSerial() { return ++mSerial; }
    // Does not look for duplicates; Piece guards against them with its own flag.
    void Queue(Piece& piece) { mQueuedPieces.push_back(&piece); }
    void Queue(Actor& actor) { mQueuedActors.push_back(&actor); }
    void Unqueue(Piece& piece) { std::erase(mQueuedPieces, &piece); }
    void Unqueue(Actor& actor) { std::erase(mQueuedActors, &actor); }
    void Add(Actor& actor);
    void Remove(Actor& actor);
    void AddMover(Actor& actor);
    btDiscreteDynamicsWorld& Dynamics() { return mDynamics; }
    MeshShapes& Meshes() { return mMeshes; }

private:
    class DynamicsWorld : public btDiscreteDynamicsWorld {
    public:
        explicit DynamicsWorld(Simulation& simulation);

    private:
        void solveConstraints(btContactSolverInfo& info) override;
        void saveKinematicState(btScalar) override {}  // Only the movers need it: see Actor::TrackMotion.

        Simulation& mSimulation;
    };

    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    };

    void BeforeSolve();

    static btDefaultCollisionConstructionInfo SmallPools();

    // Order matters from here to mDynamics: the world is given pointers to the members above it,
    // so it must be built after them and destroyed before them.
    btDefaultCollisionConfiguration mConfiguration{SmallPools()};
    btCollisionDispatcher mDispatcher{&mConfiguration};
    PairFilter mPairFilter;
    btDbvtBroadphase mBroadphase;
    btSequentialImpulseConstraintSolver mSolver;
    DynamicsWorld mDynamics{*this};

    MeshShapes mMeshes;
    ContactReporter mReporter;
    // Held by value, so adding or removing one can move the others, and no pointer to an element
    // may be kept.
    std::vector<CharacterFilter> mCharacters;
    std::vector<Actor*> mDynamicActors, mMovers, mQueuedActors;
    std::vector<Piece*> mQueuedPieces;
    // Counts up before use, so the first serial is 1.
    int mSerial = 0;
};

}  // namespace tide
