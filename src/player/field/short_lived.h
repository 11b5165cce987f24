#pragma once

#include "engine/scene/component.h"

// Things that remove themselves when they are done.
namespace tide {

class ClipPlayer;
class ParticleSystem;

// Goes when its clip has played.
class SimpleEffect : public Component {
public:
    static void Describe(TypeInfo<SimpleEffect>& type);

    void OnStart() override { StartRoutine("WaitAnimationEnd"); }

private:
    Routine WaitAnimationEnd();

    Handle<ClipPlayer> targetAnimation;
};

// Destroys its parent, the whole effect, once its own particles have died. They must begin with a burst.
class destroyEffectParent : public Component {
public:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    Handle<ParticleSystem> mParticles;
};

// A particle effect that goes after a while.
class DestroyEffectTimer : public Component {
public:
    static void Describe(TypeInfo<DestroyEffectTimer>& type);

    void OnCreate() override;
    void OnFrame() override;

private:
    float mTimer = 0.5f;  // Seconds left.
    Handle<ParticleSystem> mParticles;
};

// Anything that goes a while after its first frame.
class DestroyObject : public Component {
public:
    static void Describe(TypeInfo<DestroyObject>& type);

    void OnFrame() override;

private:
    float detlataime = 3;  // Seconds.
};

// A boulder, which goes once it has had time to roll down its slope.
class RollBall : public Component {
public:
    void OnStart() override;
};

}  // namespace tide
