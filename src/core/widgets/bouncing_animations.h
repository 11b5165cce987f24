#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

// Entrances for signs and windows. Each sends `methodName` to `targetObject` when a move ends, if both are set.
namespace tide {

class ScaleBouncingAnimation : public Component {
public:
    static void Describe(TypeInfo<ScaleBouncingAnimation>& type);
    void StartAnimation();

    Vec2 lastScale{1};
    float scalingTime = 0.5f;
    Handle<SceneObject> targetObject;
    std::string methodName;

private:
    void OnAnimationCompleted();
};

// Moves through its points, leg by leg, and reports each landing.
class FallBouncingAnimation : public Component {
public:
    static void Describe(TypeInfo<FallBouncingAnimation>& type);

    // `scale` turns the points into screen pixels: the Scale() of the object's AutoScaleSprite.
    void StartAnimation(Vec2 scale);
    // Stops the object's tweens first.
    void StartAnimation(LoopKind loop, Vec2 scale);
    // Starts leg mAnimCount.
    void StartTween();

    std::vector<Vec2> targetPositions;  // In design units.
    std::vector<float> moveTimes;
    Ease easeType = Ease::OutExpo;
    LoopKind loopType = LoopKind::None;
    Handle<SceneObject> targetObject;
    std::string methodName;

    int mAnimCount = 0;
    Vec2 mPositionScale{1};

private:
    void OnAnimationCompleted();
};

}  // namespace tide
