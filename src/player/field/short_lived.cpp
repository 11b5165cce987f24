/*
 * Components that destroy scene objects once something has run out: a clip, a particle system's
 * live particles or a count of seconds. Each acts on its own object, except destroyEffectParent,
 * which destroys the one above it. The particle system is looked up in OnCreate and tested in each
 * later frame.
 */
#include "player/field/short_lived.h"

#include "engine/animation/clip_player.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type_info.h"

namespace tide {
namespace {

constexpr float kBallSeconds = 7;

}  // namespace

void SimpleEffect::Describe(TypeInfo<SimpleEffect>& type) {
    type.Field("targetAnimation", &SimpleEffect::targetAnimation);
    type.Method("WaitAnimationEnd", &SimpleEffect::WaitAnimationEnd);
}

Routine SimpleEffect::WaitAnimationEnd() {
    // With no target from the start the object stays, but one lost during the wait ends the loop
    // and the object goes.
    if (!targetAnimation) co_return;
    while (targetAnimation && targetAnimation->IsPlaying()) co_await NextFrame();
    Owner().Destroy();
}

void destroyEffectParent::OnCreate() { mParticles = Owner().Get<ParticleSystem>(); }

void destroyEffectParent::OnLateFrame() {
    SceneObject* effect = Owner().Parent();
    if (effect && mParticles && mParticles->LiveCount() == 0) effect->Destroy();
}

void DestroyEffectTimer::Describe(TypeInfo<DestroyEffectTimer>& type) {
    type.Field("mTimer", &DestroyEffectTimer::mTimer);
}

void DestroyEffectTimer::OnCreate() { mParticles = Owner().Get<ParticleSystem>(); }

void DestroyEffectTimer::OnFrame() {
    // Tested before this frame's time comes off: 0.5 with frames of 0.25 goes on the third.
    if (mParticles && mTimer <= 0) Owner().Destroy();
    mTimer -= FrameTime();
}

void DestroyObject::Describe(TypeInfo<DestroyObject>& type) { type.Field("detlataime", &DestroyObject::detlataime); }

void DestroyObject::OnFrame() { Owner().Destroy(detlataime); }  // The earliest request wins.

void RollBall::OnStart() { Owner().Destroy(kBallSeconds); }

}  // namespace tide
