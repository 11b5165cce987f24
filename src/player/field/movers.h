#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

// Things that move along a line.
namespace tide {

// Once set off, it creeps down one of the world's axes to below `position`, and then back up to its rest level.
class AxisMover : public Component {
public:
    void OnFrame() override;

protected:
    // Without a rest level it stays where it arrives.
    AxisMover(Vec3 axis, float speed, float position, std::optional<float> restLevel)
        : speed(speed), position(position), mAxis(axis), mRestLevel(restLevel) {}

    // In any state, from where it is.
    void SetOff() { mState = State::Going; }

    float speed;  // Tenths of a metre a second.
    float position;

private:
    enum class State { Resting, Going, Back };

    // Gives the coordinate that it has reached.
    float Creep(float direction);

    Vec3 mAxis;
    std::optional<float> mRestLevel;
    State mState = State::Resting;
};

// Sinks when anything enters its trigger, and floats up to the sea's surface again.
class Driftwood : public AxisMover {
public:
    Driftwood() : AxisMover(kUp, 2.5f, -1.5f, 0) {}
    static void Describe(TypeInfo<Driftwood>& type);

    void StartSinking() { SetOff(); }
    void OnTriggerEnter(SceneObject&) override { StartSinking(); }
};

// A platform that gives way under the character, for good.
class PushDownGimic : public AxisMover {
public:
    PushDownGimic() : AxisMover(kUp, 3, -0.1f, std::nullopt) {}
    static void Describe(TypeInfo<PushDownGimic>& type);

    void StartSinking() { SetOff(); }
    void OnContactBegin(const Contact& contact) override;
};

// Slides away and back when it is told to. No contact sets it off.
class Slider : public AxisMover {
public:
    static void Describe(TypeInfo<Slider>& type);

    void StartMoving() { SetOff(); }

protected:
    explicit Slider(Vec3 axis) : AxisMover(axis, 2.5f, 1, 1) {}

private:
    void OnColliderEnter() { StartMoving(); }
};

class TransformX : public Slider {
public:
    TransformX() : Slider(kRight) {}
    static void Describe(TypeInfo<TransformX>& type);
};

class TransformZ : public Slider {
public:
    TransformZ() : Slider(kForward) {}
    static void Describe(TypeInfo<TransformZ>& type);
};

// Moves by `moveTo` in each second.
class MoveObj : public Component {
public:
    static void Describe(TypeInfo<MoveObj>& type);

    void StartMove();
    void StopMove();
    void PauseMove();
    void ResumeMove();

    void OnStart() override { StartMove(); }

private:
    Vec3 moveTo{};  // An offset. An axis with 0 is left to others.
    LoopKind loopType = LoopKind::Loop;
    Ease easeType = Ease::Linear;
};

}  // namespace tide
