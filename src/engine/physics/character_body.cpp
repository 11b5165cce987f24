#include "engine/physics/character_body.h"

#include "engine/physics/colliders.h"
#include "engine/scene/type_info.h"

namespace tide {

void CharacterBody::Describe(TypeInfo<CharacterBody>& type) {
    type.Inherit<Body>().Field("maxSlope", &CharacterBody::maxSlope).Field("stepHeight", &CharacterBody::stepHeight);
}

CharacterBody::CharacterBody() {
    turns = {};
    sleeps = false;  // A sleeping body ignores the velocity that it is given.
}

void CharacterBody::OnCreate() {
    const auto& capsule = Owner().Need<CapsuleCollider>();
    mRadius = capsule.Radius();
    centreOfMass = capsule.Centre();  // Only a body that is centred on a single shape is swept when it is fast.
}

void CharacterBody::HoldHeight(float height) {
    const Vec3 position = Owner().Position(), velocity = Velocity();
    Owner().SetPosition({position.x, height, position.z});
    SetVelocity({velocity.x, 0, velocity.z});
    mHeld = true;
}

}  // namespace tide
