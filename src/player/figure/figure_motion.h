#pragma once

#include <optional>

#include "engine/animation/animator.h"

namespace tide {

class Player2;

// On the model node of a character: fits the figure to what its body really does. It paces the strides by the ground
// covered, leans the footing to the slope, and eases the model and the camera over the body's leaps into and out of
// the water. A figure with no character above it, in a story scene, is paced by its animator's `groundSpeed` as set.
class FigureMotion : public Component {
public:
    void OnCreate() override;
    // For the character, each frame once it has moved and before it places its camera.
    void Follow(const Player2& character);

private:
    void MeasurePace(Vec3 moved, float turned);
    void EaseHeight(const Player2& character, float risen);
    void LeanFooting(const Player2& character);

    Handle<Animator> mAnimator;
    Handle<SceneObject> mCameraRoot;
    Handle<SceneObject> mFooting;

    std::optional<Vec3> mPosition;  // Of the body, a frame ago.
    float mYaw = 0;
    float mSpeed = 0;
    float mTurnSpeed = 0;
    float mLift = 0;  // Of the model above the body.
    bool mIsWadingOut = false;
};

}  // namespace tide
