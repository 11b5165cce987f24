/*
 * Reads and writes the settings, stage flags and character flags held in saveData. Stage and
 * character numbers pass through RecordAt, so a setter given an unknown one changes no record.
 * Volumes are stored as whole percentages and handed out as fractions, with ToPercent and ToVolume
 * converting between them.
 */
#include "core/game/game.h"

namespace tide {
namespace {

float ToVolume(int percent) { return float(percent) / SystemData::kFullVolume; }

int ToPercent(float volume) {
    // As a float, 0.53 is a hair less than that, and must not be cut down to 52.
    constexpr double kFloatError = 1e-4;
    // 0.53 becomes about 52.999997, then 53.0001 with the addition, and is cut to 53. A full
    // volume of 100.0001 is still cut to 100, so the addition never passes the top.
    return int(double(Clamp01(volume)) * SystemData::kFullVolume + kFloatError);
}

// Null for a number without a record.
template <class Records, class Number>
auto* RecordAt(Records& records, Number number) {
    // A negative number turns into a huge index here, so the single comparison below rejects both
    // ends of the range.
    const auto index = static_cast<std::size_t>(number);
    return index < records.size() ? &records[index] : nullptr;
}

}  // namespace

float Game::BGMVolume() const { return ToVolume(saveData.systemData.BGMVolume); }
float Game::SEVolume() const { return ToVolume(saveData.systemData.SEVolume); }
void Game::SetBGMVolume(float volume) { saveData.systemData.BGMVolume = ToPercent(volume); }
void Game::SetSEVolume(float volume) { saveData.systemData.SEVolume = ToPercent(volume); }

bool Game::GetStageUnlockFlg(Mission::CupType, int num) const {
    const StageClearData* stage = RecordAt(saveData.standardStageData, num);
    return stage && stage->IsUnlock;
}

// Only ever opens a stage. The save is written even if the number has no record.
void Game::SetStageUnlockFlg(Mission::CupType, int num) {
    if (StageClearData* stage = RecordAt(saveData.standardStageData, num)) stage->IsUnlock = true;
    Save();
}

bool Game::GetStageClearFlg(Mission::CupType, int num) const {
    const StageClearData* stage = RecordAt(saveData.standardStageData, num);
    return stage && stage->IsClear;
}

void Game::SetStageClearFlg(Mission::CupType, int num) {
    if (StageClearData* stage = RecordAt(saveData.standardStageData, num)) stage->IsClear = true;
    Save();
}

bool Game::GetCharaUseOpen(ModelNum modelNum) const {
    const CharaData* chara = RecordAt(saveData.charaData, modelNum);
    return chara && chara->IsUseOpen;
}

// Unlike the stage setters this changes memory only; the flag reaches storage with a later Save.
void Game::SetCharaUseOpen(ModelNum modelNum) {
    if (CharaData* chara = RecordAt(saveData.charaData, modelNum)) chara->IsUseOpen = true;
}

// The member pointer serves as the predicate, so this counts the entries whose flag is true.
int Game::GetCharaUseOpenNum() const { return int(std::ranges::count_if(saveData.charaData, &CharaData::IsUseOpen)); }

bool Game::GetCharaOpenCosplay(ModelNum modelNum, int i) const {
    const CharaData* chara = RecordAt(saveData.charaData, modelNum);
    return chara && chara->GetCharaCosplay(i);
}

}  // namespace tide
