/*
 * Moves objects along lines in two ways. AxisMover steps its object each frame through a small
 * state machine that SetOff starts, and the driftwood, platform and sliders differ only in axis,
 * numbers and trigger. MoveObj instead leaves the motion to the tween system and keeps no state of
 * its own.
 */
#include "player/field/movers.h"

#include "engine/scene/type_info.h"
#include "engine/scene/world.h"
#include "player/field/hit_chara.h"

namespace tide {
namespace {

constexpr float kMetresPerSpeedUnit = 0.1f;
constexpr float kPassSeconds = 1;

}  // namespace

void AxisMover::OnFrame() {
    if (mState == State::Going) {
        // Driftwood makes 2.5 * 0.1 = 0.25 a second, so from 0 it takes about 6 seconds to get
        // below -1.5, and as long to return. Without a rest level it enters Back and no branch
        // moves it again.
        if (Creep(-1) < position) mState = State::Back;
    } else if (mState == State::Back && mRestLevel) {
        if (Creep(1) >= *mRestLevel) mState = State::Resting;
    }
}

float AxisMover::Creep(float direction) {
    // Arrival is tested after the step and the position is not clamped, so it may overshoot by up
    // to one frame's travel.
    const Vec3 reached = Owner().Position() + mAxis * (direction * kMetresPerSpeedUnit * speed * FrameTime());
    Owner().SetPosition(reached);
    // The dot product gives the world coordinate only because the axis has length 1.
    return glm::dot(reached, mAxis);
}

void Driftwood::Describe(TypeInfo<Driftwood>& type) {
    // The registered name differs from the member's. The protected members have to be named
    // through the derived class here, as C++ refuses &AxisMover::speed in this place.
    type.Field("sinkSpeed", &Driftwood::speed).Field("position", &Driftwood::position);
    type.Method("StartSinking", &Driftwood::StartSinking);
}

void PushDownGimic::Describe(TypeInfo<PushDownGimic>& type) {
    type.Field("sinkSpeed", &PushDownGimic::speed).Field("position", &PushDownGimic::position);
    type.Method("StartSinking", &PushDownGimic::StartSinking);
}

void PushDownGimic::OnContactBegin(const Contact& contact) {
    if (IsHitChara(contact)) StartSinking();
}

void Slider::Describe(TypeInfo<Slider>& type) {
    type.Field("moveSpeed", &Slider::speed).Field("position", &Slider::position);
    type.Method("StartMoving", &Slider::StartMoving).Method("OnColliderEnter", &Slider::OnColliderEnter);
}

void TransformX::Describe(TypeInfo<TransformX>& type) { type.Inherit<Slider>(); }

void TransformZ::Describe(TypeInfo<TransformZ>& type) { type.Inherit<Slider>(); }

void MoveObj::Describe(TypeInfo<MoveObj>& type) {
    type.Field("moveTo", &MoveObj::moveTo).Field("loopType", &MoveObj::loopType).Field("easeType", &MoveObj::easeType);
    type.Method("StartMove", &MoveObj::StartMove).Method("StopMove", &MoveObj::StopMove);
    type.Method("PauseMove", &MoveObj::PauseMove).Method("ResumeMove", &MoveObj::ResumeMove);
}

void MoveObj::StartMove() {
    // Measured from where the object is now, so a call after it has moved sets a new goal.
    const Vec3 goal = Owner().Position() + moveTo;
    // With moveTo (0, 2, 0) at (5, 1, 3) the targets are none, 3, none, which leaves x and z
    // alone.
    const auto target = [&](int axis) { return moveTo[axis] != 0 ? std::optional(goal[axis]) : std::nullopt; };
    GetSystem<Tweens>().MoveTo(Owner(), {target(0), target(1), target(2)},
                               {.seconds = kPassSeconds, .ease = easeType, .loop = loopType});
}

void MoveObj::StopMove() { GetSystem<Tweens>().Stop(Owner()); }

void MoveObj::PauseMove() { GetSystem<Tweens>().Pause(Owner()); }

void MoveObj::ResumeMove() { GetSystem<Tweens>().Resume(Owner()); }

}  // namespace tide
