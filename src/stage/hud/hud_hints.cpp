#include <fmt/core.h>

#include "core/game/game.h"
#include "engine/gui/sprite.h"
#include "player/player2.h"
#include "services/adverts/admob_reward_manager.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/hud/hud_paths.h"

namespace tide {
namespace {

constexpr int kRockButtonsHint = 6012;
constexpr int kRockButtonCount = 3;

// Null where the stage has no such row.
const HintRow* RowOfThisStage(int index) {
    const std::span<const HintRow> table = HintTableOf(Game::Need().StageNo);
    return index >= 0 && index < std::ssize(table) ? &table[index] : nullptr;
}

// The selection has a layout for one, two and three entries, and in each a locked and an opened form of every entry.
std::string ChoicePath(int shown, int index, bool opened) {
    return fmt::format("SelectHint/Hint{}_0{}{}", shown, index, opened ? "answer" : "");
}

std::string_view ChoiceLabel(const HintRow& row, int index, bool opened) {
    if (!opened && row.hints[index].IsSkip()) return "num_skip";
    if (index == row.count - 1) return "num_hint02";
    return index == 0 ? "num_hint00" : "num_hint01";
}

}  // namespace

int BeachGameGUIManager::HintDataGet(int cnt, int no) const {
    const HintRow* row = RowOfThisStage(cnt);
    if (!row) return -1;
    const auto& [first, second, third] = row->hints;
    const std::array columns{row->cond, row->slot, row->value, row->count, first.value, second.value, third.value};
    return no >= 0 && no < std::ssize(columns) ? columns[no] : -1;
}

bool BeachGameGUIManager::HintCheck(int i) const {
    const HintRow* row = RowOfThisStage(i);
    return !row || row->Holds(Game::Need());
}

int BeachGameGUIManager::CurrentHintRow() const {
    int row = 0;
    while (!HintCheck(row)) ++row;
    return row;
}

HintEntry BeachGameGUIManager::OfferedHint(int index) const {
    constexpr int kFirstHintColumn = 4;
    return {HintDataGet(HintGimicNumber, kFirstHintColumn + index)};
}

void BeachGameGUIManager::HintUpdateCheck() {
    if (HintDispTimer > 0) {
        HintDispTimer -= FrameTime();
        return;
    }
    Game& game = Game::Need();
    if (std::exchange(game.HintOpenReward, false)) OpenHint();
    if (std::exchange(game.SkipOpenReward, false)) OpenSkip();

    if (const int row = CurrentHintRow(); row < HintNumberUpdate && RowOfThisStage(row)) {
        HintNumberUpdate = row;
        ShowBanner("NewHint", "NewHintOff");
    }
}

void BeachGameGUIManager::NewHintOff() { At("NewHint").Hide(); }

void BeachGameGUIManager::OpenSelectHintGUI() {
    // Coming back from one of the menu's own windows is never refused: nothing else would end the hint mode.
    if (!HintFlg && IsPlayerOccupied()) return;
    At(HudPath::kHintButton).Hide();
    SetPlayControlsActive(false);
    selecthintGUI->Show();
    for (int shown = 1; shown <= kHintsPerRow; ++shown) {
        for (int index = 0; index < shown; ++index) {
            for (bool opened : {false, true}) At(ChoicePath(shown, index, opened)).Hide();
        }
    }
    HintSelectGUISet();
    HintFlg = true;
}

// Shows the hints that are open, and the next locked one.
void BeachGameGUIManager::HintSelectGUISet() {
    const Game& game = Game::Need();
    HintGimicNumber = std::min(CurrentHintRow(), game.HintOpenCnt);
    const HintRow* row = RowOfThisStage(HintGimicNumber);
    if (!row) return;
    const int opened = row->OpenedCount(game);
    const int shown = std::min(opened + 1, row->count);
    for (int index = 0; index < shown; ++index) ShowHintChoice(*row, index, shown, index < opened);
}

void BeachGameGUIManager::ShowHintChoice(const HintRow& row, int index, int shown, bool opened) {
    const std::string path = ChoicePath(shown, index, opened);
    const HintEntry hint = row.hints[index];
    At(path).Show();
    if (opened) At(path + "/Hintthum").Need<Sprite>().SetSprite(hint.IsTextOnly() ? "hint_common" : hint.Key());
    if (index == shown - 1) ShowText(path + "/Canvas/HintNum", ChoiceLabel(row, index, opened));
}

void BeachGameGUIManager::CloseSelectHintGUI() {
    selecthintGUI->Hide();
    At(HudPath::kHintButton).Show();
    SetPlayControlsActive(true);
    HintFlg = false;
}

void BeachGameGUIManager::Openhint(int Hint) {
    HintNumber = OfferedHint(Hint);
    selecthintGUI->Hide();
    OpenHint();
}

void BeachGameGUIManager::OpenHint() {
    (HintNumber.IsTextOnly() ? hinttextGUI : hintGUI)->Show();
    HintGUISet();

    Game& game = Game::Need();
    const std::array memory{&game.HintOpen0, &game.HintOpen1, &game.HintOpen2};
    if (const int slot = HintNumber.MemorySlot(); slot < std::ssize(memory)) *memory[slot] = HintNumber.value;
    if (HintNumber.Number() == kRockButtonsHint) RevealRockButtons();
    game.Save();
}

void BeachGameGUIManager::HintGUISet() {
    const std::string key = HintNumber.Key();
    if (HintNumber.IsTextOnly()) {
        ShowText("HintText/Canvas/Text", key);
    } else {
        At("Hint/Hint").Need<Sprite>().SetSprite(key);
        ShowText("Hint/Canvas/Text", key);
    }
}

// That hint gives away what the two tablets under water say, so the buttons wake as if both had been read.
void BeachGameGUIManager::RevealRockButtons() {
    Game& game = Game::Need();
    game.ItemGimicSet(12, 3, 1);
    game.ItemGimicSet(12, 4, 1);
    if (game.DiveMode != Game::diveModeState::Land) return;

    SceneObject& rock = At("/BeachMap06/Gimic13");
    rock.At("checkg107").Show();
    for (int button = 0; button < kRockButtonCount; ++button) {
        rock.At(fmt::format("button0{}/button", button)).Show();
        rock.At(fmt::format("button0{}/buttonbefore", button)).Hide();
    }
}

void BeachGameGUIManager::CloseHint() {
    hintGUI->Hide();
    hinttextGUI->Hide();
    Game::Need().ReturnAdshowFlg = true;
    OpenSelectHintGUI();
}

void BeachGameGUIManager::OpenConfirmhint(int Hint) {
    selecthintGUI->Hide();
    if (!AdmobRewardManager::Need().IsLode()) {
        networkerrorGUI->Show();
        return;
    }
    HintNumber = OfferedHint(Hint);
    if (!HintNumber.IsSkip()) {
        OpenConfirmHintGUI();
        return;
    }
    confirmskipGUI->Show();
    const SkipEffect* skip = FindSkip(HintNumber);
    if (skip && !skip->confirmText.empty()) ShowText("Skip/Canvas/Text", skip->confirmText);
}

void BeachGameGUIManager::OpenConfirmHintGUI() {
    selecthintGUI->Hide();
    confirmhintGUI->Show();
}

void BeachGameGUIManager::ConfirmHintYes() {
    confirmhintGUI->Hide();
    ShowRewardVideo(false);
}

void BeachGameGUIManager::ConfirmSkipYes() {
    confirmskipGUI->Hide();
    ShowRewardVideo(true);
}

// Game answers with a reward flag, which HintUpdateCheck applies, or else with ConfirmHintNo.
void BeachGameGUIManager::ShowRewardVideo(bool forSkip) {
    AdmobRewardManager& videos = AdmobRewardManager::Need();
    if (!videos.IsLode()) {  // It expired while the player was deciding.
        networkerrorGUI->Show();
        return;
    }
    Log::Info("ad reward start");
    Game::Need().DisarmResume();  // The video sends the application to the background.
    Game::Need().RewardShowID = forSkip ? Game::rewardShowID::Skip : Game::rewardShowID::Hint;
    videos.Show();
}

void BeachGameGUIManager::ConfirmHintNo() {
    confirmhintGUI->Hide();
    ConfirmSkipNo();
}

// Back to the selection that the confirmation or the video came from. Out of hint mode there is none: a video that
// was shown as the scene before faded out closes in this one.
void BeachGameGUIManager::ConfirmSkipNo() {
    confirmskipGUI->Hide();
    if (HintFlg) OpenSelectHintGUI();
}

void BeachGameGUIManager::CloseNetErrorGUI() {
    networkerrorGUI->Hide();
    CloseSelectHintGUI();
}

// The scene reloads, and its restore step shows the puzzle solved.
void BeachGameGUIManager::OpenSkip() {
    Game& game = Game::Need();
    Player().SetCheckState(Player2::checkState::EndFade);
    if (const SkipEffect* skip = FindSkip(HintNumber)) game.ItemGimicSet(skip->gimmick, skip->slot, skip->value);
    Restart();
    confirmskipGUI->Hide();
    game.Save();
}

}  // namespace tide
