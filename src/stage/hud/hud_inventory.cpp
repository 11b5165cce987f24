/*
 * Draws the item slots and runs the window that shows one item. Changes to the inventory go
 * through Inventory and are followed by CheckItemDisp, which redraws all slots from Game. Opening
 * the item window stops time; CloseItemGUI starts it again and sets a check state, and the window
 * goes away when HideItemWindow is called, directly or through FinishItemDisplay.
 */
#include "core/game/game.h"
#include "core/screen/auto_text_setter.h"
#include "engine/gui/button.h"
#include "engine/gui/sprite.h"
#include "player/player2.h"
#include "stage/area_info.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/hud/hud_paths.h"
#include "stage/hud/inventory.h"

namespace tide {
namespace {

constexpr float kFilledSlotSwell = 1.1f;

}  // namespace

void BeachGameGUIManager::CheckItemDisp() {
    const Game& game = Game::Need();
    for (int slot = 0; slot < kItemSlotCount; ++slot) {
        const int item = game.ItemNumberGet(slot);
        const bool isFilled = item != kNoItem;
        SceneObject& frame = At(HudPath::kSlots[slot]);
        frame.Need<Button>().pressScale = isFilled ? kFilledSlotSwell : 1;
        // The slot must be filled as well as selected, so a slot that was emptied while selected
        // falls back to the plain frame.
        frame.Need<Sprite>().SetSprite(isFilled && slot == game.touchItemNumber ? "frame_item_on" : "frame_item");
        SceneObject& icon = frame.At("Item_Icon");
        // The picture depends on the stage as well as the item number, and is looked up for filled
        // slots only.
        if (isFilled) icon.Need<Sprite>().SetSprite(ItemKey(game.StageNo, item));
        icon.SetActive(isFilled);
    }
}

void BeachGameGUIManager::CheckItemSet(int val) {
    Inventory(Game::Need()).Add(val);
    CheckItemDisp();
}

void BeachGameGUIManager::CheckItemRemove(int i) {
    Inventory(Game::Need()).RemoveSlot(i);
    CheckItemDisp();
}

void BeachGameGUIManager::CheckItemRemove2(int item) {
    Inventory(Game::Need()).RemoveItem(item);
    CheckItemDisp();
}

// A true result means that the talk window is already open, so the caller has only to give up its
// action.
bool BeachGameGUIManager::RefuseIfInventoryFull() {
    const bool isFull = Inventory(Game::Need()).IsFull();
    if (isFull) OpenTalkGUI("talk_full");
    return isFull;
}

// Stops the slots from swelling while the item window is up. The next CheckItemDisp gives filled
// slots their 1.1 back.
void BeachGameGUIManager::CheckItemNoScale() {
    for (std::string_view slot : HudPath::kSlots) At(slot).Need<Button>().pressScale = 1;
}

// The first tap selects an item, the second shows it.
void BeachGameGUIManager::UseItemGUI(int flameNo) {
    Game& game = Game::Need();
    const int item = game.ItemNumberGet(flameNo);
    // Under water, in an area where the tank is strapped on, taps on the tank are ignored, so it
    // can be neither selected nor shown.
    const bool isStrappedOn = game.DiveMode == Game::diveModeState::UnderWater &&
                              AreaOf(game.StageNo).tankIsStrappedOn && game.IsAirTank(item);
    if (TouchItemWindowFlg || isStrappedOn) return;

    if (item != kNoItem && flameNo == game.touchItemNumber) {
        ItemWindowOpen(item);
        CheckItemNoScale();
    } else {
        // Tapping another filled slot moves the selection there; tapping an empty one clears it.
        game.touchItemNumber = item == kNoItem ? kNoSlot : flameNo;
        CheckItemDisp();
    }
}

void BeachGameGUIManager::ItemWindowOpen(int item) {
    At(HudPath::kPad).Hide();
    // Stays set until HideItemWindow, so slot taps are also refused between CloseItemGUI and the
    // window's disappearance.
    TouchItemWindowFlg = true;
    At("Main/WindowItem").Show();
    GetWorld().SetTimeScale(0);

    const std::string key = ItemKey(Game::Need().StageNo, item);
    At("Main/WindowItem/Item").Need<Sprite>().SetSprite(key);
    AutoTextItemName->SetLoadTextName(key);
}

void BeachGameGUIManager::ItemTalkWindowOpen(std::string_view text) {
    At("Main/WindowItem/WindowItemTalk").Show();
    ShowText("Main/WindowItem/WindowItemTalk/Canvas/Text", text);
}

// The window stays up until the map group's handler has seen the new check state.
void BeachGameGUIManager::CloseItemGUI() {
    using Check = Player2::checkState;
    Player2& player = Player();
    GetWorld().SetTimeScale(1);
    At(HudPath::kPad).Show();
    At("Main/WindowItem/WindowItemTalk").Hide();
    // The old state decides the new one: GetWait leads to GetEnd, anything else to DispEnd.
    player.SetCheckState(player.CheckState() == Check::GetWait ? Check::GetEnd : Check::DispEnd);
}

void BeachGameGUIManager::HideItemWindow() {
    At("Main/WindowItem").Hide();
    TouchItemWindowFlg = false;
}

void BeachGameGUIManager::FinishItemDisplay() {
    Game::Need().touchItemNumber = kNoSlot;
    Player().SetCheckState(Player2::checkState::No);
    HideItemWindow();
    CheckItemDisp();
}

}  // namespace tide
