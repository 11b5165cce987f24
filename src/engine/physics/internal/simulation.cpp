/*
 * Runs a physics step: queued changes are applied, movers tracked and dynamic actors prepared,
 * then Bullet steps the world, and the results go back to the scene objects before contacts are
 * reported. In the middle of Bullet's step, solveConstraints calls BeforeSolve, where friction is
 * set, contacts are noted and character filters get to edit them. Actors enter and leave the world
 * through Add and Remove, which also keep the lists that Step walks.
 */
#include "engine/physics/internal/simulation.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/scene/world.h"

namespace tide {
namespace {

constexpr int kDynamicGroup = 1, kFixedGroup = 2;
constexpr float kPenetrationRecovery = 0.2f;  // The share of an overlap that a step undoes.
constexpr float kRestingDepth = 0.03f;

// The edges between a mesh's triangles would trip a sliding body. Where the body lies over a triangle's plane, only
// the face can be holding it up.
bool SmoothMeshContact(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                       const btCollisionObjectWrapper* second, int, int) {
    const bool meshIsFirst = first->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
    const btCollisionObjectWrapper& mesh = meshIsFirst ? *first : *second;
    const btCollisionObjectWrapper& body = meshIsFirst ? *second : *first;
    if (mesh.getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return false;

    const auto& triangle = *static_cast<const btTriangleShape*>(mesh.getCollisionShape());
    const auto& convex = *static_cast<const btConvexShape*>(body.getCollisionShape());
    btVector3 face;
    triangle.calcNormal(face);
    face = mesh.getWorldTransform().getBasis() * face;
    const btTransform& pose = body.getWorldTransform();
    // The body's furthest point against the face, margin included. Multiplying by the basis turns
    // the direction into the body's own space.
    const btVector3 lowest = pose * convex.localGetSupportingVertex(-face * pose.getBasis());
    // The dot product is that point's height over the triangle's plane: at -0.01 the normal is
    // replaced, at -0.05 Bullet's own stays. The negated test makes NaN leave it alone too.
    if (!(face.dot(lowest - mesh.getWorldTransform() * triangle.getVertexPtr(0)) > -kRestingDepth)) return false;
    // Bullet's normal points from the second object to the first, so the face is turned round when
    // the mesh is first.
    point.m_normalWorldOnB = meshIsFirst ? -face : face;
    return true;
}

}  // namespace

Simulation::DynamicsWorld::DynamicsWorld(Simulation& simulation)
    : btDiscreteDynamicsWorld(&simulation.mDispatcher, &simulation.mBroadphase, &simulation.mSolver,
                              &simulation.mConfiguration),
      mSimulation(simulation) {}

void Simulation::DynamicsWorld::solveConstraints(btContactSolverInfo& info) {
    mSimulation.BeforeSolve();
    btDiscreteDynamicsWorld::solveConstraints(info);
}

bool Simulation::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    if (!(first->m_collisionFilterGroup & second->m_collisionFilterMask)) return false;
    if (!(second->m_collisionFilterGroup & first->m_collisionFilterMask)) return false;
    const auto actor = [](btBroadphaseProxy* proxy) -> Actor& {
        return Actor::Of(*static_cast<btCollisionObject*>(proxy->m_clientObject));
    };
    return !actor(first).IsKinTo(actor(second));
}

// The usual ones take four megabytes. What does not fit in a pool comes from the heap.
btDefaultCollisionConstructionInfo Simulation::SmallPools() {
    constexpr int kPairs = 256;
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = kPairs;
    return pools;
}

Simulation::Simulation() {
    // This hook is global to the process, and Bullet calls it only where one of the two objects
    // has its custom material flag set.
    gContactAddedCallback = &SmoothMeshContact;
    mBroadphase.getOverlappingPairCache()->setOverlapFilterCallback(&mPairFilter);
    // Bullet then refreshes the bounds of active objects only, so one that is moved while inactive
    // needs its bounds updated explicitly.
    mDynamics.setForceUpdateAllAabbs(false);
    btContactSolverInfo& solver = mDynamics.getSolverInfo();
    solver.m_erp2 = kPenetrationRecovery;
    solver.m_splitImpulsePenetrationThreshold = 0;  // Overlaps are undone without adding speed.
}

void Simulation::Add(Actor& actor) {
    if (actor.IsDynamic()) {
        mDynamicActors.push_back(&actor);
        if (actor.Character()) mCharacters.emplace_back(actor);
    }
    // Check points are many and large, and only rays ask for them.
    const bool forRaysOnly =
        !actor.Rigid().hasContactResponse() && actor.PieceAt(0).GetCollider().Owner().GetLayer() == Layer::Check;
    const int meets = actor.IsDynamic() ? kDynamicGroup | kFixedGroup : kDynamicGroup;
    const bool inert = forRaysOnly || actor.Pieces().empty();
    // An empty mask bars the actor from pairs, yet it stays in the broadphase, where rays still
    // find it.
    mDynamics.addRigidBody(&actor.Rigid(), actor.IsDynamic() ? kDynamicGroup : kFixedGroup, inert ? 0 : meets);
}

void Simulation::Remove(Actor& actor) {
    mDynamics.removeRigidBody(&actor.Rigid());
    std::erase(mDynamicActors, &actor);
    std::erase(mMovers, &actor);
    std::erase_if(mCharacters, [&](const CharacterFilter& filter) { return filter.IsFor(actor); });
    // Something may have been lying on it.
    for (Actor* other : mDynamicActors) other->Rigid().activate();
}

void Simulation::AddMover(Actor& actor) {
    if (std::ranges::find(mMovers, &actor) == mMovers.end()) mMovers.push_back(&actor);
}

void Simulation::Sync() {
    std::vector<std::shared_ptr<const SolidMesh>> meshes;
    for (const Piece* piece : mQueuedPieces) {
        if (auto mesh = piece->TreeToBuild()) meshes.push_back(std::move(mesh));
    }
    mMeshes.BuildAhead(meshes);
    // Pieces go before actors, as syncing a piece can tell its actor of a move.
    for (Piece* piece : mQueuedPieces) piece->Sync();
    mQueuedPieces.clear();
    for (Actor* actor : mQueuedActors) actor->Sync();
    mQueuedActors.clear();
}

void Simulation::Step() {
    Sync();
    std::erase_if(mMovers, [](Actor* mover) { return !mover->TrackMotion(); });
    // With nothing dynamic there are no contacts to find, but pairs from the step before must
    // still get their end.
    if (mDynamicActors.empty()) return mReporter.Report();

    for (Actor* actor : mDynamicActors) actor->BeforeStep();
    // With zero substeps Bullet takes one step of exactly this length, without keeping a clock of
    // its own.
    mDynamics.stepSimulation(kFixedStep, 0);
    for (CharacterFilter& character : mCharacters) character.AfterStep(*this);
    for (Actor* actor : mDynamicActors) actor->MoveObject();
    // Callbacks may change the scene, and with it the lists looped over above, so they come last.
    mReporter.Report();
}

void Simulation::BeforeSolve() {
    for (int m = 0; m < mDispatcher.getNumManifolds(); ++m) {
        btPersistentManifold& manifold = *mDispatcher.getManifoldByIndexInternal(m);
        const Actor &first = Actor::Of(*manifold.getBody0()), &second = Actor::Of(*manifold.getBody1());
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            btManifoldPoint& point = manifold.getContactPoint(p);
            const Piece &a = first.PieceAt(point.m_index0), &b = second.PieceAt(point.m_index1);
            // Replaces Bullet's own figure: 0.5 against 0.8 gives 0.4, and a zero on either side
            // means no friction.
            point.m_combinedFriction = a.Friction() * b.Friction();
            mReporter.Note(a, b, FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB),
                           point.getDistance());
        }
    }
    // Runs after the loop, so that the reporter has noted each point before a filter can change
    // it.
    for (CharacterFilter& character : mCharacters) character.BeforeSolve(mDispatcher);
}

}  // namespace tide
