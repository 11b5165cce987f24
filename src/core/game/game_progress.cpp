/*
 * Moves progress to and from the save, and keeps a settled copy while the live progress is only
 * provisional. As long as mSettledProgress is set, Save writes that copy; EndExchange drops it and
 * so accepts the live values, while RestoreSettledProgress puts it back over them.
 */
#include "core/game/game.h"
#include "core/links.h"

namespace tide {

void Game::Save() { saveData.Save(mSettledProgress ? *mSettledProgress : static_cast<const Progress&>(*this)); }

void Game::Load() {
    // A copy from before the load would otherwise be what the next Save writes.
    mSettledProgress.reset();
    saveData.Load(*this);
}

void Game::ItemNumberSet(int no, int value) {
    ItemNumberSet2(no, value);
    RaiseAutoSaveFlg();
}

void Game::ItemGimicSet(int gimic, int no, int value) {
    // Compared before StoreGimic overwrites the old value.
    if (value != ItemGimicGet(gimic, no)) RaiseAutoSaveFlg();
    StoreGimic(gimic, no, value);
}

void Game::ItemGimicSet2(int gimic, int no, int value) {
    if (value != ItemGimicGet(gimic, no)) ItemGimicSet(gimic, no, value);
}

void Game::ItemAllReset() {
    mSettledProgress.reset();
    Progress::ItemAllReset();
}

void Game::BeginExchange() {
    // The first copy stands: browsing stage 3 and then 5 still keeps the adventure's own number.
    if (!mSettledProgress) mSettledProgress = static_cast<const Progress&>(*this);
}

void Game::EndExchange() {
    if (std::exchange(mSettledProgress, {})) RaiseAutoSaveFlg();
}

void Game::BrowseStage(int stageNo) {
    BeginExchange();
    StageNo = stageNo;
}

void Game::StartStage(int stageNo) {
    // Must come first, so that the comparison below sees the adventure's number. With the
    // adventure at 4 and stage 7 browsed, starting 7 resets the items and starting 4 keeps them.
    RestoreSettledProgress();
    if (std::exchange(StageNo, stageNo) != stageNo) ItemAllReset();
}

void Game::RestoreSettledProgress() {
    if (const std::optional<Progress> settled = std::exchange(mSettledProgress, {})) Progress::operator=(*settled);
}

void Game::RaiseAutoSaveFlg() {
    if (auto* hud = GetWorld().FindByType<StageHudLink>()) hud->RaiseAutoSaveFlg();
}

}  // namespace tide
