#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace tide {

// The last word on a follow camera's pose. Beside scenery the character's own rules may leave the camera inside a wall,
// or right over the head and looking past it; this draws it out, and tilts it down to keep the character in view.
// In the open it changes nothing.
class CameraFraming : public Component {
public:
    static void Describe(TypeInfo<CameraFraming>& type);

    // Gives the camera back the rotation that the rules left, for them to go on from.
    void Undo();
    // `subject` is the origin of the character's model, in the world.
    void Apply(Vec3 subject);

private:
    float EaseDistance(Vec3 subject, Vec3 back, float wanted, float height);
    float ClearDistance(Vec3 subject, Vec3 back, float distance, float height) const;
    float ClearHeight(Vec3 below, float height) const;

    float focusHeight = 1.4f;     // The point of the character that never drops below the middle of the picture.
    float nearest = 2.8f;         // It comes closer only where there is no room.
    std::optional<float> lowest;  // A height in the world: it does not follow a fall under the sea.

    std::optional<float> mDistance;
    float mBlockedTime = 0;
    Quat mRuledRotation = kNoRotation, mFramedRotation = kNoRotation;
};

}  // namespace tide
