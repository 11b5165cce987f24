/*
 * Starts the one Game object that outlives scenes and carries a scene switch through in two steps.
 * BeginSwitch stores the target name and starts a fade, which is given CompleteFadeOut by name to
 * call at its end. Only that second step loads the scene, or has AbandonSwitch undo the switch if
 * the world has no such scene. Between the two, mBeforeSwitch holds the values to go back to.
 */
#include "core/game/game.h"

#include "core/game/fade.h"
#include "core/links.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/tween.h"

namespace tide {
namespace {

// A stage that has only just begun does not greet a returning player with the resume window.
constexpr int kResumeWindowFrames = 30;
// The one underwater scene that can be entered without a dive.
constexpr std::string_view kSubmergedScene = "Standard14";

}  // namespace

void Game::Describe(TypeInfo<Game>& type) {
    type.Field("debugLanguage", &Game::debugLanguage)
        .Field("saveData", &Game::saveData)
        .Field("IsNotVibration", &Game::IsNotVibration);
    type.Method("CompleteFadeOut", &Game::CompleteFadeOut);
}

void Game::OnCreate() {
    // A duplicate stops here, before it can reset, load or write anything.
    if (!KeepFirstInstance()) return;
    ItemAllReset();
    Load();
    // Comes after Load, so that the first stage is open whatever the loaded records say.
    SetStageUnlockFlg(Mission::CupType::Standard, 0);
    SoundManager::Need().SetBGMVolume(BGMVolume());
    SoundManager::Need().SetSEVolume(SEVolume());
    Save();
}

void Game::OnStart() {
    SetIsPause(false);
    IsTutorial = false;
}

void Game::OnApplicationPause(bool paused) {
    if (paused) saveData.Settle();  // A phone may end a program that is in the background.
    // At a count of 29 nothing is shown, at 30 the window is.
    if (paused || !ReturnAdshowFlg || ReturnAdshowCnt < kResumeWindowFrames) return;
    DisarmResume();
    if (auto* hud = GetWorld().FindByType<StageHudLink>()) hud->ShowResume();
}

void Game::DisarmResume() {
    ReturnAdshowFlg = false;
    ReturnAdshowCnt = 0;
}

void Game::SetIsPause(bool pause) {
    mIsPause = pause;
    GetWorld().SetTimeScale(pause ? 0 : 1);
}

void Game::LoadNextScene(std::string_view sceneName) {
    BeginSwitch(sceneName, false);
    // Comes after BeginSwitch, which must record the old DiveMode first. It compares NextSceneName
    // because sceneName may be a view of the string that was just replaced.
    if (NextSceneName == kSubmergedScene) DiveMode = diveModeState::UnderWater;
}

void Game::LoadNextSceneFlagAds(std::string_view sceneName, bool /*flag*/, bool interstitialFlag) {
    BeginSwitch(sceneName, interstitialFlag);
}

void Game::BeginSwitch(std::string_view sceneName, bool interstitialFlag) {
    // A second request during the fade keeps the first record: going from A to B and then to C, a
    // failure still goes back to A's values.
    if (!mBeforeSwitch) mBeforeSwitch = {NextSceneName, NextSceneNameOld, DiveMode, ReturnAdshowFlg, ReturnAdshowCnt};
    NextSceneNameOld = std::exchange(NextSceneName, std::string(sceneName));  // A restart passes NextSceneName itself.
    DisarmResume();

    Fade& fade = Fade::Need();
    if (interstitialFlag) {
        fade.FadeOutInterstitial(fade.DefaultFadeTime(), Owner(), "CompleteFadeOut");
    } else {
        fade.FadeOut(fade.DefaultFadeTime(), Owner(), "CompleteFadeOut");
    }
    for (AdvertLoaderLink* loader : GetWorld().FindAllByType<AdvertLoaderLink>()) loader->RetryFailedLoad();
}

void Game::CompleteFadeOut() {
    if (!GetWorld().HasScene(NextSceneName)) return AbandonSwitch();
    mBeforeSwitch.reset();
    SetIsPause(false);
    GetSystem<Tweens>().StopAll();
    // An exchange or browsing that is still open ends with the scene, so the next one starts from
    // the settled progress.
    RestoreSettledProgress();
    GetWorld().LoadScene(NextSceneName);
    Log::Info("LoadNextScene:{}", NextSceneName);
}

// Leaves mSettledProgress alone: the scene stays, and so does an exchange or browsing that is open
// in it.
void Game::AbandonSwitch() {
    Log::Error("There is no scene \"{}\" to load.", NextSceneName);
    // Emptying the record lets the next switch take its own.
    if (const std::optional<BeforeSwitch> before = std::exchange(mBeforeSwitch, {})) {
        NextSceneName = before->nextSceneName;
        NextSceneNameOld = before->nextSceneNameOld;
        DiveMode = before->diveMode;
        ReturnAdshowFlg = before->returnAdshowFlg;
        ReturnAdshowCnt = before->returnAdshowCnt;
    }
    // A fade-in ends the pause, but a window that stopped the game is still open.
    const bool wasPaused = mIsPause;
    const float timeScale = GetWorld().TimeScale();
    Fade::Need().FadeIn();
    mIsPause = wasPaused;
    GetWorld().SetTimeScale(timeScale);
}

}  // namespace tide
