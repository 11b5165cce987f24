#include "frontend/stage_entry.h"

#include "core/data/tables.h"
#include "core/game/game.h"
#include "engine/base/names.h"

namespace tide::StageEntry {

std::string SceneName(Mission::CupType cup, int stageNo) {
    if (cup == Mission::CupType::Num) return std::string(kTestStage);
    return fmt::format("{}{:02}", EnumName(cup), stageNo);
}

std::string SceneToContinue(int stageNo) {
    if (stageNo < 0 || stageNo >= Game::MissionStandardNum) return std::string(kTestStage);
    // From 13 on the Standard scenes are sea beds, so those stages' tables name the other cup.
    return SceneName(MissionExcelData::Load(stageNo).courseCup, stageNo);
}

void PrepareSoloGame() {
    Game& game = Game::Need();
    game.TournamentCharaFlg = {true};
    game.TournamentCharaPoint = {0};
    game.TournamentCharaType.front() = CharaType(game.IsUseCharaType());
    game.NPCOldCondition.front() = -1;
    game.GameWinFlg = false;
    game.IsGame = true;
    game.StageDemoFlg = false;
}

}  // namespace tide::StageEntry
