// The stage controller's part in the end of a race round.
#include <algorithm>
#include <vector>

#include "core/game/fade.h"
#include "core/game/game.h"
#include "player/character_model_manager.h"
#include "stage/beach_game_base.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/game_production_manager.h"
#include "stage/race/flag_manager.h"

namespace tide {
namespace {

using Rule = Mission::CourseRule;

constexpr float kResultSeconds = 1.5f;
constexpr float kFailedSeconds = 1;
constexpr float kFadeOutSeconds = 0.5f, kFadeInSeconds = 0.3f;
// The search starts from this distance and compares strictly, so an opponent 10000 or farther from
// a flag cannot win it.
constexpr float kTooFarForAward = 10000;

// The loop starts at 1, so the character at index 0 is never listed. The result is a snapshot: a
// catch set later does not shorten a list already taken.
std::vector<Player2*> OpponentsWithoutFlag() {
    const CharacterModelManager& characters = CharacterModelManager::Need();
    std::vector<Player2*> opponents;
    for (int index = 1; index < characters.CharaNowNum(); ++index) {
        if (Player2& opponent = characters.GetCharaData(index); !opponent.FlagCatchSuccess()) {
            opponents.push_back(&opponent);
        }
    }
    return opponents;
}

// The round ends before the opponents arrive, so each flag that is left goes to the one who would have got it: the
// nearest of those who ran for it or, if none did, of them all. Failing that, it is the player's.
void AwardUncaughtFlags() {
    const FlagManager& flags = FlagManager::Need();
    // Taken once, before any award, so an opponent who is given one flag stays a candidate for the
    // next.
    const std::vector<Player2*> opponents = OpponentsWithoutFlag();
    for (int flag = 0; flag < flags.FlagNowNum(); ++flag) {
        if (flags.GetCatchFlag(flag)) continue;
        const auto ranForIt = [flag](const Player2* opponent) { return opponent->TargetFlagNum() == flag; };
        // Also true when the list is empty; the loop below then has nothing to do and the winner
        // set beforehand stands.
        const bool isFree = std::ranges::none_of(opponents, ranForIt);

        Player2* winner = &CharacterModelManager::Need().GetCharaData(Player2::PLAYER_INDEX);
        float least = kTooFarForAward;
        for (Player2* opponent : opponents) {
            const float distance = GroundDistance(opponent->Owner().LocalPosition(), flags.GetFlagPos(flag));
            // Say runners stand 8 and 5 away and another opponent 3 away: the 3 is passed over
            // because the flag is not free, 8 beats 10000, then 5 beats 8. On a tie the lower
            // index keeps the flag.
            if ((isFree || ranForIt(opponent)) && distance < least) {
                winner = opponent;
                least = distance;
            }
        }
        winner->SetFlagCatchSuccess(true);
    }
}

void KnockOutOpponents(Game& game) {
    for (const Player2* opponent : OpponentsWithoutFlag()) {
        const auto& types = game.TournamentCharaType;
        // A type that is not found gives types.size(), which the bound below rejects. That bound
        // also covers a flag list shorter than the type list.
        const std::size_t entry = std::ranges::find(types, opponent->UseCharaType()) - types.begin();
        if (entry < std::min(types.size(), game.TournamentCharaFlg.size())) game.TournamentCharaFlg[entry] = false;
    }
}

}  // namespace

// The state is Result from this call on, while the stars, awards and GUI follow 1.5 seconds later
// in ResultWait.
void BeachGameBase::SetResult() {
    mNowGameState = GameState::Result;
    StartRoutine("ResultWait");
}

Routine BeachGameBase::ResultWait() {
    co_await Seconds(kResultSeconds);
    Game& game = Game::Need();
    // Only the first round resets the star standard, and it does so before the stars are updated.
    if (game.GameNowStageNum == 0) game.ReSetStarStandard();
    game.UpdateStar();

    const Rule rule = game.SelectCourseRule;
    if (rule != Rule::Tournament && rule != Rule::PointMatch) co_return;
    // The last round hands out no flags or points here: it fades out, and ResultCompleteFadeOut is
    // named to carry on from there.
    if (IsLastRound()) {
        Fade::Need().FadeOutLose(kFadeOutSeconds, Owner(), "ResultCompleteFadeOut");
        co_return;
    }
    // Must come before both branches, since one counts the catches and the other strikes out
    // whoever still has none.
    AwardUncaughtFlags();
    if (rule == Rule::PointMatch) {
        PointAdd();
    } else {
        KnockOutOpponents(game);
    }
    BeachGameGUIManager::Need().SetResultGUIActive(true);
}

void BeachGameBase::PointAdd() {
    Game& game = Game::Need();
    if (game.SelectCourseRule != Rule::PointMatch) return;
    const CharacterModelManager& characters = CharacterModelManager::Need();
    std::vector<int>& points = game.TournamentCharaPoint;
    // Only ever grows the list: points from earlier rounds stay, and new entries start at 0.
    if (std::ssize(points) < characters.CharaNowNum()) points.resize(characters.CharaNowNum());
    for (int index = 0; index < characters.CharaNowNum(); ++index) {
        if (characters.NPCGetCatchFlagSuccess(index)) ++points[index];
    }
}

Routine BeachGameBase::StartResultFailedWait() {
    co_await Seconds(kFailedSeconds);
    GameProductionManager::Need().StageFailedStart();
    CharacterModelManager::Need().GetCharaData(Player2::PLAYER_INDEX).SetPointMatchResultCamera();
    // Unlike SetResult, a failed round keeps its former state until the wait is over.
    mNowGameState = GameState::Result;
    BeachGameGUIManager::Need().SetAcceleRight(0);
}

void BeachGameBase::ResultCompleteFadeOut() {
    CharacterModelManager::Need().GetCharaData(Player2::PLAYER_INDEX).StartResult(true);
    GameProductionManager::Need().StageClearStart();
    Fade::Need().FadeIn(kFadeInSeconds, Owner(), "CompleteFadeIn", "JIN_Win");
}

}  // namespace tide
