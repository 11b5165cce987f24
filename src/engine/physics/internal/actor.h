#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace tide {

class Body;
class CharacterBody;
class Piece;
class Simulation;

// One rigid body in Bullet's world: a Body with its pieces, or a single piece that belongs to none.
class Actor {
public:
    // For a piece by itself. It does not collide with `carrier`, the Body that it hangs from.
    explicit Actor(const Body* carrier) : mFamily(carrier) {}
    explicit Actor(Body& body) : mBody(&body), mFamily(&body) {}
    ~Actor() { Exit(); }

    static Actor& Of(const Body& body);
    static Actor& Of(const btCollisionObject& object) { return *static_cast<Actor*>(object.getUserPointer()); }

    void Enter(Simulation& simulation);
    void Exit();
    void Add(Piece& piece);
    void Remove(Piece& piece);

    // Each takes effect at the next Sync. A change of its pieces, mass or joints takes it out of the world till then.
    void NoteMoved();
    void NoteChanged();
    void Sync();
    void ApplyGravity();

    // For one that code has moved: takes on the velocity of that move. False once it stands still.
    bool TrackMotion();
    // For a dynamic one, around the step.
    void BeforeStep();
    void MoveObject();

    btRigidBody& Rigid() { return mRigid; }
    std::span<Piece* const> Pieces() const { return mPieces; }
    // The piece that a contact point's index names.
    Piece& PieceAt(int index) const;
    bool IsDynamic() const { return mDynamic; }
    bool IsKinTo(const Actor& other) const { return mFamily && mFamily == other.mFamily; }
    CharacterBody* Character() const { return mCharacter; }

private:
    btTransform Frame() const;
    bool FitPieces(const btTransform& frame);
    void Build(const btTransform& frame);
    btCollisionShape* Assemble(const btTransform& frame);
    void SetMass();
    void Withdraw();
    void Place(const btTransform& frame);
    void Rehinge();
    bool ObjectWasMoved();

    Body* mBody = nullptr;
    const Body* mFamily;
    CharacterBody* mCharacter = nullptr;
    Simulation* mSimulation = nullptr;
    std::vector<Piece*> mPieces;

    btEmptyShape mNothing;
    std::unique_ptr<btCompoundShape> mCompound;
    btRigidBody mRigid{0, nullptr, &mNothing};
    std::unique_ptr<btHingeConstraint> mHinge;
    btTransform mSteppedFrame = btTransform::getIdentity();  // Where a mover was at the last step.
    Vec3 mObjectPosition{};                                  // As last seen, to tell code's moves from our own.
    Quat mObjectRotation = kNoRotation;
    bool mDynamic = false;
    bool mQueued = false;
};

}  // namespace tide
