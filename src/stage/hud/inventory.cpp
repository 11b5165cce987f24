/*
 * Slots and selection both live in Game; this code only applies the rules to them. A free slot is
 * found by searching for kNoItem, and both ways of removing an item shift the later ones down
 * through CloseGap.
 */
#include "stage/hud/inventory.h"

#include <fmt/core.h>

#include "core/game/game.h"

namespace tide {

int Inventory::SlotOf(int item) const {
    for (int slot = 0; slot < kItemSlotCount; ++slot) {
        if (mGame.ItemNumberGet(slot) == item) return slot;
    }
    return kNoSlot;
}

bool Inventory::IsFull() const { return SlotOf(kNoItem) == kNoSlot; }

void Inventory::Add(int item) {
    const int slot = SlotOf(kNoItem);
    if (slot == kNoSlot) return;
    mGame.ItemNumberSet(slot, item);
    mGame.touchItemNumber = slot;
}

void Inventory::RemoveSlot(int slot) {
    if (slot < 0 || slot >= kItemSlotCount) return;
    CloseGap(slot);
    int& selected = mGame.touchItemNumber;
    // Slot 0 has nothing below it, so it stays selected and now holds the item that followed.
    // Removing the only item leaves it empty, and the next line then clears the selection.
    if (selected > 0) --selected;
    if (mGame.ItemNumberGet(selected) == kNoItem) selected = kNoSlot;
}

void Inventory::RemoveItem(int item) {
    if (const int slot = SlotOf(item); slot != kNoSlot) CloseGap(slot);
    mGame.touchItemNumber = kNoSlot;
}

void Inventory::CloseGap(int slot) {
    // The slot past the last reads as empty.
    for (; slot < kItemSlotCount; ++slot) mGame.ItemNumberSet(slot, mGame.ItemNumberGet(slot + 1));
}

std::string ItemKey(int stage, int item) { return fmt::format("item_0{}0{:02}", stage == 9 ? 3 : stage % 5, item); }

}  // namespace tide
