#pragma once

#include <array>
#include <string>

#include "core/data/tables.h"
#include "core/singleton.h"

namespace tide {

class FallBouncingAnimation;
class ScaleBouncingAnimation;
class Sprite;

// The signs and signals round a stage's play. An area uses only the immediate start; the rest belongs to the race,
// and runs when a scene calls it by name.
class GameProductionManager : public Singleton<GameProductionManager> {
public:
    struct StageClearAnim {
        static void Describe(TypeInfo<StageClearAnim>& type);
        Handle<FallBouncingAnimation> StageClearSlide;
        Handle<ScaleBouncingAnimation> StageClearScale;
        Handle<Sprite> StageClearAlpha;
    };
    struct GetFlagAnim {
        static void Describe(TypeInfo<GetFlagAnim>& type);
        Handle<FallBouncingAnimation> GetFlagSlide;
        Handle<Sprite> GetFlagAlpha;
    };

    // game_production_manager.cpp: the start of play.
    static void Describe(TypeInfo<GameProductionManager>& type);
    void OnStart() override;
    void EndTitleAnimation();
    void BeginReadyAnimation();
    void BeginStartAnimation();
    void CompleteFadeIn() {}

    bool ReadyTimeFlg() const { return mReadyTimeFlg; }
    bool FlyingFlg() const { return mFlyingFlg; }
    bool ReadyAnimStart() const { return mReadyAnimStart; }
    bool TutorialFlg = false;

    // race/production_start.cpp: a round's title, its counted start, and a false start.
    void BeginGameStartAnimation();
    void LoadMissionData();
    Routine AnimationFadeIn(Handle<Sprite> obj, float time, std::string next);
    Routine BeginTitleAnimationWait();
    void BeginTitleAnimation();
    void BeginTitleStageNumAnimation() { StartRoutine("BeginTitleStageNumAnimationWait"); }
    Routine BeginTitleStageNumAnimationWait();
    void BeginReadyAnimationFirst();
    void BeginReadyAnimation2();
    Routine EndReadyWaitTimeFirst();
    void BeginStartAnimationFirst();
    Routine EndReadyWaitTime();
    void EndStartAnimation() { StartRoutine("EndStartDrawWait"); }
    Routine EndStartDrawWait();
    void FlyingStart();

    // race/production_end.cpp: a caught flag, a cleared stage, a failed or lost round.
    void GetFlagStart() {}
    void GetFlagAlphaStart() {}
    Routine GetFlagAlphaAnim();
    Routine GetFlagAlphaAnim_Sea();
    void GetFlagAnimEnd();
    void StageClearStart();
    void StageClearScaleStart();
    void StageClearAlphaStart() { StartRoutine("StageClearAlphaAnim"); }
    Routine StageClearAlphaAnim();
    Routine ResultDrawWait();
    void StageFailedStart();
    void StageLoseStart() {}
    void StartLoseAnim();
    Routine RewardRetryWait();
    void StartRetry();
    void RetrySuccess();
    Routine StageLoseAnimWait();
    void LoseCompleteFadeOut();
    void PointMatchWindowDraw();

private:
    static constexpr float kFinishSeconds = 2;

    void RaiseReadyFlags();
    void HideReadySignals();
    // Fades the sprite in and out again, and then calls the method named `next`.
    Routine Flash(Handle<Sprite> sprite, std::string next);

    Handle<Sprite> TitleBarAnimation, TitleBarAnimation_Sea;
    std::array<Handle<SceneObject>, 4> TitleStrAnimation;  // The length, its unit, the points and the rule.
    std::array<Handle<Sprite>, 2> TitleStageNumAnimation;  // "Round", and its number.
    Handle<Sprite> ReadyAnimation;
    std::array<Handle<Sprite>, 3> ReadySubAnimation;
    Handle<ScaleBouncingAnimation> StartAnimation;
    Handle<Sprite> FlyingStartSprite;
    StageClearAnim StageClearAnimtion;
    Handle<FallBouncingAnimation> StageFailedSprite, StageLoseSprite;
    GetFlagAnim GetFlagAnimtion, GetFlagAnimtion_Sea;
    Handle<SceneObject> m_RetryUI;
    Handle<Sprite> m_RetrySprite;

    bool mReadyTimeFlg = false;  // The ready signal is up: a dash now is a false start.
    bool mFlyingFlg = false;     // A false start is showing.
    bool mReadyAnimStart = false;
    float finishTime = kFinishSeconds;  // Between a lost round and its result.
    MissionExcelData mData;
};

}  // namespace tide
