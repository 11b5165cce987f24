#pragma once

#include <string>

namespace tide {

class Game;

inline constexpr int kNoSlot = -1;

// The rules of the five slots that Game holds: they stay packed from slot 0, and the selection follows the changes.
class Inventory {
public:
    explicit Inventory(Game& game) : mGame(game) {}

    // The first slot that holds it, or kNoSlot.
    int SlotOf(int item) const;
    bool IsFull() const;

    // Into the first free slot, which becomes the selected one. Ask IsFull first: a sixth item is not taken.
    void Add(int item);
    // The selection moves one slot down. A number that is no slot changes nothing.
    void RemoveSlot(int slot);
    // Nothing is selected afterwards, whether or not it was there.
    void RemoveItem(int item);

private:
    void CloseGap(int slot);

    Game& mGame;
};

// "item_01005": the name of an item's picture, and of the text that names it.
std::string ItemKey(int stage, int item);

}  // namespace tide
