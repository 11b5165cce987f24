/*
 * Keeps one Bullet rigid body and the scene in step, in both directions. Changes are first noted:
 * NoteMoved queues the actor, NoteChanged also withdraws it from the world, and Sync later builds,
 * places or refits it. Bullet drives a dynamic actor, whose pose MoveObject copies back to the
 * object. The others follow their object, and TrackMotion gives them the velocity of that move.
 * Nothing is queued before Enter or after Exit.
 */
#include "engine/physics/internal/actor.h"

#include "engine/physics/character_body.h"
#include "engine/physics/internal/piece.h"
#include "engine/physics/internal/simulation.h"
#include "engine/physics/joints.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

// A mover that goes further than this in a step has been put somewhere else, and flings nothing.
constexpr float kFastestMove = 30;  // Metres a second.
constexpr float kFastestTurn = 20;  // Radians a second.
constexpr float kSleepingSpeed = 0.03f;
// Faster than this many radii a step, a character is swept along its way so that it cannot pass through a wall.
constexpr float kSweepThreshold = 0.4f;
constexpr float kSweptShare = 0.83f;

// Two rows of the basis are enough, since in a rotation they determine the third.
bool IsSamePose(const btTransform& a, const btTransform& b) {
    constexpr float kTolerance = 1e-4f;
    const auto near = [](const btVector3& u, const btVector3& v) { return u.distance2(v) < kTolerance * kTolerance; };
    return near(a.getOrigin(), b.getOrigin()) && near(a.getBasis()[0], b.getBasis()[0]) &&
           near(a.getBasis()[1], b.getBasis()[1]);
}

template <class T>
const T* RunningJoint(const Body& body) {
    const T* joint = body.Owner().Get<T>();
    return joint && joint->IsRunning() ? joint : nullptr;
}

}  // namespace

Actor& Actor::Of(const Body& body) { return *body.mActor; }

void Actor::Enter(Simulation& simulation) {
    mSimulation = &simulation;
    // This waits until Enter because the constructor runs inside Body's own, when the object is
    // not yet a CharacterBody and the cast would fail.
    mCharacter = dynamic_cast<CharacterBody*>(mBody);
    mRigid.setUserPointer(this);
    // Without this flag Bullet puts the world's gravity on a body as it is added, over the one
    // chosen by ApplyGravity.
    mRigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    NoteMoved();
}

// The destructor calls this too, so a second call must do nothing: Withdraw returns early and
// `mQueued` is already false.
void Actor::Exit() {
    Withdraw();
    if (std::exchange(mQueued, false)) mSimulation->Unqueue(*this);
    mSimulation = nullptr;
}

void Actor::Add(Piece& piece) {
    mPieces.push_back(&piece);
    NoteChanged();
}

void Actor::Remove(Piece& piece) {
    std::erase(mPieces, &piece);
    NoteChanged();
}

void Actor::NoteMoved() {
    // The simulation is tested first, so that `mQueued` is not set while there is no queue to be
    // in.
    if (mSimulation && !std::exchange(mQueued, true)) mSimulation->Queue(*this);
}

void Actor::NoteChanged() {
    Withdraw();
    NoteMoved();
}

void Actor::Withdraw() {
    if (!mRigid.isInWorld()) return;
    // The hinge refers to the rigid body, so it leaves the world first.
    if (mHinge) mSimulation->Dynamics().removeConstraint(mHinge.get());
    mHinge.reset();
    mSimulation->Remove(*this);
    // Lets go of the pieces' shapes, which may be replaced before the next Build.
    mRigid.setCollisionShape(&mNothing);
}

Piece& Actor::PieceAt(int index) const {
    // The index names a child only in a compound. An index of -1 becomes a huge std::size_t and so
    // falls back to piece 0.
    return *mPieces[mCompound && std::size_t(index) < mPieces.size() ? index : 0];
}

