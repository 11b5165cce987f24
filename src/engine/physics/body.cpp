/*
 * Passes a component's settings and life-cycle events on to the Actor that holds its Bullet rigid
 * body. Switching kinematic takes that rigid body out of the world until the next Sync, while
 * velocity and gravity reach Bullet at once. Enabling or disabling also regroups the colliders
 * below, as the body they belong to may have changed.
 */
#include "engine/physics/body.h"

#include "engine/physics/internal/simulation.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

constexpr float kRestingSpeed = 0.02f;

}  // namespace

void Body::Describe(TypeInfo<Body>& type) {
    type.Field("mass", &Body::mass).Field("inertia", &Body::inertia).Field("centreOfMass", &Body::centreOfMass);
    type.Field("kinematic", &Body::kinematic).Field("gravity", &Body::gravity);
    type.Field("moves", &Body::moves).Field("turns", &Body::turns).Field("stopsDead", &Body::stopsDead);
    type.Field("damping", &Body::damping).Field("spinDamping", &Body::spinDamping).Field("sleeps", &Body::sleeps);
}

Body::Body() : mActor(std::make_unique<Actor>(*this)) {}

Body::~Body() = default;

void Body::SetKinematic(bool isKinematic) {
    // std::exchange returns the old value, so setting the same one again costs no rebuild.
    if (std::exchange(kinematic, isKinematic) != isKinematic) mActor->NoteChanged();
}

void Body::SetGravity(bool hasGravity) {
    if (std::exchange(gravity, hasGravity) != hasGravity) mActor->ApplyGravity();
}

Vec3 Body::Velocity() const { return FromBullet(mActor->Rigid().getLinearVelocity()); }

void Body::SetVelocity(Vec3 velocity) {
    if (kinematic) return;
    // Locked axes drop out: with `moves` at (1, 0, 1), a velocity of (3, 2, 1) becomes (3, 0, 1).
    mActor->Rigid().setLinearVelocity(ToBullet(velocity * moves));
    mActor->Rigid().activate();
}

bool Body::IsResting() const { return std::abs(Velocity().y) < kRestingSpeed; }

void Body::OnEnable() {
    mActor->Enter(GetSystem<Physics>().GetSimulation());
    RegroupColliders();
}

void Body::OnDisable() {
    mActor->Exit();
    RegroupColliders();
}

void Body::OnMoved() { mActor->NoteMoved(); }

void Body::RegroupColliders() {
    Owner().ForEachInTree([](SceneObject& object) {
        object.ForEachComponent([](Component& component) {
            if (auto* collider = dynamic_cast<Collider*>(&component)) collider->Rebuild();
        });
    });
}

}  // namespace tide
