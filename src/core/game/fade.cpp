/*
 * Covers and uncovers the screen by tweening the alpha of a filter object, then tells a waiting
 * object by sending it a named method. FadeOut and FadeIn store the callback and end in
 * StartTween, whose tween calls UpdateFade as it runs and one of the Complete methods when it
 * ends. There is a single set of callback fields, so a fade that starts during another also
 * replaces its callback.
 */
#include "core/game/fade.h"

#include "core/game/game.h"
#include "core/links.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/tween.h"
#include "engine/gui/sprite.h"

namespace tide {

void Fade::Describe(TypeInfo<Fade>& type) {
    type.Field("defaultFadeTime", &Fade::defaultFadeTime).Field("filter", &Fade::filter);
    // The tweens call these methods by name, so the names must match the strings that StartTween
    // and its callers pass.
    type.Method("UpdateFade", &Fade::UpdateFade)
        .Method("CompleteFadeOut", &Fade::CompleteFadeOut)
        .Method("CompleteFadeIn", &Fade::CompleteFadeIn);
}

void Fade::FadeOut(float time, Handle<SceneObject> callbackTarget, std::string_view callbackMethodName, bool /*flag*/) {
    mCallbackTarget = callbackTarget;
    mCallbackMethodName = callbackMethodName;
    StartTween(0, 1, time, "CompleteFadeOut");
    if (auto* adverts = GetWorld().FindByType<AdvertFacadeLink>()) adverts->AdMobBannerShowNomal(false);
    // Shown only after StartTween has set the starting alpha, so the filter can't appear with the
    // alpha of an earlier fade.
    filter->Show();
}

void Fade::FadeOutInterstitial(float time, Handle<SceneObject> callbackTarget, std::string_view callbackMethodName) {
    interstitialFlag = true;
    FadeOut(time, callbackTarget, callbackMethodName);
}

void Fade::FadeOutLose(float time, Handle<SceneObject> callbackTarget, std::string_view callbackMethodName) {
    FadeOut(time, callbackTarget, callbackMethodName);
}

void Fade::FadeIn(float time, Handle<SceneObject> callbackTarget, std::string_view callbackMethodName,
                  std::string_view seName) {
    // Kept in members as strings of their own, because the routine and the tween need them after
    // the caller's text may be gone.
    mCallbackTarget = callbackTarget;
    mCallbackMethodName = callbackMethodName;
    mCallbackSeName = seName;
    mFadeInTime = time;
    StartRoutine("FadeInStart", FadeInStart());
}

Routine Fade::FadeInStart() {
    const auto* adverts = GetWorld().FindByType<AdvertFacadeLink>();
    Log::Info("AdMobAll FadeInStart Start {}", adverts && adverts->IsShowingAdmobInterstitia() ? "True" : "False");
    if (!mCallbackSeName.empty()) SoundManager::Need().PlaySE(mCallbackSeName);
    Game::Need().SetIsPause(false);
    mCallbackSeName.clear();
    StartTween(1, 0, mFadeInTime, "CompleteFadeIn");
    co_return;
}

void Fade::StartTween(float from, float to, float time, std::string_view onComplete) {
    // If a fade-out has reached 0.4 when a fade-in begins, the new tween runs from 0.4 to 0, not
    // from 1.
    if (std::exchange(mIsFading, true)) from = mAlpha;  // A second tap on a button must not flash the screen.
    UpdateFade(from);
    GetSystem<Tweens>().ValueTo(
        Owner(), from, to,
        {.seconds = time, .unscaled = true, .onUpdate = "UpdateFade", .onComplete = std::string(onComplete)});
}

void Fade::UpdateFade(float alpha) {
    mAlpha = alpha;
    filter->Need<Sprite>().SetAlpha(alpha);
}

void Fade::CompleteFadeOut() {
    Log::Info("CompleteFadeOut");
    // Cleared before the callback goes out, since the receiver may start the next fade, whose mark
    // would otherwise be wiped.
    mIsFading = false;
    if (!SendCallback() || !std::exchange(interstitialFlag, false)) return;
    if (auto* adverts = GetWorld().FindByType<AdvertFacadeLink>()) adverts->AdmobInterstitialShow();
}

void Fade::CompleteFadeIn() {
    Log::Info("CompleteFadeIn");
    mIsFading = false;
    // Hidden before the callback, so that a fade-out started by the receiver can show the filter
    // again and keep it shown.
    filter->Hide();
    SendCallback();
}

bool Fade::SendCallback() {
    if (!mCallbackTarget || mCallbackMethodName.empty()) return false;
    mCallbackTarget->Send(std::string(mCallbackMethodName));  // A copy: the receiver may start the next fade.
    return true;
}

}  // namespace tide
