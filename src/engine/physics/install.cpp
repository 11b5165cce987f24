/*
 * Adds the physics system and registers the concrete body, joint and collider types. Collider
 * itself is abstract, so it is not among them.
 */
#include "engine/physics/install.h"

#include "engine/physics/character_body.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace tide {

void InstallPhysics(World& world) {
    world.AddSystem<Physics>();
    world.Components().Add<Body, CharacterBody, FixedJoint, HingeJoint>();
    world.Components()
        .Add<BoxCollider, SphereCollider, CapsuleCollider, CylinderCollider, HullCollider, MeshCollider>();
}

}  // namespace tide
