/*
 * Runs the signs, records and choices that follow a won or lost race. On a win, StageClearStart
 * records the clear and drops in the sign, which the later StageClear steps enlarge and flash. On
 * a loss, StartLoseAnim either offers a retry or goes on to the end that the course rule asks for.
 * Many steps hand over to the next by its name in a string, so renaming a method means changing
 * those strings too.
 */
#include "core/game/fade.h"
#include "core/game/game.h"
#include "core/screen/sprite_localization.h"
#include "core/sound/sound_manager.h"
#include "core/widgets/bouncing_animations.h"
#include "engine/gui/sprite.h"
#include "player/character_model_manager.h"
#include "services/adverts/admob_reward_manager.h"
#include "stage/beach_game_base.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/game_production_manager.h"
#include "stage/race/signs.h"

namespace tide {
namespace {

using Rule = Mission::CourseRule;

constexpr Mission::CupType kCup = Mission::CupType::Standard;
constexpr float kFlashRate = 2;  // Alpha a second.
constexpr float kClearSignSeconds = 2;
constexpr float kLoseFadeSeconds = 0.5f;
constexpr int kLeastGrowth = 2, kMostGrowth = 4;

// Opens the first locked stage, whichever was just cleared: with stages 0 to 3 open, clearing
// stage 1 opens stage 4. If none is locked, OpenStageFlg stays as RecordClear left it, false.
void UnlockNextStage(Game& game) {
    for (int stage = 0; stage < game.GetStageNum(kCup); ++stage) {
        if (game.GetStageUnlockFlg(kCup, stage)) continue;
        game.SetStageUnlockFlg(kCup, stage);
        game.OpenStageFlg = true;
        game.OpenStageNum = stage;
        return;
    }
}

void RecordClear(Game& game, Random& random) {
    game.SelectCupType = kCup;
    // The stage number indexes the star table, so it is checked first. Only a better result is
    // kept: one star after three leaves three.
    if (game.StageNo >= 0 && game.StageNo < game.GetStageNum(kCup)) {
        int& bestStars = game.StageInfoDataStandard()[game.StageNo].IsClearFlagNum;
        bestStars = std::max(bestStars, game.GetStarStandard());
    }
    Log::Info("StageClearStart");
    game.GameWinFlg = game.StageEndFlg = true;
    // Must be read before the flag is set on the next line, or no clear would count as the first
    // and no stage would open.
    const bool isFirstClear = !game.GetStageClearFlg(kCup, game.StageNo);
    game.SetStageClearFlg(kCup, game.StageNo);
    // Cleared before UnlockNextStage, which may raise OpenStageFlg again.
    game.OpenCharaFlg = game.OpenStageFlg = false;
    for (int* growth : {&game.growUpSpeed, &game.growUpAcceleration, &game.growUpReflection}) {
        *growth = random.Int(kLeastGrowth, kMostGrowth + 1);
    }
    Log::Info("StageClearStart 1");
    if (isFirstClear) UnlockNextStage(game);
}

}  // namespace

// Fades the sprite in and out, then calls the method named by next. At 2 a second each way takes
// half a second, so the call comes after about one second. The sprite stays active afterwards, but
// at alpha 0.
Routine GameProductionManager::Flash(Handle<Sprite> sprite, std::string next) {
    sprite->Owner().Show();
    float alpha = 0;
    for (const float goal : {1.0f, 0.0f}) {
        for (;; co_await NextFrame()) {
            alpha = MoveTowards(alpha, goal, kFlashRate * FrameTime());
            sprite->SetAlpha(alpha);
            // The exact comparison relies on MoveTowards stopping at the goal and not passing it.
            if (alpha == goal) break;
        }
    }
    Call(next);
}

Routine GameProductionManager::GetFlagAlphaAnim() { return Flash(GetFlagAnimtion.GetFlagAlpha, "GetFlagAnimEnd"); }

Routine GameProductionManager::GetFlagAlphaAnim_Sea() {
    return Flash(GetFlagAnimtion_Sea.GetFlagAlpha, "GetFlagAnimEnd");
}

void GameProductionManager::GetFlagAnimEnd() { BeachGameBase::Need().SetResult(); }

void GameProductionManager::StageClearStart() {
    Game& game = Game::Need();
    // The clear is recorded before UpdateAchievement runs further down, so that the achievements
    // can count it.
    RecordClear(game, GetWorld().GetRandom());

    Log::Info("StageClearStart 3");
    BeachGameGUIManager::Need().SetMainGUIActive(false);
    // The signs exist twice, plain and for the sea; both sets are hidden, whichever was in use.
    for (const GetFlagAnim& sign : {GetFlagAnimtion, GetFlagAnimtion_Sea}) {
        sign.GetFlagSlide->Owner().Hide();
        sign.GetFlagAlpha->Owner().Hide();
    }
    CharacterModelManager& characters = CharacterModelManager::Need();
    for (int opponent = 1; opponent < characters.CharaNowNum(); ++opponent) characters.SetActive(opponent, false);

    Log::Info("StageClearStart 4");
    TitleBarAnimation->Owner().Show();
    TitleBarAnimation_Sea->Owner().Hide();
    Signs::DropIn(StageClearAnimtion.StageClearSlide->Owner());
    game.UpdateAchievement();
    SoundManager::Need().StopBGM(SoundManager::BGMType::Primary);
    Log::Info("StageClearStart End");
}

void GameProductionManager::StageClearScaleStart() {
    StageClearAnimtion.StageClearSlide->Owner().Hide();
    StageClearAnimtion.StageClearScale->Owner().Show();
    StageClearAnimtion.StageClearScale->StartAnimation();
}

Routine GameProductionManager::StageClearAlphaAnim() {
    return Flash(StageClearAnimtion.StageClearAlpha, "ResultDrawWait");
}

Routine GameProductionManager::ResultDrawWait() { co_await Seconds(kClearSignSeconds); }

void GameProductionManager::StageFailedStart() {
    BeachGameGUIManager::Need().SetMainGUIActive(false);
    TitleBarAnimation->Owner().Show();
    Signs::DropIn(StageFailedSprite->Owner());
    FlyingStartSprite->Owner().Hide();
    SoundManager::Need().StopBGM(SoundManager::BGMType::Primary);
    SoundManager::Need().PlaySE("JIN_FlagMiss");
}

void GameProductionManager::StartLoseAnim() {
    finishTime = kFinishSeconds;
    // A retry is offered only if this run is not itself a rewarded restart and an advert is
    // loaded. PointAdd waits for the other branch, so the round is not scored while a retry is
    // still open.
    if (!Game::Need().IsRewardRestart && AdmobRewardManager::Need().IsLode()) {
        StartRoutine("RewardRetryWait");
    } else {
        BeachGameBase::Need().PointAdd();
        StartRoutine("StageLoseAnimWait");
    }
}

Routine GameProductionManager::RewardRetryWait() {
    co_await Seconds(finishTime);
    GetWorld().SetTimeScale(0);
    m_RetrySprite->SetSprite(SpriteLocalization::WithSuffix("retry_title"));
    m_RetryUI->Show();
    // The wait is used up, so a StageLoseAnimWait started after this, without StartLoseAnim, does
    // not wait again.
    finishTime = 0;
}

void GameProductionManager::StartRetry() {
    m_RetryUI->Hide();
    BeachGameGUIManager::Need().Restart();
}

void GameProductionManager::RetrySuccess() {
    // StartRetry hides only the retry window, so the failure sign has to go here.
    StageFailedSprite->Owner().Hide();
    StartRetry();
}

Routine GameProductionManager::StageLoseAnimWait() {
    co_await Seconds(finishTime);
    // A tournament ends with the loss, and a point match only after its last round; before that,
    // the table of points is shown. Under another rule nothing follows from here.
    const Rule rule = Game::Need().SelectCourseRule;
    if (rule == Rule::Tournament) {
        Fade::Need().FadeOutLose(kLoseFadeSeconds, Owner(), "LoseCompleteFadeOut");
    } else if (rule == Rule::PointMatch && BeachGameBase::Need().IsLastRound()) {
        Fade::Need().FadeOut(kLoseFadeSeconds, Owner(), "LoseCompleteFadeOut");
    } else if (rule == Rule::PointMatch) {
        BeachGameGUIManager::Need().SetResultGUIActive(true);
    }
}

void GameProductionManager::LoseCompleteFadeOut() {
    Fade::Need().FadeIn(kLoseFadeSeconds, Owner(), "CompleteFadeIn", "JIN_Lose");
    CharacterModelManager::Need().GetCharaData(Player2::PLAYER_INDEX).StartResult(false);
    StageFailedSprite->Owner().Hide();
}

// SetResultGUIActive calls this just before it opens the table of points. The sliding flag signs
// go in both sets.
void GameProductionManager::PointMatchWindowDraw() {
    TitleBarAnimation->Owner().Hide();
    StageFailedSprite->Owner().Hide();
    GetFlagAnimtion.GetFlagSlide->Owner().Hide();
    GetFlagAnimtion_Sea.GetFlagSlide->Owner().Hide();
}

}  // namespace tide
