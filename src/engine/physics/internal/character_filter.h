#pragma once

#include <vector>

#include "engine/base/math.h"

class btDispatcher;
class btManifoldPoint;
class btPersistentManifold;

namespace tide {

class Actor;
class CharacterBody;
class Piece;
class Simulation;

// Edits a character's contact points before the solver sees them. A plain capsule that is given a velocity every
// frame runs up cliffs and flies off crests without friction, and hangs on walls with it.
class CharacterFilter {
public:
    explicit CharacterFilter(Actor& actor);

    bool IsFor(const Actor& actor) const { return mActor == &actor; }
    void BeforeSolve(btDispatcher& dispatcher);
    void AfterStep(Simulation& simulation);

private:
    struct Touch {
        btManifoldPoint* bullet;
        float side;  // Bullet's normal times this points at the character.
        Actor* actor;
        const Piece* piece;
        Vec3 point, normal;
        float distance;
        bool floor;
    };

    void Gather(btDispatcher& dispatcher);
    void DropSeams();
    bool IsFloor(const Touch& touch) const;
    bool IsWalkable(Vec3 normal) const;
    bool SnapToFloor(Simulation& simulation);
    Vec3 Feet() const;

    Actor* mActor;
    CharacterBody* mBody;
    std::vector<btPersistentManifold*> mManifolds;
    std::vector<Touch> mTouches;
    Vec3 mCarried{};  // The floor's velocity, lent for this step.
    bool mRising = false;
};

}  // namespace tide