btTransform Actor::Frame() const {
    if (!mBody) return mPieces.front()->Pose();
    // Bullet takes a rigid body's origin as its centre of mass, so the frame lies there and not at
    // the object's origin.
    return ToPose(mBody->Owner().ToWorld(mBody->centreOfMass), mBody->Owner().Rotation());
}

// Records the pose as it compares, so a second call in a row returns false.
bool Actor::ObjectWasMoved() {
    const SceneObject& object = mBody->Owner();
    const bool moved = object.Position() != mObjectPosition || object.Rotation() != mObjectRotation;
    mObjectPosition = object.Position();
    mObjectRotation = object.Rotation();
    return moved;
}

void Actor::Sync() {
    const btTransform frame = Frame();
    const bool moved = !mBody || ObjectWasMoved();
    // Withdrawing here makes the next test choose Build.
    if (mRigid.isInWorld() && !FitPieces(frame)) Withdraw();
    if (!mRigid.isInWorld()) {
        Build(frame);
    } else if (moved) {
        Place(frame);
    } else {
        mSimulation->Dynamics().updateSingleAabb(&mRigid);
    }
    mQueued = false;
}

// Follows pieces that have moved within the body. False if that takes a rebuild.
bool Actor::FitPieces(const btTransform& frame) {
    // A bare shape has no offset of its own. Once its piece leaves the frame, it takes a compound
    // to hold it.
    if (!mCompound) return mPieces.empty() || IsSamePose(frame, mPieces.front()->Pose());
    for (int i = 0; i < int(mPieces.size()); ++i) {
        const btTransform offset = frame.inverseTimes(mPieces[i]->Pose());
        if (!IsSamePose(offset, mCompound->getChildTransform(i))) mCompound->updateChildTransform(i, offset);
    }
    return true;
}

void Actor::Place(const btTransform& frame) {
    mRigid.setCenterOfMassTransform(frame);
    mSimulation->Dynamics().updateSingleAabb(&mRigid);
    if (mDynamic) {
        mRigid.activate();
        // The hinge is tied to a point in the world and would drag the body back to its old place.
        if (mHinge) Rehinge();
    } else {
        mSimulation->AddMover(*this);
    }
}

void Actor::Build(const btTransform& frame) {
    mDynamic = mBody && !mBody->kinematic && !RunningJoint<FixedJoint>(*mBody);
    // The shape comes before SetMass, which may work out the inertia from it.
    mRigid.setCollisionShape(Assemble(frame));
    SetMass();
    mRigid.setCenterOfMassTransform(frame);
    // Otherwise the first TrackMotion would measure a move from wherever the actor was before.
    mSteppedFrame = frame;
    mSimulation->Add(*this);
    if (mDynamic) Rehinge();
}

btCollisionShape* Actor::Assemble(const btTransform& frame) {
    mCompound.reset();
    if (mPieces.empty()) return &mNothing;
    // Bullet sweeps only convex shapes, and a compound is not one, so a fast character depends on
    // this case.
    if (mPieces.size() == 1 && IsSamePose(frame, mPieces.front()->Pose())) return mPieces.front()->GetShape();
    mCompound = std::make_unique<btCompoundShape>(false);
    for (const Piece* piece : mPieces) mCompound->addChildShape(frame.inverseTimes(piece->Pose()), piece->GetShape());
    return mCompound.get();
}

