#pragma once

#include <array>
#include <string_view>

#include "engine/scene/component.h"

namespace tide {

class Animator;

// Chooses what a fish does. Each motion is both a state of its animator and the flag that leads there.
// Without an animator it only remembers what it was told.
class FishAnimController : public Component {
public:
    static constexpr std::array<std::string_view, 12> MotionName = {"Swim00",  "Swim02",   "Swim03",    "Abare00",
                                                                    "Abare01", "Abare02",  "Jump00",    "Jump01",
                                                                    "Jump02",  "TurnLeft", "TurnRight", "Landing00"};

    static void Describe(TypeInfo<FishAnimController>& type);

    // By raising its flag, so that the animator blends into it.
    void changeMotion(int motionIndex);
    // At once, with every flag down.
    void Play(int motionIndex);
    std::string_view OldMotion() const { return mOldMotion; }
    std::string_view NowMotion() const { return mNowMotion; }

    bool GetBool(std::string_view motionName) const;
    // The last motion whose flag is up, or nothing.
    std::string_view GetNowMotion() const;
    // Whether it thrashes.
    bool GetIsRampageMotion() const;
    // To be asked once a frame. It is false for half a second after it was last true, while the next state blends in.
    bool isEndJumpAnimation();

    void setAnimSpeed(float speed);
    // -1 without an animator.
    float GetSpeed() const;
    float speed() const { return GetSpeed(); }

    void OnCreate() override;

private:
    // Takes note of the motion and lowers every flag. False if there is no such motion, or nothing to play it on.
    bool Begin(int motionIndex);

    Handle<Animator> mAnimator;
    std::string_view mOldMotion, mNowMotion;
    float mDelayTime = 0;
};

}  // namespace tide
