/*
 * Leads a round from its title to the start signal. BeginGameStartAnimation loads the mission and
 * fades in the title bar, and the title texts drop in a beat later. The ready phase then lights
 * its signals one by one and ends in the start sign, or in FlyingStart if the player runs too
 * soon. mReadyTimeFlg and mFlyingFlg tell the delayed steps that their moment has passed.
 */
#include <fmt/core.h>

#include "core/game/game.h"
#include "core/screen/sprite_localization.h"
#include "core/sound/sound_manager.h"
#include "core/widgets/bouncing_animations.h"
#include "engine/gui/sprite.h"
#include "stage/beach_game_base.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/game_production_manager.h"
#include "stage/race/signs.h"

namespace tide {
namespace {

using Rule = Mission::CourseRule;

constexpr float kBeatSeconds = 1;  // The title and the ready signals move on at this pace.
constexpr float kStartSignSeconds = 0.5f;
constexpr float kEnglishRoundNumberX = 401;

// The enum's value is the index, so the order here must follow CourseLength.
constexpr std::string_view kLengthSprites[] = {"title_20m", "title_35m", "title_50m"};  // By CourseLength.

void DropInAs(SceneObject& text, std::string_view sprite) {
    text.Need<Sprite>().SetSprite(sprite);
    Signs::DropIn(text);
}

}  // namespace

void GameProductionManager::BeginGameStartAnimation() {
    TitleBarAnimation->Owner().Show();
    // The mission must be loaded before the titles drop in, because BeginTitleAnimation takes its
    // texts from mData.
    LoadMissionData();
    StartRoutine("AnimationFadeIn", AnimationFadeIn(TitleBarAnimation, kBeatSeconds, "BeginTitleAnimationWait"));
}

void GameProductionManager::LoadMissionData() {
    const Game& game = Game::Need();
    mData = MissionExcelData::Load(game.StageNo);
    Log::Info("Load Data/Mission/{}{:02}", EnumName(game.SelectCupType), game.StageNo);
}

Routine GameProductionManager::AnimationFadeIn(Handle<Sprite> obj, float time, std::string next) {
    for (float alpha = 0;; co_await NextFrame()) {
        // The cap makes alpha land on exactly 1, which the test below needs. With a time of 1 and
        // frames of 0.3 seconds, it goes 0.3, 0.6, 0.9, 1.
        alpha = std::min(alpha + FrameTime() / time, 1.0f);
        obj->SetAlpha(alpha);
        if (alpha == 1) break;
    }
    // An empty name ends the chain here, as for the stage number's sprites.
    if (!next.empty()) StartRoutine(next);
}

Routine GameProductionManager::BeginTitleAnimationWait() {
    co_await Seconds(kBeatSeconds);
    // If the start signal came during the wait, the title is skipped.
    if (!mReadyTimeFlg) BeginTitleAnimation();
}

void GameProductionManager::BeginTitleAnimation() {
    Log::Info("BeginTitleAnimation");
    const Game& game = Game::Need();
    const auto& [length, unit, points, rule] = TitleStrAnimation;
    // A flag hunt shows neither length nor unit. The points text appears only in a point match.
    if (game.SelectCupType != Mission::CupType::FlagHunt) {
        DropInAs(*length, kLengthSprites[int(mData.courseLength)]);
        DropInAs(*unit, SpriteLocalization::IsJapanese() ? "title_0m" : "title_0m_usa");
    }
    if (game.SelectCourseRule == Rule::PointMatch) DropInAs(*points, fmt::format("title_{}", mData.pointRule));
    DropInAs(*rule, Signs::PlainOrEnglish(mData.courseRule == Rule::Tournament ? "title_tm" : "title_3p"));
}

Routine GameProductionManager::BeginTitleStageNumAnimationWait() {
    co_await Seconds(kBeatSeconds);
    if (!mReadyTimeFlg) {
        for (const auto& sprite : TitleStageNumAnimation) {
            sprite->Owner().Show();
            StartRoutine("AnimationFadeIn", AnimationFadeIn(sprite, kBeatSeconds, ""));
        }
    }

    const auto& [word, number] = TitleStageNumAnimation;
    // Outside tournaments the last round is the play-off, which has a word of its own and no
    // number.
    const bool isPlayOff = Game::Need().SelectCourseRule != Rule::Tournament && BeachGameBase::Need().IsLastRound();
    // The fades started above change only alpha, so the pictures can still be chosen here. They
    // are set even when the fades were skipped.
    word->SetSprite(Signs::PlainOrEnglish(isPlayOff ? "title_playoff" : "title_round"));
    if (isPlayOff) {
        number->Owner().Hide();
    } else {
        number->SetSprite(Signs::RoundNumber());
        Signs::MakeRoomForEnglish(number->Owner(), kEnglishRoundNumberX);
    }
}

void GameProductionManager::BeginReadyAnimationFirst() {
    EndTitleAnimation();
    BeachGameGUIManager::Need().OpenTutorialWindow();
    ReadyAnimation->Owner().Hide();
    RaiseReadyFlags();
}

void GameProductionManager::BeginReadyAnimation2() {
    ReadyAnimation->Owner().Show();
    StartRoutine("EndReadyWaitTimeFirst");
    RaiseReadyFlags();
}

Routine GameProductionManager::EndReadyWaitTimeFirst() {
    // One signal lights each second: the first after one second, the second after two.
    // GameStartWait then adds its own delay before the start sign.
    for (const auto& signal : ReadySubAnimation) {
        co_await Seconds(kBeatSeconds);
        signal->Owner().Show();
    }
    co_await Seconds(BeachGameBase::Need().GameStartWait());
    BeginStartAnimationFirst();
    HideReadySignals();
}

void GameProductionManager::BeginStartAnimationFirst() {
    mReadyAnimStart = false;
    mReadyTimeFlg = true;
    BeachGameGUIManager::Need().At("Production/ReadyAnim/Start").Show();
    SoundManager::Need().PlaySE("SE_Start");
}

Routine GameProductionManager::EndReadyWaitTime() {
    co_await Seconds(kBeatSeconds);
    // A false start during the beat must keep the start sign from appearing.
    if (mFlyingFlg) co_return;
    BeginStartAnimation();
    HideReadySignals();
}

Routine GameProductionManager::EndStartDrawWait() {
    co_await Seconds(kStartSignSeconds);
    StartAnimation->Owner().Hide();
}

void GameProductionManager::FlyingStart() {
    mFlyingFlg = true;
    FlyingStartSprite->SetSprite(SpriteLocalization::WithSuffix("falsestart"));
    FlyingStartSprite->Owner().Show();
    // The pending start is called off, so that the start sign does not follow the false start.
    StopRoutine("EndReadyWaitTime");
    HideReadySignals();
    SoundManager::Need().PlaySE("SE_Frying");
}

// Clears the ready signs however the phase ends, by a start or by a false start.
void GameProductionManager::HideReadySignals() {
    ReadyAnimation->Owner().Hide();
    for (const auto& signal : ReadySubAnimation) signal->Owner().Hide();
}

}  // namespace tide