void Actor::SetMass() {
    const btVector3 none(0, 0, 0);
    if (!mDynamic) {
        const bool trigger = !mBody && mPieces.front()->GetCollider().IsTrigger();
        mRigid.setMassProps(0, none);
        mRigid.setLinearVelocity(none);
        mRigid.setAngularVelocity(none);
        mRigid.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                 (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        mRigid.forceActivationState(ISLAND_SLEEPING);
        return;
    }

    btVector3 inertia = ToBullet(Vec3(mBody->inertia));
    // Bullet's empty shape cannot work out an inertia. It then stays zero, which Bullet treats as
    // a body that cannot be turned.
    if (mBody->inertia == 0 && !mPieces.empty()) {
        mRigid.getCollisionShape()->calculateLocalInertia(mBody->mass, inertia);
    }
    mRigid.setMassProps(mBody->mass, inertia);
    // This also clears the kinematic flag of an earlier build, which setMassProps leaves in place.
    mRigid.setCollisionFlags(mCharacter ? 0 : btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    mRigid.setLinearFactor(ToBullet(mBody->moves));
    mRigid.setAngularFactor(ToBullet(mBody->turns));
    mRigid.setDamping(mBody->damping, mBody->spinDamping);
    mRigid.setSleepingThresholds(kSleepingSpeed, kSleepingSpeed);
    mRigid.forceActivationState(mBody->sleeps ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    if (mCharacter) {
        // For a radius of 0.3 the sweep begins at 0.12 metres a step, with a sphere of radius
        // 0.249.
        mRigid.setCcdMotionThreshold(kSweepThreshold * mCharacter->Radius());
        mRigid.setCcdSweptSphereRadius(kSweptShare * mCharacter->Radius());
    }
    ApplyGravity();
}

void Actor::ApplyGravity() {
    mRigid.setGravity(ToBullet(mBody->gravity ? kGravity : Vec3(0)));
    // A body asleep in mid-air would otherwise hang there when its gravity is switched on.
    mRigid.activate();
}

void Actor::Rehinge() {
    const HingeJoint* joint = RunningJoint<HingeJoint>(*mBody);
    if (!joint) return;
    if (mHinge) mSimulation->Dynamics().removeConstraint(mHinge.get());
    // The anchor goes from the object's space through the world into the rigid body's frame, which
    // is centred on the centre of mass.
    const btVector3 anchor = mRigid.getWorldTransform().invXform(ToBullet(mBody->Owner().ToWorld(joint->anchor)));
    mHinge = std::make_unique<btHingeConstraint>(mRigid, anchor, ToBullet(Normalized(joint->axis)));
    mSimulation->Dynamics().addConstraint(mHinge.get());
}

bool Actor::TrackMotion() {
    const btTransform& frame = mRigid.getWorldTransform();
    const bool moved = !(frame == mSteppedFrame);
    btVector3 velocity, spin;
    btTransformUtil::calculateVelocity(mSteppedFrame, frame, kFixedStep, velocity, spin);
    // The first call that finds it still also zeroes its velocity, so a platform that has stopped
    // no longer carries anything.
    if (!moved || velocity.length() > kFastestMove || spin.length() > kFastestTurn) velocity = spin = {0, 0, 0};
    mRigid.setLinearVelocity(velocity);
    mRigid.setAngularVelocity(spin);
    // While it is awake it wakes whatever it touches.
    mRigid.forceActivationState(moved ? ACTIVE_TAG : ISLAND_SLEEPING);
    mSteppedFrame = frame;
    return moved;
}

void Actor::BeforeStep() {
    if (!mBody->stopsDead) return;
    // The vertical speed is kept, so that it still falls.
    mRigid.setLinearVelocity({0, mRigid.getLinearVelocity().y(), 0});
    mRigid.setAngularVelocity({0, 0, 0});
}

// What is locked is left alone, so that it still reads back exactly as the scene set it.
void Actor::MoveObject() {
    if (!mRigid.isActive()) return;
    SceneObject& object = mBody->Owner();
    const btTransform& frame = mRigid.getWorldTransform();
    if (mBody->turns != Vec3(0)) object.SetRotation(FromBullet(frame.getRotation()));
    if (mBody->moves != Vec3(0)) {
        // Goes back from the centre of mass to the object's origin: with a centre 1 above the
        // origin and a scale of 2, the origin lies 2 below the frame.
        object.SetPosition(FromBullet(frame * ToBullet(-mBody->centreOfMass * object.Scale())));
    }
    // Called for its record alone, so that the next Sync does not take this move for one made by
    // code.
    ObjectWasMoved();
}

}  // namespace tide
