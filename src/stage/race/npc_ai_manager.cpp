/*
 * Gives the opponents their start and their targets. NPCStart sets each one going with a first
 * flag, and OnFrame then aims anew those that need it. The choice itself is left to Chooser: this
 * code gathers the flags or points from FlagManager and the positions from CharacterModelManager,
 * and hands the result back to the latter.
 */
#include "stage/race/npc_ai_manager.h"

#include "core/game/game.h"
#include "player/character_model_manager.h"
#include "stage/race/flag_manager.h"
#include "stage/race/target_choice.h"

namespace tide {

using Cup = Mission::CupType;

// The other methods use these handles without testing them, so they must be filled before the race
// starts.
void NPCAIManager::OnCreate() {
    charaManager = CharacterModelManager::Instance();
    flagManager = FlagManager::Instance();
}

void NPCAIManager::OnFrame() {
    const Game& game = Game::Need();
    // In other cups the opponents are not aimed anew from here; the flag chosen in NPCStart
    // stands.
    if (!game.IsGame || (game.SelectCupType != Cup::Standard && game.SelectCupType != Cup::FlagHunt)) return;
    NPCNextTarget();
    NPCCheckCollision();
}

void NPCAIManager::NPCStart() {
    for (int index = 1; index < charaManager->CharaNowNum(); ++index) {
        StartRoutine("NPCStartWait", NPCStartWait(index));
        // The target is chosen at once, while the opponent is still waiting to start.
        NPCSetTarget(index);
    }
}

Routine NPCAIManager::NPCStartWait(int index) {
    const Player2& opponent = charaManager->GetCharaData(index);
    // Each opponent draws from its own range, so they need not all leave together.
    co_await Seconds(GetWorld().GetRandom().Float(opponent.StartWaitMin(), opponent.StartWaitMax()));
    charaManager->ChangeState(index, Player2::PlayerState::StartDush);
}

void NPCAIManager::NPCNextTarget() {
    const bool isHunt = Game::Need().SelectCupType == Cup::FlagHunt;
    for (int index = 1; index < charaManager->CharaNowNum(); ++index) {
        const Player2& opponent = charaManager->GetCharaData(index);
        // The comparison relies on the order of PlayerState: states listed after Jump keep their
        // target.
        const bool isRunningForFlag = opponent.TargetFlagNum() != kNoFlag && !opponent.FlagCatchSuccess() &&
                                      opponent.NowState() <= Player2::PlayerState::Jump;
        // In a hunt, a MarkPoint opponent chooses again every frame, even if its flag is still
        // free, since the player's position is part of the choice.
        const bool shadowsPlayer = isHunt && opponent.NPCTargetAI() == NPCTargetAIType::MarkPoint;
        if (isRunningForFlag && (shadowsPlayer || flagManager->GetCatchFlag(opponent.TargetFlagNum()))) {
            NPCSetTarget(index);
        }
    }
}

void NPCAIManager::NPCSetTarget(int index) {
    std::vector<RaceTarget> uncaught;
    for (int flag = 0; flag < flagManager->FlagNowNum(); ++flag) {
        // Each entry carries its registry index, because its place in the list can differ: with
        // flag 0 caught, flag 1 comes first.
        if (!flagManager->GetCatchFlag(flag)) uncaught.push_back({flag, flagManager->GetFlagPos(flag)});
    }
    const Chooser chooser{charaManager->GetCharaData(index).NPCTargetAI(), charaManager->GetCharaPos(index),
                          charaManager->GetCharaPos(Player2::PLAYER_INDEX)};
    const std::optional<int> flag = chooser.ChooseFlag(Game::Need().SelectCupType, uncaught, GetWorld().GetRandom());
    if (!flag) return;
    charaManager->NPCSetTargetFlag(index, *flag);
    Log::Debug("NPCSetTargetFlag charIndex: {}:{}", index, *flag);
}

void NPCAIManager::NPCSetTargetPoint(int index) {
    const Player2& opponent = charaManager->GetCharaData(index);
    const FlagManager& flags = *flagManager;
    std::vector<RaceTarget> unvisited;
    for (int point = 0; point < flags.GetCandidatePosNum(); ++point) {
        if (opponent.GetCheckPointFlg(point)) continue;
        // The open list may be shorter than the candidates; a point beyond it counts as closed.
        // The length is tested first, as GetFlagOpenFlg throws beyond the end.
        const bool isOpen = point < flags.GetFlagOpenFlgLength() && flags.GetFlagOpenFlg(point);
        unvisited.push_back({point, flags.GetCandidatePos(point), isOpen});
    }
    std::vector<int> favourites;
    for (int i = 0; i < flags.GetSelectFlagNumLength(); ++i) favourites.push_back(flags.GetSelectFlagNum(i));

    const Chooser chooser{opponent.NPCTargetAI(), charaManager->GetCharaPos(index),
                          charaManager->GetCharaPos(Player2::PLAYER_INDEX)};
    if (const std::optional<int> point = chooser.ChoosePoint(unvisited, favourites, GetWorld().GetRandom())) {
        charaManager->NPCSetTargetPoint(index, *point);
    }
}

void NPCAIManager::NPCAccele() {
    for (int index = 1; index < charaManager->CharaNowNum(); ++index) charaManager->GetCharaData(index).NPCAccele();
}

}  // namespace tide
