/*
 * Reacts to a disturbance: a bump from the character plays a clip or turns an object, and a direct
 * call breaks the castle. The bumps are filtered by IsHitChara, so other objects have no effect.
 * Only the castle remembers that it was disturbed; the others react to each new contact.
 */
#include "player/field/props.h"

#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/type_info.h"
#include "player/field/hit_chara.h"

namespace tide {

void PushGimic::OnStart() { mClip = Owner().Get<ClipPlayer>(); }

void PushGimic::OnContactBegin(const Contact& contact) {
    if (mClip && IsHitChara(contact)) mClip->Play();
}

void RollGimic::Describe(TypeInfo<RollGimic>& type) {
    type.Field("rollSpeed", &RollGimic::rollSpeed).Field("rotation", &RollGimic::rotation);
    type.Method("StartRolling", &RollGimic::StartRolling).Method("StopRolling", &RollGimic::StopRolling);
}

void RollGimic::StartRolling() {
    // Multiplied on the right, so the turn is about the object's own z. The defaults give 90 * 2.5
    // = 225 degrees, and each bump adds to the last.
    Owner().SetLocalRotation(Owner().LocalRotation() * AroundAxis(rotation * rollSpeed, kForward));
}

void RollGimic::OnContactBegin(const Contact& contact) {
    if (IsHitChara(contact)) StartRolling();
}

void Castle::Describe(TypeInfo<Castle>& type) { type.Method("CastleBreak", &Castle::CastleBreak); }

void Castle::OnCreate() { mAnimator = Owner().GetInTree<Animator>(); }

bool Castle::CastleBreak() {
    // Tests and sets the flag in one go, so a second call leaves before the sound and the
    // animation. The castle counts as broken even without an animator.
    if (std::exchange(mBreakFlag, true)) return false;
    SoundManager::Need().PlaySE("SE_Castle");
    Log::Info("CastleBreak");
    if (mAnimator) {
        mAnimator->SetBool("IsCastleBreak", true);
        mAnimator->Play("Start");
    }
    return true;
}

void StageObjectCollision::Describe(TypeInfo<StageObjectCollision>& type) {
    type.Field("checkLength", &StageObjectCollision::checkLength);
}

}  // namespace tide
