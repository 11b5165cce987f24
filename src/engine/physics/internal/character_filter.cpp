/*
 * Rewrites a character's contact points before Bullet solves them, and corrects its height and
 * velocity after the step. BeforeSolve gathers the points, discards seams, sorts the rest into
 * floors and walls, and adds the velocity of a moving floor. AfterStep takes that velocity off
 * again, snaps the character to a floor it has just left and records whether it stands on one. The
 * two belong around the same step, since AfterStep reads the touches and flags that BeforeSolve
 * left.
 */
#include "engine/physics/internal/character_filter.h"

#include "engine/physics/character_body.h"
#include "engine/physics/internal/simulation.h"

namespace tide {
namespace {

constexpr float kStandingFriction = 1.2f;  // Enough for the steepest floor.
constexpr float kGripFriction = 1;
constexpr float kStandingSpeed = 0.01f;
constexpr float kStepReach = 0.05f;  // How far past an edge the top of a step is looked for.
constexpr float kSeamTolerance = 0.003f;
constexpr float kLeastSlant = 0.1f;  // A normal with less of a horizontal part is a ceiling's, or flat ground's.
constexpr float kOutOfReach = 10;
constexpr float kSnapDistance = 0.2f;
constexpr float kSnapShrink = 0.03f;  // The probe is thinner than the body, so that it clears the walls.

}  // namespace

CharacterFilter::CharacterFilter(Actor& actor) : mActor(&actor), mBody(actor.Character()) {}

Vec3 CharacterFilter::Feet() const {
    return FromBullet(mActor->Rigid().getWorldTransform().getOrigin()) - mBody->centreOfMass;
}

// The y of a unit normal is the cosine of the slope. With a limit of 46 degrees, about 0.695, a
// slope of 45 (0.707) is floor and one of 50 (0.643) is wall.
bool CharacterFilter::IsWalkable(Vec3 normal) const { return normal.y >= CosDegrees(mBody->maxSlope); }

void CharacterFilter::Gather(btDispatcher& dispatcher) {
    mManifolds.clear();
    mTouches.clear();
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        const bool isFirst = manifold.getBody0() == &mActor->Rigid();
        if (!isFirst && manifold.getBody1() != &mActor->Rigid()) continue;
        // Kept even if the other side is a trigger, so that AfterStep clears this manifold too.
        mManifolds.push_back(&manifold);
        Actor& other = Actor::Of(*(isFirst ? manifold.getBody1() : manifold.getBody0()));
        if (!other.Rigid().hasContactResponse()) continue;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            btManifoldPoint& point = manifold.getContactPoint(p);
            // Bullet's normal points from its second body to its first; the sign turns it towards
            // the character.
            const float side = isFirst ? 1 : -1;
            mTouches.push_back({&point, side, &other, &other.PieceAt(isFirst ? point.m_index1 : point.m_index0),
                                FromBullet(isFirst ? point.m_positionWorldOnB : point.m_positionWorldOnA),
                                FromBullet(point.m_normalWorldOnB) * side, point.getDistance(), false});
        }
    }
}

// The edge of the next triangle or tile has a tilted normal, and would trip the character. It is told by lying no
// higher than the surface of a nearer contact.
void CharacterFilter::DropSeams() {
    for (Touch& touch : mTouches) {
        // Without friction it slides along walls; BeforeSolve gives some back where it should
        // hold.
        touch.bullet->m_combinedFriction = 0;
        // Beside a nearer contact on flat ground, an edge at the same height gives 0 and is a
        // seam, while the edge of a step 0.2 higher gives 0.2 and stays. The strict comparison of
        // distances keeps a touch from being tested against itself.
        const bool isSeam = std::ranges::any_of(mTouches, [&](const Touch& nearer) {
            return nearer.distance < touch.distance &&
                   glm::dot(touch.point - nearer.point, nearer.normal) < kSeamTolerance;
        });
        if (isSeam) touch.bullet->m_distance1 = kOutOfReach;
    }
    // Removal waits until all are judged, since a seam may still show up another.
    std::erase_if(mTouches, [](const Touch& touch) { return touch.bullet->m_distance1 == kOutOfReach; });
}

bool CharacterFilter::IsFloor(const Touch& touch) const {
    if (IsWalkable(touch.normal)) return true;
    const float highestStep = Feet().y + mBody->stepHeight;
    if (touch.normal.y <= 0 || touch.point.y > highestStep) return false;
    // With the feet at 0, a step height of 0.21 and an edge at 0.15, the ray starts 0.05 behind
    // the edge at 0.21 and reaches down 0.11, just below the top of the step. A level normal has
    // returned already, so the horizontal part is not zero.
    Vec3 beyond = touch.point - Normalized(Horizontal(touch.normal)) * kStepReach;
    beyond.y = highestStep;
    const std::optional<RayHit> top = touch.piece->CastRay({beyond, kDown}, highestStep - touch.point.y + kStepReach);
    return top && IsWalkable(top->normal);
}

