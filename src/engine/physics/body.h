#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace tide {

class Actor;

// Lets the simulation move an object, with the solid colliders on and below it as one piece.
// Code may move the object at any time: the body is then there, with the velocity it had.
class Body : public Component {
public:
    static void Describe(TypeInfo<Body>& type);
    Body();
    ~Body() override;

    // A kinematic body stays where code puts it, and others bump into it.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool isKinematic);
    void SetGravity(bool hasGravity);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    // It neither fell nor rose in the last step.
    bool IsResting() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

protected:
    float mass = 1;       // Kilograms.
    float inertia = 0;    // About every axis; 0 works it out from the colliders.
    Vec3 centreOfMass{};  // Local.
    bool kinematic = false;
    bool gravity = true;
    Vec3 moves{1};  // 1 for each world axis along which it is free, 0 for one that is locked.
    Vec3 turns{1};  // The same for turning about them.
    // It keeps no spin and no horizontal speed from one step to the next, so it moves only while it is pushed.
    bool stopsDead = false;
    float damping = 0;  // The share of its speed, and of its spin, that it loses in a second.
    float spinDamping = 0;
    bool sleeps = true;

private:
    friend class Actor;

    void RegroupColliders();

    std::unique_ptr<Actor> mActor;
};

}  // namespace tide
