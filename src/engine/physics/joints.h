#pragma once

#include "engine/scene/component.h"

namespace tide {

// Ties the Body on its object to the world. When code moves the object, the tie moves with it.
class Joint : public Component {
public:
    void OnEnable() override { Retie(); }
    void OnDisable() override { Retie(); }

private:
    void Retie();
};

// Holds the body where it is.
class FixedJoint : public Joint {
public:
    static void Describe(TypeInfo<FixedJoint>& type);

    // There is no second body to collide with, so the simulation ignores it; game code uses it as a mark.
    bool collisionEnabled = false;
};

// Lets the body only swing about one axis.
class HingeJoint : public Joint {
public:
    static void Describe(TypeInfo<HingeJoint>& type);

    Vec3 anchor{};  // Both local.
    Vec3 axis = kRight;
};

}  // namespace tide