void CharacterFilter::BeforeSolve(btDispatcher& dispatcher) {
    Gather(dispatcher);
    DropSeams();

    Vec3 velocity = FromBullet(mActor->Rigid().getLinearVelocity());
    const bool standing = glm::length(Horizontal(velocity)) < kStandingSpeed;
    const bool floating = mBody->mHeld && !mBody->gravity;
    mRising = velocity.y > 0;
    mCarried = {};

    // Starts from the last step's answer, so that walls stay upright through a moment without
    // floor contact.
    bool onFloor = mBody->mOnFloor;
    for (Touch& touch : mTouches) {
        touch.floor = !floating && IsFloor(touch);
        if (!touch.floor) continue;
        onFloor = true;
        if (standing) touch.bullet->m_combinedFriction = kStandingFriction;
        if (touch.actor->IsDynamic()) continue;
        const btRigidBody& floor = touch.actor->Rigid();
        // This is assigned and not summed, so on two moving floors the later touch decides.
        mCarried = Horizontal(
            FromBullet(floor.getVelocityInLocalPoint(ToBullet(touch.point) - floor.getCenterOfMassPosition())));
    }

    for (const Touch& touch : mTouches) {
        const float slant = glm::length(Horizontal(touch.normal));
        if (touch.floor || slant < kLeastSlant) continue;
        const Vec3 away = Horizontal(touch.normal) / slant;
        if (onFloor || mBody->mHeld) {
            // An upright wall neither lifts the character nor presses it into the ground.
            touch.bullet->m_normalWorldOnB = ToBullet(away * touch.side);
            // Measures the gap along the new, level normal: 0.04 at a slant of 0.8 becomes 0.05.
            touch.bullet->m_distance1 = touch.distance / slant;
            if (onFloor && touch.piece->Grips()) touch.bullet->m_combinedFriction = kGripFriction;
        } else if (touch.normal.y > 0) {
            // In the air, only the speed into a slope is removed: 3 towards it becomes 0, while
            // speed away from it stays.
            velocity -= away * std::min(glm::dot(velocity, away), 0.0f);
        }
    }
    mActor->Rigid().setLinearVelocity(ToBullet(velocity + mCarried));
}

void CharacterFilter::AfterStep(Simulation& simulation) {
    const bool touchedFloor = std::ranges::any_of(mTouches, &Touch::floor);
    const bool borne = std::ranges::any_of(
        mTouches, [](const Touch& touch) { return touch.floor && touch.bullet->getAppliedImpulse() > 0; });
    // Rising while no floor pushes back is a jump, which must not be snapped down again.
    const bool leaping = mRising && !borne;
    const bool wasOnFloor = !leaping && (touchedFloor || mBody->mOnFloor);
    const bool snapped = wasOnFloor && !borne && !mBody->mHeld && SnapToFloor(simulation);

    // The climb of a slope or a step must not carry on as a hop.
    Vec3 velocity = FromBullet(mActor->Rigid().getLinearVelocity()) - mCarried;
    if (snapped || (wasOnFloor && velocity.y > 0)) velocity.y = 0;
    mActor->Rigid().setLinearVelocity(ToBullet(velocity));

    mBody->mOnFloor = snapped || (touchedFloor && !leaping);
    // HoldHeight lasts for one step and has to be called again for the next.
    mBody->mHeld = false;
    // The edited points are good for one step only.
    for (btPersistentManifold* manifold : mManifolds) manifold->clearManifold();
}

bool CharacterFilter::SnapToFloor(Simulation& simulation) {
    const float radius = mBody->Radius();
    const btSphereShape probe(radius - kSnapShrink);
    const std::optional<RayHit> floor =
        simulation.Sweep(probe, Feet() + kUp * radius, kDown * kSnapDistance, Physics::kObstacleLayers, mActor);
    if (!floor || !IsWalkable(floor->normal)) return false;
    // The thinner probe falls further than the body would: by 0.03 on level ground, by 0.04 where
    // the normal's y is 0.75. A hit at 0.08 on level ground thus leaves a gap of 0.05.
    const float gap = floor->distance - kSnapShrink / floor->normal.y;
    // A smaller gap is left as it is, but still counts as standing.
    if (gap > kSeamTolerance) mActor->Rigid().translate(ToBullet(kDown * gap));
    return true;
}

}  // namespace tide
