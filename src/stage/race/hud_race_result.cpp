/*
 * Shows the outcome of a round: a single button in a tournament, a table of points in a point
 * match. For the table, SetResultGUIActive calls PointMatchWindowOpen, which fills the rows with
 * the earlier points and starts ResultNextWait to add the new one. The point counts come from Game
 * and must already include this round when the window opens.
 */
#include <fmt/core.h>

#include "core/game/fade.h"
#include "core/game/game.h"
#include "core/sound/sound_manager.h"
#include "engine/gui/sprite.h"
#include "player/character_model_manager.h"
#include "stage/beach_game_base.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/game_production_manager.h"
#include "stage/race/signs.h"

namespace tide {
namespace {

constexpr float kFlagSpacing = 56;
constexpr float kEnglishRoundNumberX = 314;
constexpr float kNewFlagSeconds = 1.5f, kNextButtonSeconds = 1;
constexpr float kLoseFadeSeconds = 0.5f;

void SetSprite(SceneObject& parent, std::string_view child, std::string_view sprite) {
    parent.At(child).Need<Sprite>().SetSprite(sprite);
}

int PointsOf(int index) {
    const std::vector<int>& points = Game::Need().TournamentCharaPoint;
    // A character beyond the end of the list has no points yet.
    return index < std::ssize(points) ? points[index] : 0;
}

// The row's own flag stands for the first point, and copies of it for the others.
void ShowPoint(SceneObject& row, int place) {
    SceneObject& first = row.At("Flag");
    // Places count from 0, so place 2 is a copy 112 units to the right of the first flag. A
    // negative place falls back on the row's own flag.
    if (place <= 0) {
        first.Show();
        return;
    }
    const Vec3 position = first.LocalPosition() + kRight * (kFlagSpacing * float(place));
    row.GetWorld().Copy(first, {&row, position, kNoRotation}).Show();
}

// This round's point is left out: ResultNextWait adds it with a fanfare.
void FillPointRow(SceneObject& row, int index, const Player2& character) {
    const int type = int(character.UseCharaType());
    row.Need<Sprite>().SetSprite(fmt::format("cosel_pc_{:02}", type));
    SetSprite(row, "Name", Signs::PlainOrEnglish(fmt::format("cosel_name_{}_{:02}", index == 0 ? "pc" : "npc", type)));
    row.At("GetFlag").Hide();
    // With 3 points and a catch this round, places 0 and 1 are drawn here and ResultNextWait adds
    // place 2. A result of -1 draws nothing.
    const int earlierPoints = PointsOf(index) - (character.FlagCatchSuccess() ? 1 : 0);
    for (int place = 0; place < earlierPoints; ++place) ShowPoint(row, place);
}

}  // namespace

void BeachGameGUIManager::SetResultGUIActive(bool active) {
    resultGUI->SetActive(active);
    if (!active) return;

    const Game& game = Game::Need();
    // The first false start is forgiven, the second is not.
    const bool isDisqualified = game.FlyingNum > 1;
    // Exactly one of the two buttons shows: the exit once the match is over, the next stage
    // otherwise.
    const auto showButtonAlone = [this](bool isOver) {
        resultGUI->At("Window").Hide();
        resultGUI->At("NextStage").SetActive(!isOver);
        resultGUI->At("ExitResult").SetActive(isOver);
    };
    if (game.SelectCourseRule == Mission::CourseRule::Tournament) {
        showButtonAlone(BeachGameBase::Need().IsLastRound() || isDisqualified || game.NotGet);
    } else if (game.SelectCourseRule == Mission::CourseRule::PointMatch) {
        if (isDisqualified || game.StageEndFlg) {
            showButtonAlone(true);
            return;
        }
        // The production's title bar and signs are cleared away before the window is shown.
        // NextStage is not touched here, because ResultNextWait brings it up at the end.
        GameProductionManager::Need().PointMatchWindowDraw();
        resultGUI->At("ExitResult").Hide();
        resultGUI->At("Window").Show();
        PointMatchWindowOpen();
    }
}

SceneObject& BeachGameGUIManager::PointRow(int index) const {
    return resultGUI->At(fmt::format("Window/Chara0{}", index));
}

void BeachGameGUIManager::PointMatchWindowOpen() {
    SceneObject& window = resultGUI->At("Window");
    SetSprite(window, "Title", Signs::PlainOrEnglish("title_3p"));
    SetSprite(window, "TitleNum", fmt::format("title_{}", Game::Need().RuleGetPoint));
    SetSprite(window, "Stage", Signs::PlainOrEnglish("title_round"));
    SetSprite(window, "StageNum", Signs::RoundNumber());
    Signs::MakeRoomForEnglish(window.At("StageNum"), kEnglishRoundNumberX);

    for (int index = 0; index < BeachGameBase::kRosterSize; ++index) {
        const Player2* character = charaManager->FindChara(index);
        // The roster may have more places than there are characters, so a row without one is
        // hidden.
        PointRow(index).SetActive(character != nullptr);
        if (character) FillPointRow(PointRow(index), index, *character);
    }
    StartRoutine("ResultNextWait");
}

Routine BeachGameGUIManager::ResultNextWait() {
    co_await Seconds(kNewFlagSeconds);
    SoundManager::Need().PlaySE("SE_bonus");
    for (int index = 0; index < BeachGameBase::kRosterSize; ++index) {
        const Player2* character = charaManager->FindChara(index);
        if (!character || !character->FlagCatchSuccess()) continue;
        PointRow(index).At("GetFlag").Show();
        // The last of the character's points is the new one, and places count from 0, hence the 1
        // taken off.
        ShowPoint(PointRow(index), PointsOf(index) - 1);
    }
    co_await Seconds(kNextButtonSeconds);
    resultGUI->At("NextStage").Show();
    // Time stops only after both waits, 2.5 seconds in all, once the button is there to go on
    // with.
    GetWorld().SetTimeScale(0);
}

void BeachGameGUIManager::LoseCompleteFadeOut() {
    Player().StartResult(false);
    GameProductionManager::Need().StageLoseStart();
    Fade::Need().FadeIn(kLoseFadeSeconds, Owner(), "CompleteFadeIn", "JIN_Lose");
}

}  // namespace tide
