#pragma once

#include <string>

#include "engine/animation/animator.h"

namespace tide {

// On the upper bone of an arm or a leg: after the animator, bends the chain so that its end takes the goal's pose.
// Each bone must run along its own -y to the next. The joint is a hinge about x, and the animated pose of the upper
// bone decides which way it points.
class Limb : public Component {
public:
    static void Describe(TypeInfo<Limb>& type);

    void OnCreate() override;
    void OnLateFrame() override;

private:
    Handle<SceneObject> end;  // A grandchild: the ankle or the wrist.
    Handle<SceneObject> goal;
    std::string weight;  // The animator's parameter: 0 leaves the animated pose, 1 reaches the goal.
    float bend = 1;      // 1 folds the lower bone back like a knee, -1 forward like an elbow.

    Handle<Animator> mAnimator;
};

}  // namespace tide
