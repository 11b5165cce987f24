#pragma once

#include "engine/physics/body.h"

namespace tide {

// An upright body with a CapsuleCollider, whose object's origin is at its feet. Code sets its velocity every frame.
// It keeps to the floor, takes low steps, slides along walls, stands still on slopes and rides what moves under it.
class CharacterBody : public Body {
public:
    static void Describe(TypeInfo<CharacterBody>& type);
    CharacterBody();

    float Radius() const { return mRadius; }
    // As of the last step.
    bool IsOnFloor() const { return mOnFloor; }
    // Puts the feet at a world height and stops any rise or fall. In the next step steep slopes are walls,
    // and so are gentle ones if it has no gravity.
    void HoldHeight(float height);

    void OnCreate() override;

private:
    friend class CharacterFilter;

    float maxSlope = 46;       // Degrees. Anything steeper is a wall.
    float stepHeight = 0.21f;  // Must stay well under the capsule's radius.

    float mRadius = 0;
    bool mOnFloor = false;
    bool mHeld = false;
};

}  // namespace tide
