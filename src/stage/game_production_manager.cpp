/*
 * Plays the signs around a round's start and moves the stage into play. After the opening demo,
 * the camera calls BeginReadyAnimation if the tutorial has been played, and otherwise only
 * EndTitleAnimation. BeginReadyAnimation raises the ready flags and goes straight on to
 * BeginStartAnimation, which sets the stage's state to GameMain, starts the opponents and runs the
 * start animation. The two tables at the top list the methods that Describe registers by name.
 */
#include "stage/game_production_manager.h"

#include "core/game/game.h"
#include "core/widgets/bouncing_animations.h"
#include "engine/gui/sprite.h"
#include "engine/scene/type_info.h"
#include "stage/beach_game_base.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/race/npc_ai_manager.h"

namespace tide {
namespace {

using Productions = GameProductionManager;

// Plain methods that can be reached by name. Each string repeats its method's spelling, and the
// compiler does not check the two against each other, so a rename must be made on both sides. A
// new method without arguments that is to be called by name needs a row here.
constexpr std::pair<std::string_view, void (Productions::*)()> kActions[] = {
    {"CompleteFadeIn", &Productions::CompleteFadeIn},
    {"EndTitleAnimation", &Productions::EndTitleAnimation},
    {"BeginReadyAnimation", &Productions::BeginReadyAnimation},
    {"BeginStartAnimation", &Productions::BeginStartAnimation},
    {"BeginGameStartAnimation", &Productions::BeginGameStartAnimation},
    {"LoadMissionData", &Productions::LoadMissionData},
    {"BeginTitleAnimation", &Productions::BeginTitleAnimation},
    {"BeginTitleStageNumAnimation", &Productions::BeginTitleStageNumAnimation},
    {"BeginReadyAnimationFirst", &Productions::BeginReadyAnimationFirst},
    {"BeginReadyAnimation2", &Productions::BeginReadyAnimation2},
    {"BeginStartAnimationFirst", &Productions::BeginStartAnimationFirst},
    {"EndStartAnimation", &Productions::EndStartAnimation},
    {"FlyingStart", &Productions::FlyingStart},
    {"GetFlagStart", &Productions::GetFlagStart},
    {"GetFlagAlphaStart", &Productions::GetFlagAlphaStart},
    {"GetFlagAnimEnd", &Productions::GetFlagAnimEnd},
    {"StageClearStart", &Productions::StageClearStart},
    {"StageClearScaleStart", &Productions::StageClearScaleStart},
    {"StageClearAlphaStart", &Productions::StageClearAlphaStart},
    {"StageFailedStart", &Productions::StageFailedStart},
    {"StageLoseStart", &Productions::StageLoseStart},
    {"StartLoseAnim", &Productions::StartLoseAnim},
    {"StartRetry", &Productions::StartRetry},
    {"RetrySuccess", &Productions::RetrySuccess},
    {"LoseCompleteFadeOut", &Productions::LoseCompleteFadeOut},
    {"PointMatchWindowDraw", &Productions::PointMatchWindowDraw},
};

// These return a Routine rather than void, so their pointers have another type and cannot share
// the table above.
constexpr std::pair<std::string_view, Routine (Productions::*)()> kRoutines[] = {
    {"BeginTitleAnimationWait", &Productions::BeginTitleAnimationWait},
    {"BeginTitleStageNumAnimationWait", &Productions::BeginTitleStageNumAnimationWait},
    {"EndReadyWaitTimeFirst", &Productions::EndReadyWaitTimeFirst},
    {"EndReadyWaitTime", &Productions::EndReadyWaitTime},
    {"EndStartDrawWait", &Productions::EndStartDrawWait},
    {"GetFlagAlphaAnim", &Productions::GetFlagAlphaAnim},
    {"GetFlagAlphaAnim_Sea", &Productions::GetFlagAlphaAnim_Sea},
    {"StageClearAlphaAnim", &Productions::StageClearAlphaAnim},
    {"ResultDrawWait", &Productions::ResultDrawWait},
    {"RewardRetryWait", &Productions::RewardRetryWait},
    {"StageLoseAnimWait", &Productions::StageLoseAnimWait},
};

}  // namespace

void GameProductionManager::StageClearAnim::Describe(TypeInfo<StageClearAnim>& type) {
    type.Field("StageClearSlide", &StageClearAnim::StageClearSlide)
        .Field("StageClearScale", &StageClearAnim::StageClearScale)
        .Field("StageClearAlpha", &StageClearAnim::StageClearAlpha);
}

void GameProductionManager::GetFlagAnim::Describe(TypeInfo<GetFlagAnim>& type) {
    type.Field("GetFlagSlide", &GetFlagAnim::GetFlagSlide).Field("GetFlagAlpha", &GetFlagAnim::GetFlagAlpha);
}

// The field names repeat the members' spelling, "Animtion" included, so correcting one side alone
// would make them differ.
void GameProductionManager::Describe(TypeInfo<Productions>& type) {
    type.Field("TitleBarAnimation", &Productions::TitleBarAnimation)
        .Field("TitleBarAnimation_Sea", &Productions::TitleBarAnimation_Sea)
        .Field("TitleStrAnimation", &Productions::TitleStrAnimation)
        .Field("TitleStageNumAnimation", &Productions::TitleStageNumAnimation)
        .Field("ReadyAnimation", &Productions::ReadyAnimation)
        .Field("ReadySubAnimation", &Productions::ReadySubAnimation)
        .Field("StartAnimation", &Productions::StartAnimation)
        .Field("FlyingStartSprite", &Productions::FlyingStartSprite)
        .Field("StageClearAnimtion", &Productions::StageClearAnimtion)
        .Field("StageFailedSprite", &Productions::StageFailedSprite)
        .Field("StageLoseSprite", &Productions::StageLoseSprite)
        .Field("GetFlagAnimtion", &Productions::GetFlagAnimtion)
        .Field("GetFlagAnimtion_Sea", &Productions::GetFlagAnimtion_Sea)
        .Field("m_RetryUI", &Productions::m_RetryUI)
        .Field("m_RetrySprite", &Productions::m_RetrySprite);
    // Method is given the name and the pointer in both loops; only the pointer's type tells an
    // action from a routine.
    for (const auto& [name, action] : kActions) type.Method(name, action);
    for (const auto& [name, routine] : kRoutines) type.Method(name, routine);
}

void GameProductionManager::OnStart() {
    const Game& game = Game::Need();
    // All four conditions must hold: a StageNo of 1, a FlyingNum of 1 or a rewarded restart is
    // each enough to leave the flag alone. It is only raised here, not lowered.
    if (game.IsFirstDash() && game.StageNo == 0 && game.FlyingNum == 0 && !game.IsRewardRestart) TutorialFlg = true;
}

// Only clears the title away. It starts nothing, so on a first play the stage stays in the Standby
// state that BeachGameBase set.
void GameProductionManager::EndTitleAnimation() {
    TitleBarAnimation->Owner().Hide();
    for (const auto& text : TitleStrAnimation) text->Hide();
    for (const auto& sprite : TitleStageNumAnimation) sprite->Owner().Hide();
}

// Ready and go in one call: the player can move while the screen is still fading in.
void GameProductionManager::BeginReadyAnimation() {
    // Must come before BeginStartAnimation, which lowers mReadyTimeFlg again. After both,
    // mReadyTimeFlg is false while mReadyAnimStart stays true; in the other order the ready time
    // would still count as running.
    RaiseReadyFlags();
    // This already calls NPCStart and starts the animation once. The lines below do both again, so
    // this way in makes two calls of each, where BeginStartAnimation by itself makes one.
    BeginStartAnimation();
    NPCAIManager::Need().NPCStart();  // Of two start delays the shorter counts, so opponents are keener off this start.
    StartAnimation->StartAnimation();
    for (const auto& signal : ReadySubAnimation) signal->Owner().Hide();
    // Comes last, when the state is already GameMain and the ready signals are hidden.
    BeachGameGUIManager::Need().StartDash();
}

void GameProductionManager::BeginStartAnimation() {
    mReadyTimeFlg = false;
    // Replaces Standby, so whatever asks NowGameState from here on finds the round in play,
    // including the calls below.
    BeachGameBase::Need().SetNowGameState(BeachGameBase::GameState::GameMain);
    BeachGameGUIManager::Need().SetMainGUISpriteActive("StartSprite", true);
    NPCAIManager::Need().NPCStart();
    StartAnimation->StartAnimation();
}

// Opens the ready time with a clean slate: a false start noted earlier in mFlyingFlg is dropped.
void GameProductionManager::RaiseReadyFlags() {
    mReadyTimeFlg = mReadyAnimStart = true;
    mFlyingFlg = false;
}

}  // namespace tide
