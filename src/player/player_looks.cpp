/*
 * Dresses the character and keeps its face, animator speed, splashes and footstep sounds in line
 * with what it does. SetUpLooks picks the face's material slot, which LoadTextures and ChangeFace
 * then rely on. Sounds are driven by curves in the animations: SoundAtPeak reads a curve, and the
 * swim and step updates start splashes from its answer. They share mSoundStepPlayFlg and
 * mSoundPlayOffTimer, so both carry over between wading and swimming.
 */
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/device/device.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "player/player2.h"

namespace tide {
namespace {

constexpr float kDesignAspect = 1.7777778f;
constexpr float kSoundPeak = 0.85f;
constexpr float kSplashingDepth = -0.05f;
constexpr float kStepSplashTime = 0.5f;

constexpr std::string_view kPushHands[] = {
    "koshi1/hara1/kyobu1/sakotsu_L_/jyouwan_L_/hiji_L_/tekubi_L_/hand_null_L",
    "koshi1/hara1/kyobu1/sakotsu_R_/jyouwan_R_/hiji_R_/tekubi_R_/hand_null_R",
};

int FaceMaterialOf(CharaType type) {
    using enum CharaType;
    // The face sits in slot 0 for these four and in slot 1 for the rest; LoadTextures gives the
    // other slot, 1 minus this, the body texture.
    return type == Chara06 || type == Chara07 || type == Chara14 || type == Chara15 ? 0 : 1;
}

}  // namespace

void Player2::SetUpLooks() {
    PlayOnly(Splash::None);
    modelObj->SetLocalScale(charaScale);
    mFaceMaterialIndex = FaceMaterialOf(useCharaType);
    // This is the texture that ChangeFace goes back to for a face outside its expressive range.
    mDefaultFaceTexture = faceRenderer->GetMaterial(mFaceMaterialIndex).texture;
    ChangeHandType();
}

std::shared_ptr<const Texture> Player2::FindTexture(std::string_view suffix) const {
    // For character 7 and "_body00" this gives Texture/Character/pc07/pc07_body00.
    const std::string path = fmt::format("Texture/Character/pc{0:02}/pc{0:02}{1}", int(useCharaType), suffix);
    return GetSystem<RenderSystem>().FindTexture(path);
}

void Player2::LoadTextures() {
    const TexturePtr body = FindTexture("_body00");
    for (const std::string_view part : {"hair", "hand_00", "hand_01"}) {
        At(mStringPCNum).At(part).Need<Renderer>().GetMaterial().texture = body;
    }
    faceRenderer->GetMaterial(1 - mFaceMaterialIndex).texture = body;
    faceRenderer->GetMaterial(mFaceMaterialIndex).texture = FindTexture("_face00");
}

void Player2::ChangeFace(FaceType face) {
    const bool expressive = face > FaceType::Default && face <= FaceType::Bad;
    faceRenderer->GetMaterial(mFaceMaterialIndex).texture =
        expressive ? FindTexture(fmt::format("_face{:02}", int(face))) : mDefaultFaceTexture;
}

void Player2::ChangeHandType(HandType) {
    modelObj->At("hand_01").Hide();
    modelObj->At("hand_00").Show();
}

void Player2::ShowPushHands(bool shown) {
    for (const std::string_view path : kPushHands) {
        // A model without this bone path is passed over.
        if (SceneObject* hand = modelObj->Find(path)) hand->SetActive(shown);
    }
}

void Player2::FitMenuCamera() {
    const Vec2 screen = GetSystem<Device>().ScreenSize();
    SceneObject& camera = At("PlayerMenuCamera");
    // A 4:3 screen gives 1.333 / 1.778, so x shrinks to 0.75 of its value. The result is written
    // back over the position it came from, so a second call would scale it again.
    camera.SetLocalPosition(camera.LocalPosition() * Vec3(screen.x / screen.y / kDesignAspect, 1, 1));
}

void Player2::SetMotion(std::string_view play) { mAnimator->Play(play); }

void Player2::SetAnimatorSpeed(float speed) {
    // Additions start from the clamped value: 0.9 plus 0.3 stops at 1, and taking 0.3 off again
    // gives 0.7.
    mAnimatorSpeed = Clamp01(speed);
    mAnimator->SetSpeed(mAnimatorSpeed);
}

void Player2::AddAnimtorSpeed(float add) { SetAnimatorSpeed(mAnimatorSpeed + add); }

void Player2::LogAnim(std::string_view parameter) const {
    if (IsPlayer()) Log::Debug("anim:{}", parameter);
}

void Player2::PlayOnly(Splash splash) {
    // Treading water shows on this object.
    if (SceneObject* flare = splash == Splash::Treading ? Find("Particle_ef_Flare000") : nullptr) flare->Show();
    int index = 0;
    // The place in this list is the Splash value, so the list and the enum have to keep the same
    // order.
    for (const Handle<ParticleSystem>& particles : {m_particle0, m_particle1, m_particle2, m_particle3}) {
        if (Splash(index++) == splash) {
            particles->Play();
        } else {
            particles->Stop();
        }
    }
}

// True while the curve is at a peak. The sound plays once for each.
bool Player2::SoundAtPeak(std::string_view curve, std::string_view high, std::string_view low, bool& played) {
    const float level = mAnimator->GetFloat(curve);
    const bool atPeak = std::abs(level) >= kSoundPeak;
    if (atPeak && !played) SoundManager::Need().PlaySE(level > 0 ? high : low, mSoundVolume);
    // Leaving the peak rearms the sound. Levels of 0.9, 0.95, 0.3 and -0.9 play high, nothing,
    // nothing and low.
    played = atPeak;
    return atPeak;
}

void Player2::UpdateSwimSounds() {
    if (SoundAtPeak("animSwimSE", "SE_Swim", "SE_Swim", mSoundStepPlayFlg)) PlayOnly(Splash::Strokes);
    mSoundPlayOffTimer += FrameTime();
    // The timer is not restarted here, so this ends a splash left over from wading.
    if (mSoundPlayOffTimer > kStepSplashTime) m_particle3->Stop();
}

void Player2::UpdateStepSounds() {
    if (Height() >= kSplashingDepth) {
        if (SoundAtPeak("animStepSE", "SE_Run_1", "SE_Run_2", mSoundStepPlayFlg)) PlayOnly(Splash::None);
        SoundAtPeak("animJumpSE", "SE_Jump_1", "SE_Jump_2", mSoundJumpPlayFlg);
    } else if (SoundAtPeak("animStepSE", "SE_Swim", "SE_Swim", mSoundStepPlayFlg)) {
        PlayOnly(Splash::Steps);
        // Zeroed for as long as the peak lasts, so the splash goes on for half a second after it.
        mSoundPlayOffTimer = 0;
    }
    mSoundPlayOffTimer += FrameTime();
    if (mSoundPlayOffTimer > kStepSplashTime) PlayOnly(Splash::None);
}

}  // namespace tide
