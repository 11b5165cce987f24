/*
 * Enabling or disabling a joint marks the actor of the Body on the same object as changed; an
 * object without a Body is passed over.
 */
#include "engine/physics/joints.h"

#include "engine/physics/body.h"
#include "engine/physics/internal/actor.h"
#include "engine/scene/type_info.h"

namespace tide {

void Joint::Retie() {
    if (const Body* body = Owner().Get<Body>()) Actor::Of(*body).NoteChanged();
}

void FixedJoint::Describe(TypeInfo<FixedJoint>& type) { type.Field("collisionEnabled", &FixedJoint::collisionEnabled); }

void HingeJoint::Describe(TypeInfo<HingeJoint>& type) {
    type.Field("anchor", &HingeJoint::anchor).Field("axis", &HingeJoint::axis);
}

}  // namespace tide
