#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"

namespace tide {

// The cover between scenes. Fades run in unscaled time, and end by sending the method to the target, if both are
// given. A fade that starts during another takes over from it, at the alpha that it had reached.
class Fade : public Singleton<Fade> {
public:
    static void Describe(TypeInfo<Fade>& type);
    void OnCreate() override { KeepFirstInstance(); }

    float DefaultFadeTime() const { return defaultFadeTime; }

    void FadeOut() { FadeOut(defaultFadeTime); }
    void FadeOut(float time, Handle<SceneObject> callbackTarget = {}, std::string_view callbackMethodName = {},
                 bool flag = false);
    void FadeOutInterstitial(float time, Handle<SceneObject> callbackTarget, std::string_view callbackMethodName);
    void FadeOutLose(float time, Handle<SceneObject> callbackTarget, std::string_view callbackMethodName);

    // Ends any pause. `seName` is a sound to play as it starts.
    void FadeIn() { FadeIn(defaultFadeTime); }
    void FadeIn(float time, Handle<SceneObject> callbackTarget = {}, std::string_view callbackMethodName = {},
                std::string_view seName = {});

    bool IsFading() const { return mIsFading; }
    // From the start of a fade-out to the end of the next fade-in.
    bool IsCovering() const { return filter->IsActiveSelf(); }

private:
    Routine FadeInStart();
    void StartTween(float from, float to, float time, std::string_view onComplete);
    void UpdateFade(float alpha);
    void CompleteFadeOut();
    void CompleteFadeIn();
    bool SendCallback();

    float defaultFadeTime = 1;
    Handle<SceneObject> filter;

    Handle<SceneObject> mCallbackTarget;
    std::string mCallbackMethodName;
    std::string mCallbackSeName;
    float mFadeInTime = 0;
    float mAlpha = 1;
    bool mIsFading = false;
    bool interstitialFlag = false;
};

}  // namespace tide
